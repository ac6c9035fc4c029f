/*
 * Steps a battle frame by frame and reads back the camera, the health bar and the number over a
 * unit. The tests change something on the live objects (a shake index, a health value, a
 * transform), let Step run the frames and then compare. Expected HUD places come from the game
 * view's ToContainer applied to the owner's position at the time of the check, so no screen
 * coordinate is written down here. Where the owner's place or health has to be exact, the goblin
 * comes from a helper that clears its state machine, which leaves the test as the one that moves
 * it.
 */
#include <gtest/gtest.h>

#include "content/BattleViewContent.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/CameraController.h"
#include "game/battle/HUD_HealthView.h"
#include "game/battle/UnitHUD.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class CameraHud : public battletest::BattleTest {
protected:
    // A monster HUD of `mode` over a goblin of the enemy's side that stands still.
    UnitHUD* HudOverStandingGoblin(UnitHUD::E_Mode mode, ActorGuid<UnitActor>& goblin) {
        goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
        // A failed spawn gives null, which the callers catch with ASSERT_NE before they touch the
        // HUD or the goblin.
        if (!goblin.IsValid()) return nullptr;
        // With no state running the goblin does not walk off between the frames, so position
        // changes are the test's own.
        goblin.Actor()->fsmMgr.Clear();
        auto* prefab =
            engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kMonsterHudAddress);
        auto* hud = engine::Object::Instantiate(prefab)->GetComponent<UnitHUD>();
        hud->Init(goblin.Actor(), mode);
        return hud;
    }
};

// The camera takes the virtual camera's place and lens; a shake index moves it for
// the impulse's duration, an index without a source does nothing.
TEST_F(CameraHud, ShakesMoveTheCameraForTheirDurationAndThenItRests) {
    CameraController* controller = CameraController::Instance();
    ASSERT_NE(controller, nullptr);
    engine::Camera* camera = controller->camera();
    ASSERT_NE(camera, nullptr);
    engine::VirtualCamera* vcam = controller->virtualCamera();
    ASSERT_NE(vcam, nullptr);
    // One frame has to run before the resting place is read, since the camera is compared with the
    // virtual camera's place and lens.
    Step();
    const engine::Vector3 rest = camera->transform()->position();
    EXPECT_EQ(rest, vcam->transform()->position());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), vcam->m_Lens.OrthographicSize);

    ASSERT_EQ(controller->ShakeSources.size(), 3u);
    // With three sources the valid indexes are 0 to 2: this is the last valid one, and 7 and -1
    // lie outside on either side.
    IBattleView::Current()->ShakeCamera(2);
    IBattleView::Current()->ShakeCamera(7);
    IBattleView::Current()->ShakeCamera(-1);
    // One impulse here and none on the others also shows that a bad index is not clamped: 7 pulled
    // down to 2 would make this count 2, and -1 pulled up to 0 would make the sum below 1.
    EXPECT_EQ(controller->ShakeSources[2]->ImpulseCount(), 1);
    EXPECT_EQ(controller->ShakeSources[0]->ImpulseCount() + controller->ShakeSources[1]->ImpulseCount(), 0);
    Step(1, 0.02F);
    EXPECT_NE(camera->transform()->position(), rest);
    // The shake is now 0.42 s old and must be over. The comparison with the resting place is
    // exact, so an offset that stayed behind or added up over the frames would fail it.
    Step(20, 0.02F);
    EXPECT_EQ(camera->transform()->position(), rest);
}

// Both bars tween toward the new fraction, the trailing one more slowly.
TEST_F(CameraHud, TheHealthBarTweensItsMainBarFastAndItsTrailSlowly) {
    // Init is not called on this HUD: the bar is driven through SetPercent alone, without an owner
    // whose health could change it.
    auto* prefab =
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kMonsterHudAddress);
    auto* hud = engine::Object::Instantiate(prefab)->GetComponent<UnitHUD>();
    HUD_HealthView* bar = hud->healthView.Get();
    ASSERT_NE(bar, nullptr);
    bar->SetPercent(0.5F);
    Step(10, 0.02F);  // 0.2 s: both on their way
    const float main = bar->_healthImage->fillAmount();
    const float trail = bar->_historyHealthImage->fillAmount();
    EXPECT_LT(main, 1.0F);
    EXPECT_GT(trail, main);
    // At 0.4 s the two bars must be apart: the main one has arrived at 0.5 while the trail is
    // still above it.
    Step(10, 0.02F);
    EXPECT_FLOAT_EQ(bar->_healthImage->fillAmount(), 0.5F);
    EXPECT_GT(bar->_historyHealthImage->fillAmount(), 0.5F);
    // Another second, 1.4 s in all, is enough for the trail to arrive as well.
    Step(50, 0.02F);
    EXPECT_FLOAT_EQ(bar->_historyHealthImage->fillAmount(), 0.5F);
    // A change in the middle starts from where the bar is.
    bar->SetPercent(0.2F);
    // After one frame the main bar must lie above 0.2 and at most at 0.5. A tween that began again
    // from a full bar would show more than 0.5, and a jump to the end would show 0.2.
    Step(1, 0.02F);
    EXPECT_LE(bar->_healthImage->fillAmount(), 0.5F);
    EXPECT_GT(bar->_healthImage->fillAmount(), 0.2F);
}

TEST_F(CameraHud, TheHudModesShowTheirRoots) {
    // This goblin keeps its state machine, because only the visibility of the roots and a
    // non-empty number are checked, not where they are.
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    auto* prefab =
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kMonsterHudAddress);
    struct Case {
        UnitHUD::E_Mode mode;
        bool text;
        bool bar;
    };
    const Case cases[] = {{UnitHUD::E_Mode::None, false, false},
                          {UnitHUD::E_Mode::Text, true, false},
                          {UnitHUD::E_Mode::Bar, false, true},
                          {UnitHUD::E_Mode::All, true, true}};
    for (const Case& c : cases) {
        // A new HUD for each mode, so that a root shown or hidden by the previous case cannot
        // decide the next one.
        auto* hud = engine::Object::Instantiate(prefab)->GetComponent<UnitHUD>();
        hud->Init(goblin.Actor(), c.mode);
        EXPECT_EQ(hud->txtRoot->activeSelf(), c.text) << static_cast<int>(c.mode);
        EXPECT_EQ(hud->barRoot->activeSelf(), c.bar) << static_cast<int>(c.mode);
        if (c.text) {
            // The number is read after a frame has run, not straight after Init.
            Step();
            EXPECT_FALSE(hud->numTxt->text().empty());
        }
        engine::Object::Destroy(hud->gameObject());
    }
}

// The number is the owner's health rounded up, and follows each change of it.
TEST_F(CameraHud, TheHudNumberFollowsItsOwnersHealth) {
    ActorGuid<UnitActor> goblin;
    UnitHUD* hud = HudOverStandingGoblin(UnitHUD::E_Mode::Text, goblin);
    ASSERT_NE(hud, nullptr);
    const float full = goblin.Actor()->Health();
    // Full health must be above 10 so that the fixed values below are real drops from it.
    ASSERT_GT(full, 10.0F);
    const struct {
        float health;
        int32_t shown;
    } cases[] = {{full, engine::Mathf::CeilToInt(full)},
                 {7.5F, 8},
                 {7.2F, 8},
                 {3.0F, 3},
                 {full, engine::Mathf::CeilToInt(full)}};
    // The order matters, as one HUD goes through all the cases. 7.5 and 7.2 both show 8, where
    // rounding to the nearest would give 7 for the second; 3.0 stays 3, so a whole number is not
    // raised; the last case goes back up to full.
    for (const auto& c : cases) {
        goblin.Actor()->SetHealth(c.health);
        Step();
        EXPECT_EQ(hud->numTxt->text(), LanguageUtil::GetFormatNum(c.shown)) << c.health;
    }
    engine::Object::Destroy(hud->gameObject());
}

// The HUD sits over its owner whatever moved: the owner, the container above the HUD,
// the HUD itself (moved by anything else, it is put back), or the camera.
TEST_F(CameraHud, TheHudStaysOverItsOwnerWhateverMoved) {
    ActorGuid<UnitActor> goblin;
    UnitHUD* hud = HudOverStandingGoblin(UnitHUD::E_Mode::All, goblin);
    ASSERT_NE(hud, nullptr);
    BattleSys_GameView* view = BattleSys_GameView::Instance();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Container(), nullptr);
    // Checks the HUD and the roots it still has against the owner's place now. A root's height is
    // added to the owner's position before the conversion: an owner at y 2 with a height of 0.5 is
    // expected at ToContainer of y 2.5. The text passed in names the step that failed.
    auto expectOver = [&](const char* after) {
        const engine::Vector3 at = goblin.Actor()->transform()->position();
        const auto near = [](const engine::Vector3& a, const engine::Vector3& b) {
            return (a - b).magnitude() < 1e-3F;
        };
        EXPECT_TRUE(near(hud->transform()->position(), view->ToContainer(at))) << after;
        // The roots are set to null near the end of the test, and from then on only the HUD itself
        // is compared.
        if (hud->txtRoot) {
            EXPECT_TRUE(near(hud->txtRoot->transform()->position(),
                             view->ToContainer(at + engine::Vector3(0.0F, hud->txtRootHeight, 0.0F))))
                << after;
        }
        if (hud->barRoot) {
            EXPECT_TRUE(near(hud->barRoot->transform()->position(),
                             view->ToContainer(at + engine::Vector3(0.0F, hud->barRootHeight, 0.0F))))
                << after;
        }
    };
    Step(2);
    expectOver("standing");
    goblin.Actor()->transform()->SetPosition(goblin.Actor()->transform()->position() +
                                             engine::Vector3(1.0F, 0.5F, 0.0F));
    Step();
    expectOver("the owner moved");
    engine::Transform* container = view->Container();
    // The owner stands still here, so a HUD placed again only when its owner moves would be
    // carried off with the container.
    container->SetLocalPosition(container->localPosition() + engine::Vector3(3.0F, -2.0F, 0.0F));
    Step();
    expectOver("the container moved");
    hud->transform()->SetPosition(hud->transform()->position() + engine::Vector3(5.0F, 5.0F, 0.0F));
    // The bar is moved on its own as well, so putting the HUD back is not enough: the root has to
    // be placed again too.
    hud->barRoot->transform()->SetLocalPosition(engine::Vector3(7.0F, 0.0F, 0.0F));
    Step();
    expectOver("the HUD and its bar were moved by something else");
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The expected place is worked out after the frame, so the check holds wherever the camera
    // ends up once that frame has run.
    camera->transform()->SetPosition(camera->transform()->position() + engine::Vector3(0.5F, 0.0F, 0.0F));
    Step();
    expectOver("the camera moved");
    // Nothing moves in this case; the changed height alone must lift the bar by the next frame.
    hud->barRootHeight += 0.5F;
    Step();
    expectOver("a height changed");
    // Nothing reads the HUD between its last write and the container's move (a HUD
    // without roots: nothing placed under it reads its place either).
    hud->txtRoot = nullptr;
    hud->barRoot = nullptr;
    goblin.Actor()->transform()->SetPosition(goblin.Actor()->transform()->position() +
                                             engine::Vector3(-1.0F, 0.0F, 0.0F));
    // No expectOver may be added between this frame and the container's move, because it reads the
    // HUD's position and would undo what this case sets up.
    Step();
    container->SetLocalPosition(container->localPosition() + engine::Vector3(-2.0F, 1.0F, 0.0F));
    Step();
    expectOver("the container moved after a write nothing read");
    engine::Object::Destroy(hud->gameObject());
}

// A root the mode hides is placed once it shows, over where the owner is then.
TEST_F(CameraHud, AHiddenRootIsOverItsOwnerOnceItShows) {
    ActorGuid<UnitActor> goblin;
    UnitHUD* hud = HudOverStandingGoblin(UnitHUD::E_Mode::Text, goblin);
    ASSERT_NE(hud, nullptr);
    BattleSys_GameView* view = BattleSys_GameView::Instance();
    ASSERT_NE(view, nullptr);
    // Reads the owner's position at each call, so it can be used again after every move.
    const auto over = [&](engine::Transform* root, float height) {
        const engine::Vector3 at = goblin.Actor()->transform()->position();
        return (root->position() - view->ToContainer(at + engine::Vector3(0.0F, height, 0.0F))).magnitude() < 1e-3F;
    };
    Step(2);
    // The owner moves while the bar is hidden, so a bar left where it was at Init would be visibly
    // off when it shows.
    goblin.Actor()->transform()->SetPosition(goblin.Actor()->transform()->position() +
                                             engine::Vector3(1.5F, -0.5F, 0.0F));
    Step();
    EXPECT_TRUE(over(hud->txtRoot->transform(), hud->txtRootHeight));
    // The bar shows from now on, with the owner where it stands.
    struct Case {
        UnitHUD::E_Mode mode;
        const char* name;
    };
    // The same HUD goes through both modes: the first pass brings the bar up beside the number,
    // the second hides the number and keeps the bar.
    for (const Case c : {Case{UnitHUD::E_Mode::All, "all"}, Case{UnitHUD::E_Mode::Bar, "bar only"}}) {
        hud->mode = c.mode;
        hud->ShowHPRoot();
        Step();
        EXPECT_TRUE(over(hud->barRoot->transform(), hud->barRootHeight)) << c.name;
        // In the second pass this also moves the owner away from under the hidden number, which
        // gives the last check a stale place to correct.
        goblin.Actor()->transform()->SetPosition(goblin.Actor()->transform()->position() +
                                                 engine::Vector3(-0.5F, 0.25F, 0.0F));
        Step();
        EXPECT_TRUE(over(hud->barRoot->transform(), hud->barRootHeight)) << c.name << ", moved";
    }
    // And the number, hidden while the bar alone showed, is back over its owner.
    hud->mode = UnitHUD::E_Mode::Text;
    hud->ShowHPRoot();
    Step();
    EXPECT_TRUE(over(hud->txtRoot->transform(), hud->txtRootHeight));
    engine::Object::Destroy(hud->gameObject());
}

}  // namespace
