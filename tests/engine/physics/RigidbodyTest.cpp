/*
 * Steps three 3D bodies by hand through the same second of time to compare a free, a kinematic and
 * an axis-locked one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class RigidbodyTest : public EngineTest {
protected:
    static Rigidbody* Body(Vector3 at) {
        GameObject* go = GameObject::Create("Body");
        go->transform()->SetPosition(at);
        return go->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, AFreeBodyFallsAKinematicOneStaysAndFrozenAxesHold) {
    Rigidbody* free = Body({0, 10, 0});
    Rigidbody* still = Body({0, 10, 0});
    still->SetIsKinematic(true);
    Rigidbody* frozen = Body({0, 10, 0});
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionY);
    // The upward 5 is set after the freeze and must come to nothing, while the 1 along x still
    // moves the body.
    frozen->SetVelocity({1, 5, 0});
    free->AddForce({2, 0, 0}, ForceMode::Impulse);
    // 50 steps of 0.02 make the second. Either order of Euler steps misses 4.905 by 9.81 * 0.02 /
    // 2, about 0.098, which the 0.15 allows.
    for (Rigidbody* b : {free, still, frozen})
        for (int i = 0; i < 50; ++i)
            b->Step(0.02F);
    // One second: y falls by about g / 2, x moves by the impulse's 2 units a second.
    EXPECT_NEAR(free->transform()->position().y, 10.0F - 9.81F * 0.5F, 0.15F);
    EXPECT_NEAR(free->transform()->position().x, 2.0F, 1e-3F);
    EXPECT_EQ(still->transform()->position(), Vector3(0, 10, 0));
    EXPECT_FLOAT_EQ(frozen->transform()->position().y, 10.0F);
    EXPECT_NEAR(frozen->transform()->position().x, 1.0F, 1e-3F);
    EXPECT_EQ(frozen->velocity().y, 0.0F);
}

}  // namespace
