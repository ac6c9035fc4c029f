// The ball chain's motion: the spacing kept along the path through turns, one cell boundary
// per frame with the rest carried over, walls, the start pipe's turn-in and pass-through,
// the speed factors and the trails.
#include <cmath>
#include <vector>

#include "config/gen/Tables.h"
#include "tests/game/modes/BoardTestSupport.h"

namespace {

using boardtest::BoardTest;
using engine::Vector2Int;

// A ring around a 3 × 3 board area, the start pipe in the middle of the bottom row.
const std::vector<std::string> kRing = {"PPPPP", "P...P", "P...P", "P...P", "PPSPP"};

class BonusBallTest : public BoardTest {
protected:
    BonusBall* Ball(BonusMap* map, std::size_t i) { return map->Balls()[i].Get(); }
    static engine::Vector2 At(const BonusBall* ball) {
        const engine::Vector3 p = ball->transform()->position();
        return {p.x, p.y};
    }
    // Steps until the head has moved `distance` (summing LastMove), calling `frame` each frame.
    template <class F>
    void Run(float distance, F frame) {
        float moved = 0.0F;
        for (int i = 0; i < 5000 && moved < distance; ++i) {
            Step();
            moved += BonusBall::LastMove();
            frame(moved);
        }
    }
};

TEST_F(BonusBallTest, TheChainKeepsItsSpacingAlongThePathThroughTurns) {
    BonusMap* map = BuildMap(kRing);
    data->SetBallCount(3);  // a body ball behind the head; the tail moves one interval back
    ASSERT_EQ(map->Balls().size(), 3U);
    EXPECT_NEAR(Ball(map, 1)->StepDistance() - Ball(map, 2)->StepDistance(),
                cfg::Tables::Instance().TblGlobal().BonusBallInterval(), 1e-5F);
    map->ResetBall();  // the chain from the start pipe: head, body and tail an interval apart
    EXPECT_EQ(Ball(map, 0)->ballState, BallState::Head);
    EXPECT_EQ(Ball(map, 1)->ballState, BallState::Body);
    EXPECT_EQ(Ball(map, 2)->ballState, BallState::Tail);
    const float interval = cfg::Tables::Instance().TblGlobal().BonusBallInterval();

    // The head's path as it runs; each follower must be where the head was `k` intervals ago.
    struct Sample {
        float distance;
        engine::Vector2 at;
    };
    std::vector<Sample> path{{0.0F, At(Ball(map, 0))}};
    auto headWas = [&path](float distance) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            if (path[i].distance < distance) continue;
            const float span = path[i].distance - path[i - 1].distance;
            const float t = span > 0.0F ? (distance - path[i - 1].distance) / span : 0.0F;
            return path[i - 1].at + (path[i].at - path[i - 1].at) * t;
        }
        return path.back().at;
    };
    // A frame's move of the head, the most a drawing may lag behind a turn.
    const float step = 9.0F * 0.02F;
    int compared = 0;
    Run(3.0F * 16.0F, [&](float moved) {
        path.push_back({moved, At(Ball(map, 0))});
        for (int k = 1; k <= 2; ++k) {
            const float behind = moved - interval * static_cast<float>(k);
            if (behind < 0.5F) continue;  // still waiting behind the start pipe's centre
            const engine::Vector2 expected = headWas(behind);
            const engine::Vector2 actual = At(Ball(map, static_cast<std::size_t>(k)));
            ASSERT_LT((actual - expected).magnitude(), step) << "ball " << k << " after " << moved;
            ++compared;
        }
    });
    EXPECT_GT(compared, 500);
}

TEST_F(BonusBallTest, ALongFrameCrossesOneBoundaryAndCarriesTheRest) {
    BonusMap* map = BuildMap(kRing);
    data->SetBallCount(1);
    map->ResetBall();
    BonusBall* head = Ball(map, 0);
    ASSERT_EQ(head->Location(), Vector2Int(2, 0));
    const float speed = head->Speed();
    // From the centre of the start pipe: half a cell to the edge, however long the frame.
    Step(1, 0.3F);
    EXPECT_FLOAT_EQ(BonusBall::LastMove(), 0.5F);
    EXPECT_EQ(head->Location(), Vector2Int(2, 1));
    EXPECT_FLOAT_EQ(head->Progress(), 0.0F);
    // The carried time moves it on in the next frames, one cell at most each.
    const float carried = speed * 0.3F - 0.5F;
    Step(1, 0.0001F);
    EXPECT_FLOAT_EQ(BonusBall::LastMove(), 1.0F);
    EXPECT_EQ(head->Location(), Vector2Int(2, 2));
    Step(1, 0.0001F);
    EXPECT_NEAR(BonusBall::LastMove(), carried - 1.0F + speed * 0.0002F, 1e-3F);
    EXPECT_EQ(head->Location(), Vector2Int(2, 2));
}

// A ball placed on a centre (the head on the start pipe's) never crosses the centre of its first
// cell; reaching that cell's exit edge counts as past its first centre, so in the next cell it
// is drawn where it is, at the entry edge, in line with the chain behind it. Counting only
// centres crossed would draw it half a cell ahead at that cell's centre, standing still until
// its true place caught up (the spacing test above then fails by up to half a cell).
TEST_F(BonusBallTest, AHeadPlacedOnACentreIsDrawnWhereItIsFromItsFirstEdge) {
    BonusMap* map = BuildMap(kRing);
    data->SetBallCount(1);
    map->ResetBall();
    BonusBall* head = Ball(map, 0);
    ASSERT_EQ(head->Location(), Vector2Int(2, 0));
    EXPECT_FALSE(head->Inited());
    Step(1, 0.3F);
    ASSERT_EQ(head->Location(), Vector2Int(2, 1));
    EXPECT_FLOAT_EQ(head->Progress(), 0.0F);
    EXPECT_TRUE(head->Inited());
    const engine::Vector2 entry = map->LocToWorldPos({2, 1}) - engine::Vector2(0.0F, map->WorldOffset().y * 0.5F);
    EXPECT_NEAR((At(head) - entry).magnitude(), 0.0F, 1e-5F);
}

TEST_F(BonusBallTest, AWallBouncesBackAndTheStartPipeTurnsInOrPassesOn) {
    // A wall above the start: the ball comes back down onto the start pipe and follows the
    // ring; coming round the ring onto the start pipe, it turns in again.
    BonusMap* map = BuildMap({"PPPPP", "P.W.P", "P...P", "PPSPP"});
    data->SetBallCount(1);
    BonusBall* head = Ball(map, 0);
    std::vector<Vector2Int> cells{head->Location()};
    std::vector<Vector2Int> directions{head->Direction()};
    Run(2.0F * 14.0F + 3.0F, [&](float) {
        if (head->Location() != cells.back()) {
            cells.push_back(head->Location());
            directions.push_back(head->Direction());
        }
    });
    // Up into (2, 1), bounced by the wall at (2, 2), back onto the start pipe moving down:
    // along the ring to the left, then up the left column.
    ASSERT_GE(cells.size(), 5U);
    EXPECT_EQ(cells[1], Vector2Int(2, 1));
    EXPECT_EQ(cells[2], Vector2Int(2, 0));
    EXPECT_EQ(cells[3], Vector2Int(1, 0));
    EXPECT_EQ(cells[4], Vector2Int(0, 0));
    for (const Vector2Int& cell : cells)
        EXPECT_NE(cell, Vector2Int(2, 2)) << "a ball never enters a wall";
    // Round the ring and in again: the start pipe seen a second time from the right.
    int visits = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == Vector2Int(2, 0) && i > 0 && cells[i - 1] == Vector2Int(3, 0)) {
            ++visits;
            ASSERT_LT(i + 1, cells.size());
            EXPECT_EQ(cells[i + 1], Vector2Int(2, 1)) << "turned in";
        }
    EXPECT_GE(visits, 1);
    for (const Vector2Int& d : directions)
        EXPECT_EQ(std::abs(d.x) + std::abs(d.y), 1) << "the chain never stops";
}

TEST_F(BonusBallTest, SpeedFollowsTheGearCellChoiceDragAndOverload) {
    BonusMap* map = BuildMap({"PPP", "P-P", "PSP"});
    data->SetBallCount(1);
    BonusBall* head = Ball(map, 0);
    const auto& speeds = cfg::Tables::Instance().TblGlobal().BonusBallSpeed();
    head->ForceSetGear(1);
    EXPECT_FLOAT_EQ(head->Speed(), speeds[1]);
    head->ForceSetGear(static_cast<int32_t>(speeds.size()));  // outside the list: ignored
    EXPECT_EQ(head->Gear(), 1);
    head->SetGear(0);  // writing lowers nothing
    EXPECT_EQ(head->Gear(), 1);

    data->AddChooseProperty(cfg::E_BonusChooseProperty::Ball_Speed, 0.5F);
    EXPECT_FLOAT_EQ(head->Speed(), 1.5F * speeds[1]);
    drag->SetPointerId(3);  // a board is dragged: a tenth
    EXPECT_FLOAT_EQ(head->Speed(), 0.15F * speeds[1]);
    drag->ClearPointerId(3);
    // The sandy cell above halves it.
    while (head->Location() != Vector2Int(1, 1))
        Step();
    EXPECT_FLOAT_EQ(head->Speed(), 0.5F * 1.5F * speeds[1]);
    // An overload is its own speed whatever else.
    data->SetBallOverTime(5.0F);
    drag->SetPointerId(3);
    EXPECT_FLOAT_EQ(head->Speed(), cfg::Tables::Instance().TblGlobal().BonusBallOverSpeed());
    drag->ClearPointerId(3);
}

TEST_F(BonusBallTest, TheTrailFollowsTheGearAndTheOverload) {
    BonusMap* map = BuildMap(kRing);
    data->SetBallCount(1);
    BonusBall* head = Ball(map, 0);
    auto shown = [head] {
        std::vector<int> on;
        for (std::size_t i = 0; i < head->tails.size(); ++i)
            if (head->tails[i]->gameObject()->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    EXPECT_TRUE(shown().empty());  // gear 0
    head->ForceSetGear(2);
    head->UpdateTail();
    EXPECT_EQ(shown(), std::vector<int>{1});
    data->SetBallOverTime(5.0F);
    head->UpdateTail();
    EXPECT_EQ(shown(), std::vector<int>{static_cast<int>(head->tails.size()) - 1});
}

}  // namespace
