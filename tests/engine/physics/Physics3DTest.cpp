/*
 * Checks ray and sphere casts against 3D colliders that each test places through one shared
 * helper. Hits land in a caller-owned array, and the returned count says how many leading entries
 * to read.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Physics3DTest : public EngineTest {
protected:
    template <class C>
    static C* Make(const char* name, Vector3 at, int32_t layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        return go->AddComponent<C>();
    }
};

TEST_F(Physics3DTest, RaycastHitsSpheresAndBoxesNearestFirst) {
    auto* sphere = Make<SphereCollider>("sphere", {0, 0, 5});
    auto* box = Make<BoxCollider>("box", {0, 0, 10}, 3);
    // Doubling the scale gives a half-extent of 1, so the near face lies at z = 10 - 1 = 9.
    box->transform()->SetLocalScale({2, 2, 2});
    auto* trigger = Make<SphereCollider>("trigger", {0, 0, 15});
    trigger->SetIsTrigger(true);
    std::array<RaycastHit, 32> hits{};
    int32_t n = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 100, LayerMask::kAllLayers,
                                         QueryTriggerInteraction::Ignore);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider, sphere);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hits[1].collider, box);
    EXPECT_NEAR(hits[1].distance, 9.0f, 1e-4f);
    EXPECT_EQ(hits[1].transform(), box->transform());
    // Without the trigger argument the trigger sphere counts too.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 100), 3);
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 100, 1 << 3), 1);
    // The sphere's surface starts at 5 - 0.5 = 4.5, beyond this reach of 4.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 4), 0);
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 1, 0}, hits, 100), 0);
    sphere->SetEnabled(false);
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 100), 2);
}

TEST_F(Physics3DTest, SphereSweepReportsOverlapsAtTheStart) {
    Make<SphereCollider>("near", {0.3f, 0, 0});
    // The near face, at x = 1.2 - 0.5 = 0.7, is already inside the 0.8 sweep radius.
    Make<BoxCollider>("side", {1.2f, 0, 0});
    Make<SphereCollider>("above", {0, 2, 0});
    std::array<RaycastHit, 32> hits{};
    int32_t n = Physics::SphereCastNonAlloc({0, 0, 0}, 0.8f, {0, 1, 0}, hits, 0.01f);
    ASSERT_EQ(n, 2);
    // A starting overlap reports distance 0, a zero point and a normal opposing the sweep, not
    // real contact geometry.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vector3::zero);
    EXPECT_NEAR(hits[0].normal.y, -1.0f, 1e-4f);
    n = Physics::SphereCastNonAlloc({0, 0, 0}, 0.8f, {0, 1, 0}, hits, 2);
    EXPECT_EQ(n, 3);
    // The spheres touch with centres 0.8 + 0.5 = 1.3 apart, after moving 2 - 1.3 = 0.7.
    EXPECT_NEAR(hits[2].distance, 0.7f, 1e-4f);
}

}  // namespace
