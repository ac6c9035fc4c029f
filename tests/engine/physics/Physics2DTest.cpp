#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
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
    void OnCollisionEnter2D(Collision2D* c) override {
        calls.push_back(name() + ".CollisionEnter:" + c->collider->name());
    }
    void OnCollisionExit2D(Collision2D* c) override {
        calls.push_back(name() + ".CollisionExit:" + c->collider->name());
    }
};

class Physics2DTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    template <class C = BoxCollider2D>
    static C* Make(const std::string& name, Vector3 at, int32_t layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        return go->AddComponent<C>();
    }
    static int Count(const std::string& call) {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }
};

TEST_F(Physics2DTest, OverlapPointByLayerFollowsMovedTransforms) {
    auto* box = Make("box", {0, 0, 0}, 8);
    auto* circle = Make<CircleCollider2D>("circle", {0.2f, 0, 0}, 9);
    circle->SetIsTrigger(true);
    Make("far", {10, 0, 0}, 8);

    std::array<Collider2D*, 32> buffer{};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0.1f, 0.1f}, buffer, LayerMask::kAllLayers), 2);
    ASSERT_EQ(Physics2D::OverlapPointNonAlloc({0.1f, 0.1f}, buffer, 1 << 8), 1);
    EXPECT_EQ(buffer[0], box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, 1 << 9), circle);

    // Moving the object moves the collider before the next query, without a step.
    box->transform()->SetPosition({5, 5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, 1 << 8), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.3f, 4.7f}, 1 << 8), box);
    // Scale changes rebuild the shape.
    box->transform()->SetLocalScale({4, 4, 1});
    EXPECT_EQ(Physics2D::OverlapPoint(
                  {
                      6.9f,
                      5,
                  },
                  1 << 8),
              box);
    // Disabled colliders and inactive objects are out of the world.
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}, 1 << 8), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}, 1 << 8), box);
    box->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}, 1 << 8), nullptr);
    EXPECT_TRUE(box->OverlapPoint({5, 5}) == false);
}

TEST_F(Physics2DTest, BodiesFallInTheFixedStepAndCollide) {
    for (bool ignore : {false, true}) {
        Engine::Reset();
        calls.clear();
        auto* ground = Make("ground", {0, 0, 0}, 10);
        ground->SetSize({10, 1});
        ground->gameObject()->AddComponent<Recorder>();
        auto* ball = Make<CircleCollider2D>("ball", {0, 3, 0}, 11);
        ball->gameObject()->AddComponent<Recorder>();
        auto* rb = ball->gameObject()->AddComponent<Rigidbody2D>();
        Physics2D::IgnoreLayerCollision(10, 11, ignore);
        EXPECT_EQ(ball->attachedRigidbody(), rb);
        Step(100);  // two seconds
        const float y = ball->transform()->position().y;
        if (ignore) {
            EXPECT_LT(y, -5.0f);
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_NEAR(y, 1.0f, 0.05f);  // the ball of radius 0.5 rests on the ground's top at 0.5
            EXPECT_EQ(Count("ground.CollisionEnter:ball"), 1);
            EXPECT_EQ(Count("ball.CollisionEnter:ground"), 1);
        }
    }
}

TEST_F(Physics2DTest, TriggersEnterStayAndExit) {
    auto* zone = Make("zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    zone->gameObject()->AddComponent<Recorder>();
    auto* mover = Make("mover", {-3, 0, 0});
    mover->gameObject()->AddComponent<Recorder>();
    auto* rb = mover->gameObject()->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);

    Step();
    EXPECT_TRUE(calls.empty());
    mover->transform()->SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"zone.TriggerEnter:mover", "mover.TriggerEnter:zone"}));
    calls.clear();
    Step();
    EXPECT_EQ(Count("zone.TriggerStay:mover"), 1);
    calls.clear();
    // Deactivating the mover ends the contact: the zone hears the exit at the next step.
    mover->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"zone.TriggerExit:mover"}));
    calls.clear();
    mover->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Count("zone.TriggerEnter:mover"), 1);
    calls.clear();
    // A destroyed partner (gone at the end of the frame) is not handed to the survivor.
    Object::Destroy(mover->gameObject());
    Step();
    calls.clear();
    Step();
    EXPECT_TRUE(calls.empty()) << calls.front();
}

// A trigger moved by its transform finds a resting body whether it has fallen asleep or not.
TEST_F(Physics2DTest, AMovedTriggerFindsARestingBodyAsleepOrAwake) {
    for (const RigidbodySleepMode2D mode :
         {RigidbodySleepMode2D::StartAwake, RigidbodySleepMode2D::NeverSleep}) {
        Engine::Reset();
        calls.clear();
        auto* target = Make<CircleCollider2D>("target", {0, 0, 0});
        target->SetIsTrigger(true);
        target->gameObject()->AddComponent<Recorder>();
        auto* rb = target->gameObject()->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetSleepMode(mode);
        auto* shot = Make<CircleCollider2D>("shot", {-3, 0, 0});
        shot->SetIsTrigger(true);
        Step(100);  // two seconds at rest
        EXPECT_EQ(rb->IsAwake(), mode == RigidbodySleepMode2D::NeverSleep);
        shot->transform()->SetPosition({0.2f, 0, 0});
        Step(3);
        EXPECT_EQ(Count("target.TriggerEnter:shot"), 1);
        // The shot (a trigger on a body of its own) is where it moved for its own queries.
        const Bounds b = shot->bounds();
        EXPECT_NEAR(b.center().x, 0.2f, 1e-5f);
        EXPECT_NEAR(b.center().y, 0.0f, 1e-5f);
        EXPECT_TRUE(shot->OverlapPoint({0.6f, 0}));
        EXPECT_FALSE(shot->OverlapPoint({-0.4f, 0}));
    }
}

TEST_F(Physics2DTest, RaycastsHitNearestFirst) {
    Make("a", {3, 0, 0}, 3);
    Make("b", {6, 0, 0}, 4);
    auto hit = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "a");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_EQ(hit.transform()->gameObject()->name(), "a");
    std::array<RaycastHit2D, 4> hits{};
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, hits, 20), 2);
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, hits, 20, 1 << 4), 1);
    EXPECT_EQ(hits[0].collider->name(), "b");
}

TEST_F(Physics2DTest, ChildCollidersJoinTheParentBody) {
    GameObject* parent = GameObject::Create("parent");
    auto* rb = parent->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->transform()->SetLocalPosition({2, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    rb->SetVelocity({1, 0});
    Step(50);  // one second
    EXPECT_NEAR(parent->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), box);
    // Without the body the collider falls back to a static body of its own.
    Object::Destroy(rb);
    Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), box);
}

// The sync before a step or query only looks again at what moved since the last one: a
// collider hears moves of any ancestor (also after the ancestor was read on its own), a layer
// change of an unmoved object, and a body at rest hears its transform moved by code while the
// body itself moves the transform back after a step.
TEST_F(Physics2DTest, SyncFollowsChangesFromAboveLayersAndBodiesAtRest) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid");
    mid->transform()->SetParent(root->transform(), false);
    auto* box = Make("box", {0, 0, 0}, 8);
    box->transform()->SetParent(mid->transform(), false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 8), box);

    root->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, 1 << 8), box);
    (void)mid->transform()->position();  // the middle read alone
    root->transform()->SetPosition({6, 0, 0});
    mid->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, 1 << 8), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({6.6f, 0}, 1 << 8), box);  // the corner turned out to 6.7
    mid->transform()->SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({7.3f, 0}, 1 << 8), box);

    box->gameObject()->SetLayer(9);  // not moved, another layer
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}, 1 << 8), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}, 1 << 9), box);

    auto* ball = Make<CircleCollider2D>("ball", {0, 20, 0}, 10);
    auto* rb = ball->gameObject()->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    Step(5);
    EXPECT_EQ(ball->transform()->position(), Vector3(0, 20, 0));
    ball->transform()->SetPosition({4, 20, 0});
    Step();
    EXPECT_EQ(rb->position(), Vector2(4, 20));
    rb->SetVelocity({50, 0});
    Step();
    EXPECT_NEAR(ball->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 20}, 1 << 10), ball);
}

// A trigger without a body of its own moved by its transform (a bullet) against a
// dynamic body, a dynamic body asleep and a kinematic body: each touch enters once,
// stays while it lasts and exits when the trigger has passed.
TEST_F(Physics2DTest, MovedTriggersTouchBodiesOfEveryKindAwakeOrAsleep) {
    enum class Partner { Dynamic, Asleep, Kinematic };
    for (Partner kind : {Partner::Dynamic, Partner::Asleep, Partner::Kinematic}) {
        Engine::Reset();
        calls.clear();
        auto* target = Make<CircleCollider2D>("target", {0, 0, 0});
        target->gameObject()->AddComponent<Recorder>();
        auto* rb = target->gameObject()->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        if (kind == Partner::Kinematic) rb->SetBodyType(RigidbodyType2D::Kinematic);
        auto* shot = Make<CircleCollider2D>("shot", {-3, 0, 0});
        shot->SetRadius(0.2f);
        shot->SetIsTrigger(true);
        shot->gameObject()->AddComponent<Recorder>();
        Step();
        if (kind == Partner::Asleep) {
            rb->Sleep();
            ASSERT_FALSE(rb->IsAwake());
        }
        EXPECT_TRUE(calls.empty());
        for (float x = -2.0f; x <= 2.0f; x += 0.25f) {
            shot->transform()->SetPosition({x, 0, 0});
            Step();
        }
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(Count("shot.TriggerEnter:target"), 1);
        EXPECT_EQ(Count("target.TriggerEnter:shot"), 1);
        EXPECT_EQ(Count("shot.TriggerExit:target"), 1);
        EXPECT_EQ(Count("target.TriggerExit:shot"), 1);
        // Overlapping from x = -0.5 to 0.5: five steps, the first one entering.
        EXPECT_EQ(Count("shot.TriggerStay:target"), 4);
        // Queries see the moved trigger before any step.
        shot->transform()->SetPosition({5, 5, 0});
        EXPECT_EQ(Physics2D::OverlapPoint({5.1f, 5}), shot);
        auto hit = Physics2D::Raycast({5, 0}, {0, 1}, 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider, shot);
        EXPECT_NEAR(hit.distance, 4.8f, 1e-4f);
    }
}

// Leaving while touching ends the touch, whether the trigger is made solid (its
// collision begins) or disabled; made a trigger again, or enabled again, it touches anew.
TEST_F(Physics2DTest, ATriggerThatGoesEndsItsTouches) {
    auto* target = Make<CircleCollider2D>("target", {0, 0, 0});
    target->gameObject()->AddComponent<Recorder>();
    target->gameObject()->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* shot = Make<CircleCollider2D>("shot", {0.3f, 0, 0});
    shot->SetIsTrigger(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"target.TriggerEnter:shot"}));
    calls.clear();
    shot->SetIsTrigger(false);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"target.CollisionEnter:shot", "target.TriggerExit:shot"}));
    shot->SetIsTrigger(true);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"target.TriggerEnter:shot", "target.CollisionExit:shot"}));
    calls.clear();
    shot->SetEnabled(false);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"target.TriggerExit:shot"}));
    shot->SetEnabled(true);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"target.TriggerEnter:shot"}));
}

// A stay hook that makes another touching collider go (disabled or destroyed) ends that
// collider's touches in the same pass: it hears no stay, and both sides hear the exit.
TEST_F(Physics2DTest, AColliderGoingInAStayHookEndsItsTouchesAtOnce) {
    struct Remover : Recorder {
        Collider2D* victim = nullptr;
        bool destroy = false;
        void OnTriggerStay2D(Collider2D* other) override {
            Recorder::OnTriggerStay2D(other);
            if (!victim) return;
            if (destroy)
                Object::DestroyImmediate(victim->gameObject());
            else
                victim->SetEnabled(false);
            victim = nullptr;
        }
    };
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        Engine::Reset();
        calls.clear();
        auto* shot = Make<CircleCollider2D>("shot", {0, 0, 0});
        shot->SetIsTrigger(true);
        shot->gameObject()->AddComponent<Recorder>();
        auto* first = Make<CircleCollider2D>("first", {0.3f, 0, 0});
        first->gameObject()->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        auto* remover = first->gameObject()->AddComponent<Remover>();
        Step();
        auto* second = Make<CircleCollider2D>("second", {-0.3f, 0, 0});
        second->gameObject()->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        second->gameObject()->AddComponent<Recorder>();
        Step();
        calls.clear();
        remover->victim = second;
        remover->destroy = destroy;
        Step();
        EXPECT_EQ(Count("first.TriggerStay:shot"), 1);
        EXPECT_EQ(Count("second.TriggerStay:shot"), 0);
        EXPECT_EQ(Count("shot.TriggerStay:second"), 0);
        // A destroyed collider's side hears nothing, nor is it named to the other side.
        EXPECT_EQ(Count("shot.TriggerExit:second"), destroy ? 0 : 1);
        EXPECT_EQ(Count("second.TriggerExit:shot"), destroy ? 0 : 1);
        calls.clear();
        Step();
        EXPECT_EQ(Count("shot.TriggerStay:first"), 1);
        EXPECT_EQ(Count("first.TriggerStay:shot"), 1);
        EXPECT_EQ(calls.size(), 2u);
    }
}

// The contact hooks go only to behaviours whose class overrides them (the physics layer
// passes over the others without walking the object's components): an override comes
// from the class itself, a base class, or a private declaration; one added later, or on
// an instantiated copy, is reached as well.
TEST_F(Physics2DTest, ContactHooksReachTheBehavioursThatOverrideThem) {
    struct EnterOnly : MonoBehaviour {
        void OnTriggerEnter2D(Collider2D* other) override {
            calls.push_back(name() + ".Enter:" + other->name());
        }
    };
    struct Staying : MonoBehaviour {
        void OnTriggerStay2D(Collider2D* other) override {
            calls.push_back(name() + ".Stay:" + other->name());
        }
    };
    struct Inherited : Staying {};
    struct FinalStaying final : MonoBehaviour {
        void OnTriggerStay2D(Collider2D* other) override {
            calls.push_back(name() + ".FinalStay:" + other->name());
        }
    };
    class Private : public MonoBehaviour {
        void OnTriggerExit2D(Collider2D* other) override {
            calls.push_back(name() + ".Exit:" + other->name());
        }
    };
    auto* target = Make<CircleCollider2D>("target", {0, 0, 0}, 1);
    target->gameObject()->AddComponent<EnterOnly>();
    target->gameObject()->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* shot = Make<CircleCollider2D>("shot", {0.3f, 0, 0});
    shot->SetIsTrigger(true);
    shot->gameObject()->AddComponent<Inherited>();
    shot->gameObject()->AddComponent<Private>();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"target.Enter:shot"}));
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"shot.Stay:target"}));
    // A stay hook joins an object whose behaviours had none (a final class's as well).
    target->gameObject()->AddComponent<Staying>();
    target->gameObject()->AddComponent<FinalStaying>();
    calls.clear();
    Step();
    EXPECT_EQ(Count("target.Stay:shot"), 1);
    EXPECT_EQ(Count("target.FinalStay:shot"), 1);
    EXPECT_EQ(Count("shot.Stay:target"), 1);
    // A copy of the object hears the hooks of its copied behaviours.
    Physics2D::IgnoreLayerCollision(1, 2);  // the copy stays where it is made
    GameObject* copy = Object::Instantiate(target->gameObject());
    copy->SetName("copy");
    copy->SetLayer(2);
    Step();
    calls.clear();
    Step();
    EXPECT_EQ(Count("copy.Stay:shot"), 1);
    EXPECT_EQ(Count("copy.FinalStay:shot"), 1);
    EXPECT_EQ(Count("shot.Stay:copy"), 1);
    calls.clear();
    shot->gameObject()->transform()->SetPosition({9, 9, 0});
    Step();
    EXPECT_EQ(Count("shot.Exit:target"), 1);
    EXPECT_EQ(Count("shot.Exit:copy"), 1);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
