// The physics system's sync pass (colliders following their transforms before a step or a
// query) and its delivery of touches, where the pass or the delivery keeps state of its own
// beside the colliders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public MonoBehaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override {
        calls.push_back(name() + ".TriggerEnter:" + other->name());
    }
    void OnTriggerStay2D(Collider2D* other) override {
        calls.push_back(name() + ".TriggerStay:" + other->name());
    }
    void OnTriggerExit2D(Collider2D* other) override {
        calls.push_back(name() + ".TriggerExit:" + other->name());
    }
};

class SyncAndDeliveryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    static CircleCollider2D* Circle(const std::string& name, Vector3 at, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(0.25f);
        c->SetIsTrigger(trigger);
        return c;
    }
    static int Count(const std::string& call) {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }
};

// A collider whose sync rebuilds its fixtures (its scale changed) leaves the system's list
// and joins it again, which moves another collider into its place: every other collider
// moved in the same pass still follows its transform in that pass, whichever collider of
// the list is rebuilt, free sensors (triggers) and solid colliders on bodies of their own alike.
TEST_F(SyncAndDeliveryTest, ARebuildInTheSyncPassLeavesNoMovedColliderBehind) {
    constexpr int kColliders = 6;
    for (bool trigger : {true, false}) {
        for (int rebuilt : {0, 2, kColliders - 1}) {
            SCOPED_TRACE(std::string(trigger ? "triggers" : "solid") + ", rebuilt " + std::to_string(rebuilt));
            Engine::Reset();
            std::vector<CircleCollider2D*> colliders;
            for (int i = 0; i < kColliders; ++i)
                colliders.push_back(Circle("c" + std::to_string(i), {static_cast<float>(i), 0, 0}, trigger));
            Physics2D::SyncTransforms();
            colliders[static_cast<std::size_t>(rebuilt)]->transform()->SetLocalScale({2, 2, 1});
            for (int i = 0; i < kColliders; ++i)
                colliders[static_cast<std::size_t>(i)]->transform()->SetPosition({static_cast<float>(i), 10, 0});
            Physics2D::SyncTransforms();
            for (int i = 0; i < kColliders; ++i) {
                const Bounds b = colliders[static_cast<std::size_t>(i)]->bounds();
                EXPECT_NEAR(b.center().x, static_cast<float>(i), 1e-5f) << i;
                EXPECT_NEAR(b.center().y, 10.0f, 1e-5f) << i;
                EXPECT_NEAR(b.size().x, i == rebuilt ? 1.0f : 0.5f, 1e-5f) << i;
            }
            // The next pass finds nothing left to do, and a later move is followed again.
            colliders[0]->transform()->SetPosition({0, -5, 0});
            Physics2D::SyncTransforms();
            EXPECT_NEAR(colliders[0]->bounds().center().y, -5.0f, 1e-5f);
            EXPECT_NEAR(colliders[kColliders - 1]->bounds().center().y, 10.0f, 1e-5f);
        }
    }
}

// A moved collider's sync reads only the position while its transform's basis stands: a
// turn or a scaling after any number of moves, of the collider's object or of a parent, must
// still turn or rebuild the collider, for free sensors (triggers) and solid colliders on
// bodies of their own alike. A 2 x 0.5 box shows both in its bounds.
TEST_F(SyncAndDeliveryTest, AMovedColliderStillFollowsTurnsAndScalingsThatComeAfter) {
    struct Case {
        const char* name;
        bool onParent;
        bool turn;  // else a scaling by 2
    };
    const Case cases[] = {
        {"own turn", false, true},
        {"parent's turn", true, true},
        {"own scaling", false, false},
        {"parent's scaling", true, false},
    };
    // Box2D's polygons carry a skin of 0.01 on every side of their bounds.
    constexpr float kSkin = 0.025f;
    for (bool trigger : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(trigger ? "trigger, " : "solid, ") + c.name);
            Engine::Reset();
            GameObject* parent = GameObject::Create("parent");
            GameObject* go = GameObject::Create("box");
            go->transform()->SetParent(parent->transform(), false);
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize({2.0f, 0.5f});
            box->SetIsTrigger(trigger);
            // Moves of the position alone, of the object and of its parent, each synced.
            for (int i = 1; i <= 3; ++i) {
                go->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
                Physics2D::SyncTransforms();
                parent->transform()->SetPosition({0, static_cast<float>(i), 0});
                Physics2D::SyncTransforms();
            }
            Transform* changed = c.onParent ? parent->transform() : go->transform();
            if (c.turn)
                changed->SetLocalRotation(Quaternion::Euler(0, 0, 90));
            else
                changed->SetLocalScale({2, 2, 1});
            // Moved again in the same frame, and once more after the sync.
            go->transform()->SetLocalPosition({4, 0, 0});
            Physics2D::SyncTransforms();
            const Vector3 at = go->transform()->position();
            const Bounds b = box->bounds();
            EXPECT_NEAR(b.center().x, at.x, 1e-4f);
            EXPECT_NEAR(b.center().y, at.y, 1e-4f);
            const Vector3 size = b.size();
            if (c.turn) {
                EXPECT_NEAR(size.x, 0.5f, kSkin);
                EXPECT_NEAR(size.y, 2.0f, kSkin);
            } else {
                EXPECT_NEAR(size.x, 4.0f, kSkin);
                EXPECT_NEAR(size.y, 1.0f, kSkin);
            }
            EXPECT_TRUE(box->OverlapPoint({at.x, at.y + (c.turn ? 0.9f : 0.4f)}));
            EXPECT_EQ(box->OverlapPoint({at.x + (c.turn ? 0.9f : 1.9f), at.y}), !c.turn);
            go->transform()->SetLocalPosition({5, 0, 0});
            Physics2D::SyncTransforms();
            EXPECT_NEAR(box->bounds().size().x, size.x, kSkin);
            EXPECT_NEAR(box->bounds().center().x, go->transform()->position().x, 1e-4f);
        }
    }
}

// An object's transform replaced by a rect transform is a transform of its own: its basis
// count says nothing of the one the collider last synced from, even when it has moved as
// many times (here three scalings, each after a read) by the next sync.
TEST_F(SyncAndDeliveryTest, ATransformReplacedByARectOneIsReadAfresh) {
    GameObject* go = GameObject::Create("box");
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({2.0f, 0.5f});
    box->SetIsTrigger(true);
    for (float s : {1.5f, 1.25f, 1.0f}) {
        go->transform()->SetLocalScale({s, s, 1});
        Physics2D::SyncTransforms();
    }
    // A move alone, so the sync notes the basis count it read.
    go->transform()->SetLocalPosition({0.5f, 0, 0});
    Physics2D::SyncTransforms();
    const uint32_t synced = go->transform()->worldBasisStamp();
    auto* rect = go->AddComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    ASSERT_NE(rect->worldBasisStamp(), synced);
    for (float s : {3.0f, 2.5f, 2.0f}) {
        (void)rect->lossyScale();
        rect->SetLocalScale({s, s, 1});
    }
    rect->SetLocalPosition({1, 0, 0});
    Physics2D::SyncTransforms();
    EXPECT_NEAR(box->bounds().size().x, 4.0f, 0.025f);
    EXPECT_NEAR(box->bounds().size().y, 1.0f, 0.025f);
    EXPECT_NEAR(box->bounds().center().x, 1.0f, 1e-4f);
}

// A touch is found by the colliders' addresses and kept by their registrations: once one
// side is destroyed, a new collider in its place overlapping the same partner begins a
// touch of its own: both sides hear its enter, nobody hears of the destroyed one, and the
// stays and the exit follow.
TEST_F(SyncAndDeliveryTest, ACollidersReplacementWhileTouchingBeginsATouchOfItsOwn) {
    auto* target = Circle("target", {0, 0, 0}, false);
    target->gameObject()->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    target->gameObject()->AddComponent<Recorder>();
    auto* shot = Circle("shot", {0.2f, 0, 0}, true);
    shot->gameObject()->AddComponent<Recorder>();
    Step();
    EXPECT_EQ(Count("target.TriggerEnter:shot"), 1);
    Step();
    EXPECT_EQ(Count("target.TriggerStay:shot"), 1);
    Object::DestroyImmediate(shot->gameObject());
    auto* again = Circle("again", {0.2f, 0, 0}, true);
    again->gameObject()->AddComponent<Recorder>();
    calls.clear();
    Step();
    EXPECT_EQ(Count("target.TriggerEnter:again"), 1);
    EXPECT_EQ(Count("again.TriggerEnter:target"), 1);
    EXPECT_EQ(calls.size(), 2u) << ::testing::PrintToString(calls);
    calls.clear();
    Step();
    EXPECT_EQ(Count("target.TriggerStay:again"), 1);
    EXPECT_EQ(Count("again.TriggerStay:target"), 1);
    EXPECT_EQ(calls.size(), 2u) << ::testing::PrintToString(calls);
    // The new touch ends as any other does.
    calls.clear();
    again->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Count("target.TriggerExit:again"), 1);
    EXPECT_EQ(Count("again.TriggerExit:target"), 1);
}

}  // namespace
