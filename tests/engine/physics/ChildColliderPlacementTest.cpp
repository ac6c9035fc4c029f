// A collider on a child of a body's object sits on that body: the body's moves and turns carry
// it (its touches go on, through whole turns of the body, with the child turned on it), and a
// move of the child on the body is followed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public MonoBehaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override { calls.push_back("enter:" + other->name()); }
    void OnTriggerExit2D(Collider2D* other) override { calls.push_back("exit:" + other->name()); }
};

class ChildColliderPlacementTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(ChildColliderPlacementTest, ABodysMovesAndTurnsKeepItsChildsTouch) {
    struct Case {
        const char* name;
        Vector3 local;
        float localTurn;
    };
    const Case cases[] = {
        {"child at the body", {0, 0, 0}, 0},
        {"child off the body", {0.3f, -0.2f, 0}, 0},
        {"child off and turned", {0.3f, -0.2f, 0}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        calls.clear();
        GameObject* root = GameObject::Create("unit");
        root->transform()->SetPosition({10.3f, 7.7f, 0});
        root->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
        auto* body = root->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        GameObject* child = GameObject::Create("move");
        child->transform()->SetParent(root->transform(), false);
        child->transform()->SetLocalPosition(c.local);
        child->transform()->SetLocalRotation(Quaternion::Euler(0, 0, c.localTurn));
        child->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        GameObject* sensor = GameObject::Create("sensor");
        sensor->transform()->SetPosition({10.3f, 7.7f, 0});
        auto* trigger = sensor->AddComponent<CircleCollider2D>();
        trigger->SetRadius(3.0f);
        trigger->SetIsTrigger(true);
        sensor->AddComponent<Recorder>();
        for (int i = 0; i < 200; ++i) {
            root->transform()->SetPosition({10.3f + 0.005f * static_cast<float>(i), 7.7f - 0.003f * static_cast<float>(i), 0});
            root->transform()->SetRotation(Quaternion::Euler(0, 0, 30.0f + 1.7f * static_cast<float>(i)));
            Step();
        }
        EXPECT_EQ(calls, std::vector<std::string>{"enter:move"});
        // A move of the child on its body is followed (the collider is built again there).
        child->transform()->SetLocalPosition(c.local + Vector3(1.0f, 0, 0));
        Step();
        const Vector3 at = child->transform()->position();
        const Bounds b = child->GetComponent<CircleCollider2D>()->bounds();
        EXPECT_NEAR(b.center().x, at.x, 1e-4f);
        EXPECT_NEAR(b.center().y, at.y, 1e-4f);
    }
}

}  // namespace
