// Where the free sensors' bodies live (a trigger collider on a body of its own): out of the
// Box2D world that steps, so its step never walks them, while the world's pair finding
// happens in the same step as when they were among its bodies.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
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
    void OnCollisionEnter2D(Collision2D* c) override {
        calls.push_back(name() + ".CollisionEnter:" + c->collider->name());
    }
};

class FreeSensorBodiesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        Physics2D::SetGravity({0, 0});
    }
    static CircleCollider2D* Circle(const std::string& name, Vector3 at, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<Recorder>();
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(0.25f);
        c->SetIsTrigger(trigger);
        return c;
    }
    // The colliders whose fixtures are on bodies of the Box2D world that steps.
    static std::vector<const Collider2D*> InStep() {
        std::vector<const Collider2D*> found;
        for (const b2Body* b = Physics2D::world().world().GetBodyList(); b; b = b->GetNext())
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (FixtureOwner2D* owner = PhysicsWorld2D::OwnerOf(f)) found.push_back(owner->AsCollider2D());
        return found;
    }
    static bool Has(const std::vector<const Collider2D*>& list, const Collider2D* c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    }
};

// A trigger on a body of its own has none among the stepping world's bodies, whichever way
// it became one, and gets one there when it stops being a trigger; what it overlaps is still
// reported, and point queries and ray casts still find it.
TEST_F(FreeSensorBodiesTest, AFreeSensorsBodyIsOutOfTheSteppingWorldUntilItStopsBeingOne) {
    CircleCollider2D* sensor = Circle("sensor", {0, 0, 0}, true);
    CircleCollider2D* solid = Circle("solid", {5, 0, 0}, false);
    CircleCollider2D* turned = Circle("turned", {10, 0, 0}, false);
    turned->SetIsTrigger(true);
    Physics2D::SyncTransforms();
    EXPECT_FALSE(Has(InStep(), sensor));
    EXPECT_FALSE(Has(InStep(), turned));
    EXPECT_TRUE(Has(InStep(), solid));

    EXPECT_EQ(Physics2D::OverlapPoint({10.1f, 0}), turned);
    const RaycastHit2D hit = Physics2D::Raycast({-2, 0}, {1, 0}, 4.0f);
    EXPECT_EQ(hit.collider, sensor);
    EXPECT_NEAR(hit.point.x, -0.25f, 1e-4f);

    // A ball falls through the sensor and lands on the one that stopped being a trigger.
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0, 1, 0});
    ball->AddComponent<Recorder>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetVelocity({0, -10});
    turned->transform()->SetPosition({0, -1, 0});
    turned->SetIsTrigger(false);
    EXPECT_TRUE(Has(InStep(), turned));
    Step(10);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "sensor.TriggerEnter:ball"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "turned.CollisionEnter:ball"), calls.end());
    EXPECT_GT(ball->transform()->position().y, -1.0f);

    // Disabled and enabled again, a free sensor comes back where it was: still out.
    sensor->SetEnabled(false);
    sensor->SetEnabled(true);
    EXPECT_FALSE(Has(InStep(), sensor));
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}, 1 << sensor->gameObject()->layer()), sensor);
}

// Box2D looks for the pairs of proxies touched between its steps (a collider moved to another
// layer) at the start of its next step only when one of its bodies or fixtures was made,
// moved or enabled since the last: then the pair's contact begins in that step, else in the
// one after. A free sensor's body did such things when it was among Box2D's bodies (its
// fixture made; its body brought to its place by a query, or as it leaves, after a move):
// the step they come before still finds the pairs first, and no other step does.
TEST_F(FreeSensorBodiesTest, PairsOfATouchedProxyBeginInTheStepTheyBeganInBefore) {
    struct Case {
        const char* what;
        int beginsInStep;
    };
    const std::array<Case, 10> cases{{
        {"nothing else", 2},
        {"a trigger made", 1},
        {"a trigger made without a shape", 2},
        {"a free sensor moved", 2},
        {"a free sensor moved, then a point query", 1},
        {"a free sensor moved, then a ray cast", 1},
        {"a free sensor moved, then a ray cast of no length", 2},
        {"a free sensor moved, then disabled", 2},
        {"a free sensor moved and synced, then disabled", 1},
        {"a free sensor moved and queried a step before, then disabled", 2},
    }};
    // Made inactive and then activated, a trigger's fixtures are made once, as it is set up.
    const auto made = [](float radius) {
        GameObject* go = GameObject::Create("made");
        go->SetActive(false);
        go->transform()->SetPosition({-20, 0, 0});
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(true);
        go->SetActive(true);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        calls.clear();
        Physics2D::SetGravity({0, 0});
        Physics2D::IgnoreLayerCollision(8, 9);
        // Two dynamic boxes overlapping on layers that do not touch, and a free sensor far off.
        for (const char* name : {"a", "b"}) {
            GameObject* go = GameObject::Create(name);
            go->SetLayer(std::string(name) == "a" ? 8 : 9);
            go->AddComponent<Recorder>();
            go->AddComponent<BoxCollider2D>();
            go->AddComponent<Rigidbody2D>();
        }
        CircleCollider2D* sensor = Circle("sensor", {20, 0, 0}, true);
        Step(3);
        const std::string what = c.what;
        if (what == "a free sensor moved and queried a step before, then disabled") {
            sensor->transform()->SetPosition({21, 0, 0});
            Physics2D::OverlapPoint({-20, 0});
            Step();
        }
        ASSERT_TRUE(calls.empty());
        GameObject::Find("b")->SetLayer(10);
        if (what == "a trigger made") made(0.25f);
        if (what == "a trigger made without a shape") made(0.0f);
        if (what.starts_with("a free sensor moved,") || what.starts_with("a free sensor moved and synced") ||
            what == "a free sensor moved")
            sensor->transform()->SetPosition({22, 0, 0});
        if (what.starts_with("a free sensor moved and synced")) Physics2D::SyncTransforms();
        if (what.ends_with("a point query")) Physics2D::OverlapPoint({-20, 0});
        if (what.ends_with("a ray cast")) Physics2D::Raycast({-20, 0}, {1, 0}, 1.0f);
        if (what.ends_with("a ray cast of no length")) Physics2D::Raycast({-20, 0}, {1, 0}, 0.0f);
        if (what.ends_with("disabled")) sensor->SetEnabled(false);
        int began = 0;
        for (int step = 1; step <= 3 && began == 0; ++step) {
            Step();
            if (std::find(calls.begin(), calls.end(), "a.CollisionEnter:b") != calls.end()) began = step;
        }
        EXPECT_EQ(began, c.beginsInStep);
    }
}

}  // namespace
