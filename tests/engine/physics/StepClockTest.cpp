// Box2D's step profile: the engine gives the library a timer that reads no clock, as nothing
// reads the profile (each awake island's solve read the wall clock seven times).

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class StepClockTest : public EngineTest {};

// The library's own calls reach the engine's timer: a step of awake bodies (each an island of
// its own, and two touching) leaves every part of the profile at 0, and the bodies still move.
TEST_F(StepClockTest, TheLibrarysStepReadsNoClock) {
    b2Timer timer;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(timer.GetMilliseconds(), 0.0f);

    GameObject* bodies[3];
    for (int i = 0; i < 3; ++i) {
        bodies[i] = GameObject::Create("body");
        bodies[i]->transform()->SetPosition(Vector3(i == 2 ? 0.3f : 4.0f * static_cast<float>(i), 0.0f, 0.0f));
        bodies[i]->AddComponent<Rigidbody2D>();
        bodies[i]->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    }
    Step(5);
    const b2Profile& profile = PhysicsSystem2D::Get().world().world().GetProfile();
    EXPECT_EQ(profile.step, 0.0f);
    EXPECT_EQ(profile.collide, 0.0f);
    EXPECT_EQ(profile.solve, 0.0f);
    EXPECT_EQ(profile.solveInit, 0.0f);
    EXPECT_EQ(profile.solveVelocity, 0.0f);
    EXPECT_EQ(profile.solvePosition, 0.0f);
    EXPECT_LT(bodies[1]->transform()->position().y, -0.01f);  // falling
    EXPECT_GT(bodies[2]->transform()->position().x - bodies[0]->transform()->position().x, 0.45f);  // pushed apart
}

}  // namespace
