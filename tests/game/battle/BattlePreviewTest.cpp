#include <gtest/gtest.h>

#include <algorithm>

#include "content/BattleViewContent.h"
#include "game/battle/BattlePreview.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class BattlePreview : public battletest::BattleTest {};

// The preview emitter fires plain preview bullets that fly the configuration's arc
// to the point target and are gone at its end: no world actor, no pool.
TEST_F(BattlePreview, ThePreviewEmitterFiresPlainBulletsAlongTheConfiguration) {
    auto* prefab =
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kPreviewEmitterAddress);
    ASSERT_NE(prefab, nullptr);
    auto* object = engine::Object::Instantiate(prefab);
    auto* emitter = object->GetComponent<EmitterInEditor>();
    ASSERT_NE(emitter, nullptr);
    auto* point = engine::GameObject::Create("Point");
    point->transform()->SetPosition(engine::Vector3(4, 0, 0));
    emitter->pointTarget = point->transform();
    const EmitterConfig* arc = EmitterConfig::Get("EM_Arc");
    ASSERT_NE(arc, nullptr);
    const std::size_t actors = World::Current()->AllActors().size();
    emitter->SetConfig(arc);
    Step(2);
    engine::GameObject* shot = engine::GameObject::Find("bullet");
    ASSERT_NE(shot, nullptr);
    auto* bullet = shot->GetComponent<BulletInEditor>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(World::Current()->AllActors().size(), actors);
    // Up over the ground line and down onto the point.
    float highest = 0.0F;
    const engine::Ref<BulletInEditor> ref(bullet);
    for (int i = 0; i < 200 && ref; ++i) {
        highest = std::max(highest, bullet->transform()->position().y);
        Step(1, 0.02F);
    }
    EXPECT_GT(highest, 0.5F);
    EXPECT_FALSE(ref);
    // No configuration: it stops firing.
    emitter->SetConfig(nullptr);
    Step(200, 0.02F);
    EXPECT_EQ(engine::GameObject::Find("bullet"), nullptr);
}

}  // namespace
