// The gear battle's level pictures (the belt's backdrop, the wall's view and its blood anchor)
// and the player wall's hit-point bar over that anchor.

#include <gtest/gtest.h>

#include "content/GearBoardContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/BeltBattleScene.h"
#include "game/gears/UI_PlayerWallHp.h"
#include "tests/game/gears/GearBoardTestSupport.h"

namespace gearboardtest {
namespace {

using engine::AssetDatabase;
using engine::GameObject;

// Puts a level row with chosen picture addresses into the loop, creates the belt scene, the wall
// view and the wall's hit-point bar from the content's templates, and checks what they show after
// some frames. The wall and the bar meet through the static UnitWallView::BloodCenter(), which the
// wall provides while active and the bar follows. Hit points reach the bar only as
// PlayerWallHpChange events, so no battle damage is needed.
class BeltScene : public GearBoardTest {
protected:
    // A null renderer and a renderer without a sprite both give the empty string.
    static std::string SpriteName(const engine::SpriteRenderer* renderer) {
        return renderer && renderer->sprite() ? renderer->sprite()->name() : "";
    }
    // Changes a copy of row 1, because the table's own row is shared with its other readers. Call
    // it before the scene is spawned or the wall is switched on, so that they find these
    // addresses.
    void Level(const std::string& image, const std::string& gate) {
        auto row = std::make_shared<cfg::GameLevelConfig1>(*cfg::Tables::Instance().TblGameLevel1().GetOrDefault(1));
        row->LevelImage = image;
        row->LevelGateImage = gate;
        loop->SetLevelRow(row);
    }
    GameObject* Copy(const std::string& address) {
        auto* made = engine::Object::Instantiate(AssetDatabase::LoadAssetImmediate<GameObject>(address));
        return made;
    }
};

TEST_F(BeltScene, TheBackdropAndTheWallShowTheLevelsPicturesAndTheWallPublishesItsAnchor) {
    Level("Belts/Desert", "Gates/Stone");
    auto* scene = world->SpawnActor<TransmissionBelt::BattleScene>(
        AssetDatabase::LoadAssetImmediate<GameObject>(KorvoContent::kBeltBattleSceneAddress));
    ASSERT_NE(scene, nullptr);
    GameObject* wall = Copy(KorvoContent::kUnitWallViewAddress);
    Step(2);
    EXPECT_EQ(SpriteName(scene->Level.Get()), "Desert");
    EXPECT_EQ(SpriteName(wall->GetComponent<engine::SpriteRenderer>()), "Stone");
    ASSERT_NE(UnitWallView::BloodCenter(), nullptr);
    EXPECT_EQ(UnitWallView::BloodCenter(), wall->transform()->GetChild(0));
    // Switching the wall off must clear the static anchor, or the bar would go on following a
    // hidden wall.
    wall->SetActive(false);
    EXPECT_EQ(UnitWallView::BloodCenter(), nullptr);

    // An empty address keeps the template's picture; one that loads nothing keeps the current one.
    Level("", "Gates/Missing");
    wall->SetActive(true);
    // A new scene starts from the template, whereas the first one already shows Desert; the wall
    // is the same object as before and so has Stone to keep.
    auto* plain = world->SpawnActor<TransmissionBelt::BattleScene>(
        AssetDatabase::LoadAssetImmediate<GameObject>(KorvoContent::kBeltBattleSceneAddress));
    Step(2);
    EXPECT_EQ(SpriteName(plain->Level.Get()), "");
    EXPECT_EQ(SpriteName(wall->GetComponent<engine::SpriteRenderer>()), "Stone");
}

TEST_F(BeltScene, TheWallBarWaitsForItsAnchorAndTrailsEachChangeWithItsShadow) {
    GameObject* barObject = Copy(KorvoContent::kPlayerWallHpAddress);
    auto* bar = barObject->GetComponent<UI_PlayerWallHp>();
    const float max = static_cast<float>(BattleSys_PlayerWall::MaxHp());
    ASSERT_GT(max, 0.0F);
    EXPECT_EQ(bar->bloodText->text(), std::to_string(static_cast<int>(max)) + "/" + std::to_string(static_cast<int>(max)));
    // Without the wall's anchor the bar stays where its template put it.
    const engine::Vector3 home = bar->bloodTrans->position();
    Step(3);
    EXPECT_FALSE(bar->HasAnchor());
    EXPECT_EQ(bar->bloodTrans->position(), home);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    GameObject* wall = Copy(KorvoContent::kUnitWallViewAddress);
    // Moved off the origin before the frames run, so the bar has to follow the wall's actual
    // place.
    wall->transform()->SetPosition(engine::Vector3(1.0F, -2.0F, 0.0F));
    Step(2);
    EXPECT_TRUE(bar->HasAnchor());
    // The anchor is a world point and the bar lives in screen space, hence the camera's
    // conversion.
    const engine::Vector3 anchor = camera->WorldToScreenPoint(UnitWallView::BloodCenter()->position());
    EXPECT_FLOAT_EQ(bar->bloodTrans->position().x, anchor.x);
    EXPECT_FLOAT_EQ(bar->bloodTrans->position().y, anchor.y);

    // A change of a quarter: text and bar at once, the shadow over 0.5 s.
    KorvoEventSystem::Emit(E_CustomEvent::PlayerWallHpChange, max * 0.25F + 0.7F, max);
    // The extra 0.7 must be cut off, not rounded: with a maximum of 100 the event carries 25.7,
    // the text reads 25/100 and the fill is 0.25. This expectation needs a maximum whose quarter
    // has a fraction below 0.3.
    const std::string quarter = std::to_string(static_cast<int>(max * 0.25F)) + "/" + std::to_string(static_cast<int>(max));
    EXPECT_EQ(bar->bloodText->text(), quarter);
    EXPECT_NEAR(bar->bloodIcon->fillAmount(), static_cast<float>(static_cast<int>(max * 0.25F)) / max, 1e-6F);
    Step(10);  // 0.2 s
    const float midway = bar->progressShadow->fillAmount();
    EXPECT_LT(midway, 1.0F);
    EXPECT_GT(midway, 0.25F);
    // A second change within the half second restarts from where the shadow got to.
    KorvoEventSystem::Emit(E_CustomEvent::PlayerWallHpChange, -5.0F, max);
    // Hit points below zero count as zero, in the text and in the fill.
    EXPECT_EQ(bar->bloodText->text(), "0/" + std::to_string(static_cast<int>(max)));
    EXPECT_FLOAT_EQ(bar->bloodIcon->fillAmount(), 0.0F);
    // No frame has run since midway was read, so a shadow that jumped straight to the new value
    // would fail here.
    EXPECT_NEAR(bar->progressShadow->fillAmount(), midway, midway * 0.1F);
    // 30 frames are 0.6 s, just past the shadow's half second.
    Step(30);
    EXPECT_FLOAT_EQ(bar->progressShadow->fillAmount(), 0.0F);
    EXPECT_TRUE(bar->ShadowStopped());
}

}  // namespace
}  // namespace gearboardtest
