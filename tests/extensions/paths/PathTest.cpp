/*
 * Checks multi-segment paths and the components that move objects along them. Most geometric tests
 * build a path of straight, evenly timed segments, so that lengths, locations and closest points
 * can be worked out by hand; the editing tests start from a newly added component instead. A
 * location is a segment index plus a time within that segment, and results are compared in local
 * or world space depending on the space argument. The mover tests then put a path under a moving
 * object and check distance, speed and position after explicit or engine-driven steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "extensions/BezierPath.h"
#include "extensions/CardinalPath.h"
#include "extensions/EngineUtils.h"
#include "extensions/MoveAlongPath.h"
#include "extensions/tween/TweenPositionAlongPath.h"
#include "tests/support/EngineTest.h"

using namespace EngineExtensions;
using engine::GameObject;
using engine::Space;
using engine::Vector3;
using Location = Path<>::Location;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

void ExpectLocation(const Location& l, int32_t index, float time) {
    EXPECT_EQ(l.index, index);
    EXPECT_NEAR(l.time, time, 2e-3f);
}

class PathTest : public EngineTest {
protected:
    // A Bézier path through `points` whose segments are straight lines.
    BezierPath<>* Polyline(const std::vector<Vector3>& points, bool circular) {
        auto* path = GameObject::Create("path")->AddComponent<BezierPath<>>();
        // A new path already has two nodes, so only the missing ones are appended; a list of fewer
        // than two points would leave nodes over.
        while (path->nodeCount() < static_cast<int32_t>(points.size()))
            path->InsertNode(path->nodeCount());
        const auto n = static_cast<int32_t>(points.size());
        path->SetCircularFlag(circular);
        // Nodes are broken before the tangents are set. On a joined node, setting one tangent
        // turns the other to the opposite direction, which would bend the segments at a corner.
        for (int32_t i = 0; i < n; ++i)
            path->SetNodeBroken(i, true);
        for (int32_t i = 0; i < n; ++i)
            path->SetNodePosition(i, points[static_cast<std::size_t>(i)], Space::Self);
        for (int32_t i = 0; i < n; ++i) {
            const Vector3& p = points[static_cast<std::size_t>(i)];
            // The modulo closes the ring: with 4 points, node 3 has node 0 as its next and node 0
            // has node 3 as its previous. On an open path the two outer tangents belong to no
            // segment and do no harm to the shape.
            const Vector3& next = points[static_cast<std::size_t>((i + 1) % n)];
            const Vector3& prev = points[static_cast<std::size_t>((i + n - 1) % n)];
            // A tangent of one third of the chord gives even speed, so the time in a segment
            // equals the fraction of its length.
            path->SetNodeForwardTangent(i, (next - p) / 3.f, Space::Self);
            path->SetNodeBackTangent(i, (prev - p) / 3.f, Space::Self);
        }
        return path;
    }
};

}  // namespace

TEST_F(PathTest, LocationsByLengthOpenAndCircular) {
    BezierPath<>* open = Polyline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, false);
    EXPECT_NEAR(open->localLength(), 30.f, 0.05f);
    // An open path clamps: a negative length gives the start, and 45 of 30 gives the end of the
    // last segment.
    ExpectLocation(open->GetLocationByLength(-5.f), 0, 0.f);
    ExpectLocation(open->GetLocationByLength(45.f), 2, 1.f);
    ExpectLocation(open->GetLocationByLength(15.f), 1, 0.5f);
    // The stored length is used instead of a literal 10, because the sampled value may differ
    // slightly and the check needs the exact boundary.
    ExpectLocation(open->GetLocationByLength(open->node(0).pathLength), 1,
                   0.f);                                          // a segment's end: next segment
    ExpectLocation(open->GetLocationByLength(25.f, 0), 2, 0.5f);  // a far hint still finds it
    EXPECT_NEAR(open->GetLength(Location(1, 0.5f)), 15.f, 0.05f);

    BezierPath<>* loop = Polyline({{0, 0, 0}, {7.5f, 0, 0}, {7.5f, 7.5f, 0}, {0, 7.5f, 0}}, true);
    EXPECT_EQ(loop->segmentCount(), 4);
    EXPECT_NEAR(loop->localLength(), 30.f, 0.05f);
    ExpectLocation(loop->GetLocationByLength(45.f), 2, 0.f);        // wraps to 15
    // -5 + 30 = 25; three sides take 22.5, and the remaining 2.5 of 7.5 is a third of the closing
    // side.
    ExpectLocation(loop->GetLocationByLength(-5.f), 3, 1.f / 3.f);  // wraps to 25
    ExpectNear(loop->GetPoint(loop->GetLocationByLength(-5.f), Space::Self), {0, 5.f, 0}, 0.05f);
}

TEST_F(PathTest, WorldScaleTransformAndClamps) {
    BezierPath<>* path = Polyline({{0, 0, 0}, {0, 0, 10}}, false);
    // The magnitude is held within 0.000001 to 1000000 and the sign is kept; zero counts as
    // positive.
    path->SetWorldScale(0.f);
    EXPECT_EQ(path->worldScale(), 0.000001f);
    path->SetWorldScale(-0.0000001f);
    EXPECT_EQ(path->worldScale(), -0.000001f);
    path->SetWorldScale(-5e7f);
    EXPECT_EQ(path->worldScale(), -1000000.f);

    path->SetWorldScale(2.f);
    EXPECT_NEAR(path->length(), 2.f * path->localLength(), 1e-4f);
    // At scale 2 a world length of 4 is a local length of 2, so both calls must give the same
    // location.
    EXPECT_EQ(path->GetLocationByLength(4.f, -1, Space::World),
              path->GetLocationByLength(2.f, -1, Space::Self));
    EXPECT_NEAR(path->lengthError(), 0.02f, 1e-6f);

    path->transform()->SetPosition({100, 0, 0});
    path->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // +z turns to +x
    // The local midpoint is z = 5; scaled by 2 it is 10, the rotation turns it to +x, and the
    // offset of 100 makes 110. With no space argument the result is in world space.
    ExpectNear(path->GetPoint(Location(0, 0.5f)), {110, 0, 0});
    ExpectNear(path->GetTangent(Location(0, 0.5f)), {1, 0, 0});
    ExpectNear(path->InverseTransformPoint(path->TransformPoint({1, 2, 3})), {1, 2, 3});

    path->SetLocalLengthError(0.f);
    EXPECT_EQ(path->localLengthError(), 0.001f);
    EXPECT_FALSE(path->isSamplesValid());
    EXPECT_THROW(path->GetPoint(Location(5, 0.f)), lang::ArgumentOutOfRangeException);
}

TEST_F(PathTest, ClosestLocation) {
    BezierPath<>* path = Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
    // The point projects onto the second side at y = 4, which is 0.4 of its length; the next one
    // projects onto the first side at x = 3.
    ExpectLocation(path->GetClosestLocation({12, 4, 0}, 0.5f, Space::Self), 1, 0.4f);
    ExpectLocation(path->GetClosestLocation({3, -1, 0}, 0.5f, Space::Self), 0, 0.3f);
    EXPECT_THROW(path->GetClosestLocation({0, 0, 0}, 0.f), lang::ArgumentOutOfRangeException);
}

TEST_F(PathTest, RemovingTheFirstNodeRecomputesLengths) {
    BezierPath<>* path = Polyline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, false);
    // Reading the length first makes the path compute its lengths for four nodes, so the 20 after
    // the removal shows that those values are not kept.
    EXPECT_NEAR(path->localLength(), 30.f, 0.05f);
    ASSERT_TRUE(path->RemoveNode(0));
    EXPECT_NEAR(path->localLength(), 20.f, 0.05f);
}

TEST_F(PathTest, BezierTangentRules) {
    BezierNode joined;
    joined.SetRaw({0, 0, 1}, {0, 0, -3}, false);
    // On a joined node the other tangent turns to the opposite direction but keeps its own length,
    // here 3.
    joined.SetForwardTangent({2, 0, 0});
    ExpectNear(joined.backTangent(), {-3, 0, 0});

    BezierNode node;
    node.SetRaw({1, 0, 0}, {0, 1, 0}, true);
    // Rejoining makes the tangents opposite. With equal lengths the shared direction is forward
    // minus back, (1, -1, 0), normalised to (h, -h, 0).
    node.SetBroken(false);
    const float h = 0.70710677f;
    ExpectNear(node.forwardTangent(), {h, -h, 0});
    ExpectNear(node.backTangent(), {-h, h, 0});

    BezierNode longer;  // the longer tangent weighs more
    longer.SetRaw({3, 0, 0}, {0, 1, 0}, true);
    longer.SetBroken(false);
    EXPECT_NEAR(longer.forwardTangent().magnitude(), 3.f, 1e-4f);
    EXPECT_GT(longer.forwardTangent().x, -longer.forwardTangent().y);
}

TEST_F(PathTest, BezierEditsAndAutomaticInsertion) {
    auto* path = GameObject::Create("p")->AddComponent<BezierPath<>>();
    ASSERT_EQ(path->nodeCount(), 2);
    EXPECT_FALSE(path->IsNodeBroken(0));
    EXPECT_NEAR(path->localLength(), 10.f, 0.02f);
    // Two nodes are the minimum, so the removal is refused and reported by the return value.
    EXPECT_FALSE(path->RemoveNode(0));

    // Inserting at either end extends the path by 10 in its own direction, while inserting inside
    // splits a segment at its middle and leaves the total length alone.
    path->InsertNode(0);
    ExpectNear(path->GetNodePosition(0, Space::Self), {0, 0, -10});
    path->InsertNode(path->nodeCount());
    ExpectNear(path->GetNodePosition(3, Space::Self), {0, 0, 20});
    path->InsertNode(2);  // mid-segment
    ExpectNear(path->GetNodePosition(2, Space::Self), {0, 0, 5});
    EXPECT_NEAR(path->localLength(), 30.f, 0.05f);

    path->SetNodePosition(4, {0, 10, 20}, Space::Self);  // moves the last segment only
    ExpectNear(path->GetPoint(Location(3, 1.f), Space::Self), {0, 10, 20});
    // A control point is a position, whereas a tangent is an offset from its node: -5 - (-10) = 5.
    path->SetNodeForwardControlPoint(0, {0, 0, -5}, Space::Self);
    ExpectNear(path->GetNodeForwardTangent(0, Space::Self), {0, 0, 5});
    ExpectNear(path->GetNodeBackTangent(0, Space::Self), {0, 0, -1});  // joined: opposite, keeping its length
    EXPECT_TRUE(path->RemoveNode(2));
    EXPECT_EQ(path->nodeCount(), 4);
}

TEST_F(PathTest, CardinalEditsAndSetNodes) {
    auto* path = GameObject::Create("c")->AddComponent<CardinalPath<>>();
    EXPECT_NEAR(path->localLength(), 10.f, 0.02f);
    path->InsertNode(path->nodeCount());
    ExpectNear(path->GetNodePosition(2, Space::Self), {0, 0, 20});
    path->InsertNode(0);
    ExpectNear(path->GetNodePosition(0, Space::Self), {0, 0, -10});
    // Tension is capped at 1, and a segment's tension is stored in the node it starts from.
    path->SetSegmentTension(1, 1.5f);
    EXPECT_EQ(path->GetSegmentTension(1), 1.f);
    EXPECT_EQ(path->node(1).tension, 1.f);

    const std::vector<Vector3> points{{9, 9, 9}, {0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    // The last two arguments are the start index and the count. Refused here are a negative start,
    // a count below two, and a range of 2 + 3 = 5 that runs past the 4 points.
    EXPECT_FALSE(path->SetNodes(points, false, -1, 2));
    EXPECT_FALSE(path->SetNodes(points, false, 0, 1));
    EXPECT_FALSE(path->SetNodes(points, false, 2, 3));
    ASSERT_TRUE(path->SetNodes(points, false, 1, 3, Space::Self));
    EXPECT_EQ(path->nodeCount(), 3);
    ExpectNear(path->GetPoint(Location(1, 1.f), Space::Self), {4, 3, 0});
    // A count of 0 takes everything from the start index on. Three nodes on a closed path make
    // three segments, the last of which ends at the first node.
    ASSERT_TRUE(path->SetNodes(points, true, 1, 0, Space::Self));  // the rest of the list, closed
    EXPECT_EQ(path->segmentCount(), 3);
    ExpectNear(path->GetPoint(Location(2, 1.f), Space::Self), {0, 0, 0});
    EXPECT_EQ(path->node(0).tension, 0.5f);
}

TEST_F(PathTest, MoverRefusesItsOwnPathAndFollowsAnother) {
    auto* mover = GameObject::Create("mover")->AddComponent<MoveAlongPath>();
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(mover->transform());
    auto* own = child->AddComponent<BezierPath<>>();
    // The capture has to exist before SetPath, since the refusal is logged as an error and not
    // thrown.
    engine::LogCapture capture;
    mover->SetPath(own);
    EXPECT_EQ(mover->path(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "The Path can neither be on moving object itself, nor its children."));

    auto* path = GameObject::Create("p")->AddComponent<BezierPath<>>();
    path->transform()->SetPosition({0, 5, 0});
    mover->SetPath(path);
    mover->SetDistance(4.f);
    ExpectNear(mover->transform()->position(), {0, 5, 4}, 0.02f);
    EXPECT_EQ(mover->location().index, 0);

    auto* tween = new Tween::TweenPositionAlongPath();
    std::unique_ptr<Tween::TweenPositionAlongPath> owned(tween);
    // In normalized mode the tween's value is a fraction of the path length: 0.5 × 8 = 4.
    tween->normalizedMode = true;
    tween->targets = {mover};
    tween->from = 0.f;
    tween->to = 1.f;
    path->SetNodePosition(1, {0, 0, 8}, Space::Self);  // a path 8 long
    tween->Sample(0.5f);
    EXPECT_NEAR(mover->distance(), 4.f, 0.02f);
    EXPECT_NEAR(tween->currentState(), 0.5f, 1e-3f);
}

TEST_F(PathTest, PhysicsMoverSpeedRules) {
    BezierPath<>* corner = Polyline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, false);
    auto* mover = GameObject::Create("m")->AddComponent<MoveAlongPathPhysics>();
    mover->SetPath(corner);
    mover->speed = 5.f;
    mover->Step(0.1f);
    mover->Step(0.1f);
    EXPECT_NEAR(mover->speed, 5.f, 1e-4f);  // straight, no force, no drag
    EXPECT_NEAR(mover->distance(), 1.f, 1e-4f);

    // The first step settles the direction before the corner; at speed 5 it moves only 0.005, so
    // it stays on the first side. After the jump the direction is at a right angle to it, and none
    // of the speed carries over.
    mover->SetDistance(9.99f);
    mover->Step(0.001f);
    mover->SetDistance(10.01f);  // just round the corner
    mover->Step(0.001f);
    EXPECT_NEAR(mover->speed, 0.f, 0.01f);

    // Speed is capped at 100.
    mover->speed = 150.f;
    mover->Step(0.001f);
    EXPECT_EQ(mover->speed, 100.f);

    mover->SetDistance(1.f);
    // With the speed at zero, the jump back round the corner has nothing to carry into the force
    // calculation.
    mover->speed = 0.f;
    mover->force = Vector3(3, 0, 4);  // 4 along the first segment, 3 across
    // Negative drag becomes 0, so only force and friction enter the sum below.
    mover->SetDrag(-1.f);
    EXPECT_EQ(mover->drag(), 0.f);
    mover->Step(0.5f);
    // speed 2 from the force, then 0.5 × friction 0.1 × 3 taken off
    EXPECT_NEAR(mover->speed, 2.f - 0.15f, 1e-4f);

    mover->SetEnabled(false);
    EXPECT_EQ(mover->speed, 0.f);
}

TEST_F(PathTest, PhysicsMoverRunsOnTheFixedStep) {
    BezierPath<>* path = Polyline({{0, 0, 0}, {0, 0, 100}}, false);
    auto* mover = GameObject::Create("m")->AddComponent<MoveAlongPathPhysics>();
    mover->SetPath(path);
    mover->speed = 10.f;
    engine::Time::SetFixedDeltaTime(0.02f);
    // The mover is not stepped by hand here: 5 frames of 0.02 s match the fixed step, and 0.1 s at
    // speed 10 makes a distance of 1.
    Step(5, 0.02f);
    EXPECT_NEAR(mover->distance(), 1.f, 1e-3f);
    ExpectNear(mover->transform()->position(), {0, 0, 1}, 0.01f);
}
