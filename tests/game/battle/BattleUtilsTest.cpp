/*
 * Checks the battle helpers for rotation, distance, facing, target choice, grid indexing and
 * pointer queries against values small enough to work out by hand. The fixture rebuilds the
 * engine, tables and world around each test, so nothing spawned in one reaches the next. Within a
 * test the order matters, since later checks build on earlier changes: the target test rules out
 * candidates one after the other, and the pointer test adds the interface and then a camera. A
 * frame is stepped after simulated input before its effect is read.
 */
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerInputModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/GameUtils.h"
#include "game/battle/PlacementGrid.h"
#include "framework/runtime/models/BaseModel.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class BattleUtils : public battletest::BattleTest {};

TEST_F(BattleUtils, GeometryAndFacing) {
    // A positive angle turns counterclockwise, in degrees: (1, 0) by 90 becomes (cos 90, sin 90) =
    // (0, 1). The tolerance absorbs the rounding of the cosine, which need not be exactly 0.
    const engine::Vector2 r = GameUtils::Rotate(engine::Vector2(1, 0), 90);
    EXPECT_NEAR(r.x, 0.0F, 1e-6F);
    EXPECT_NEAR(r.y, 1.0F, 1e-6F);
    EXPECT_TRUE(GameUtils::CheckDistance2D({0, 0, 5}, {3, 4, -5}, 5));  // z is not measured
    // The offset (3, 4) is exactly 5 long, so the limit of 5 above shows that the bound is
    // inclusive, and 4.99 falls just short.
    EXPECT_FALSE(GameUtils::CheckDistance2D({0, 0, 0}, {3, 4, 0}, 4.99F));
    EXPECT_EQ(BaseModel::SetFace({0, 1, 0}), engine::Vector3(1, 1, 1));  // x 0 faces right
    // Only the sign of x counts: -0.1 gives a full -1, while y and z of the result stay 1.
    EXPECT_EQ(BaseModel::SetFace({-0.1F, 0, 0}), engine::Vector3(-1, 1, 1));
}

TEST_F(BattleUtils, AvailabilityAndTheNearestEnemy) {
    auto near = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 3, 0});
    auto tie = Spawn("E_Orc", Korvo::E_Player::P2, {0, -3, 0});
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 0, 0});
    for (auto* u : {near.Actor(), tie.Actor(), archer.Actor()}) {
        // Each Spawn can step up to three frames, so units made earlier may have moved by now.
        // Clearing fsmMgr and setting the positions again makes both enemies exactly 3 away, which
        // the tie check needs.
        u->fsmMgr.Clear();
        u->transform()->SetPosition(u == archer.Actor()
                                        ? engine::Vector3(0, 0, 0)
                                        : engine::Vector3(0, u == near.Actor() ? 3.0F : -3.0F, 0));
    }
    // Equal distances keep the earlier candidate.
    EXPECT_EQ(BattleUtil::FindAttackTargetByAxisWeight(archer.Actor()), near.Actor());
    // An invincible unit stays available but cannot be attacked, so the search passes over it and
    // settles on the other enemy.
    near->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
    EXPECT_TRUE(GameUtils::IsAvailable(near.Actor()));
    EXPECT_FALSE(GameUtils::CanBeAttack(near.Actor()));
    EXPECT_EQ(BattleUtil::FindAttackTargetByAxisWeight(archer.Actor()), tie.Actor());
    tie->SetHealth(0);  // at 0 health: neither available nor attackable
    EXPECT_FALSE(GameUtils::IsAvailable(tie.Actor()));
    EXPECT_FALSE(GameUtils::CanBeAttack(tie.Actor()));
    // One enemy is still invincible and the other has no health, so no candidate is left and the
    // result is null.
    EXPECT_EQ(BattleUtil::FindAttackTargetByAxisWeight(archer.Actor()), nullptr);
    // The tag filter admits a candidate whose whole tag lies inside it.
    EXPECT_TRUE(BattleUtil::TagInside(cfg::E_TagType::All, archer->Tags()));
    // The Boss bit lies outside the filter, so sharing the Little bit is not enough.
    EXPECT_FALSE(
        BattleUtil::TagInside(cfg::E_TagType::Little, cfg::E_TagType::Boss | cfg::E_TagType::Little));
    // An empty tag has no bit outside the filter and therefore passes.
    EXPECT_TRUE(BattleUtil::TagInside(cfg::E_TagType::Little, cfg::E_TagType::None));
}

TEST_F(BattleUtils, AGridGroupFillsFromTheTopRowAndStopsWhenChildrenRunOut) {
    auto* root = engine::GameObject::Create("Grids");
    auto* group = root->AddComponent<GridGroup>();
    // Seven children leave the last row of three partly filled, which gives the null check below
    // an empty slot.
    for (int i = 0; i < 7; ++i) {
        auto* cell = engine::GameObject::Create("Cell" + std::to_string(i));
        cell->transform()->SetParent(root->transform(), false);
        cell->AddComponent<engine::BoxCollider2D>();
        cell->AddComponent<Grid>();
    }
    // Init runs after the children are attached because it hands out the slots in child order.
    group->Init();
    // Children 0-2: the top row (index y 2); 3-5: the middle; 6: the first of the bottom.
    EXPECT_EQ(group->At(0, 2)->gameObject()->name(), "Cell0");
    // Child 5 is in column 5 % 3 = 2 and in row 5 / 3 = 1 from the top, which is index y 2 - 1 =
    // 1.
    EXPECT_EQ(group->At(2, 1)->gameObject()->name(), "Cell5");
    EXPECT_EQ(group->At(0, 0)->gameObject()->name(), "Cell6");
    EXPECT_EQ(group->At(1, 0), nullptr);
    // Coordinates count rows from the top and indices count them from the bottom, so y flips
    // between the two: index (1, 2) is coordinate (1, 0), and back.
    EXPECT_EQ(group->At(0, 2)->coordinate, engine::Vector2Int(0, 0));
    EXPECT_EQ(group->IndexToCoordinate(1, 2), engine::Vector2Int(1, 0));
    EXPECT_EQ(group->CoordinateToIndex({1, 0}), engine::Vector2Int(1, 2));
    // A cell takes an obstacle or a unit.
    auto wall = Spawn("W_PlayerWall", Korvo::E_Player::P1);
    Grid* cell = group->At(0, 0);
    cell->ForceSetBattle(wall.Actor());
    EXPECT_EQ(cell->Mode(), E_GridMode::Build);
    EXPECT_EQ(cell->BattleID, 301);
    EXPECT_EQ(cell->Battle(), wall.Actor());
    // Setting null empties the cell, and its id returns to 0.
    cell->ForceSetBattle(nullptr);
    EXPECT_EQ(cell->BattleID, 0);
}

// The pointer over the interface, through the event system; the ground under the pointer,
// through the camera.
TEST_F(BattleUtils, ThePointerOverTheInterfaceAndOnTheGround) {
    using engine::Input;
    Input::SimulateMouseMove({100.F, 100.F});
    Step();
    EXPECT_FALSE(GameUtils::ClickUI(-1));  // no event system
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    auto* canvas = engine::GameObject::Create("Canvas", true);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* button = engine::GameObject::Create("Button", true);
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    rect->SetParent(canvas->transform(), false);
    // With anchors, pivot and position all at zero, the rectangle grows from the canvas's lower
    // left corner and covers 0 to 200 on both axes. That takes in (100, 100) and (50, 50) but not
    // (500, 900).
    rect->SetAnchorMin(engine::Vector2::zero);
    rect->SetAnchorMax(engine::Vector2::zero);
    rect->SetPivot(engine::Vector2::zero);
    rect->SetSizeDelta(engine::Vector2(200.F, 200.F));
    rect->SetAnchoredPosition(engine::Vector2::zero);
    button->AddComponent<engine::Image>();
    Step();
    EXPECT_TRUE(GameUtils::ClickUI(-1));
    EXPECT_FALSE(GameUtils::ClickUI(0));  // no finger down
    Input::SimulateMouseMove({500.F, 900.F});
    Step();
    EXPECT_FALSE(GameUtils::ClickUI(-1));
    Input::SimulateTouchDown(0, {50.F, 50.F});
    Step();
    // The mouse still rests at (500, 900), off the button, so this hit can come only from the
    // finger.
    EXPECT_TRUE(GameUtils::ClickUI(0));
    Input::SimulateTouchUp(0);
    Step();

    // Without a camera: the screen point itself.
    EXPECT_EQ(GameUtils::GetMouseGroundPos2D(nullptr), engine::Vector3(500.F, 900.F, 0.F));
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition(engine::Vector3(3.F, 4.F, -10.F));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so the top edge lies 5 above the camera's y
    // of 4, at 9. The middle column keeps the camera's x of 3, and z comes back as 0 rather than
    // the camera's -10.
    camera->SetOrthographicSize(5.F);
    Input::SimulateMouseMove({540.F, 1920.F});  // the top edge's middle
    Step();
    const engine::Vector3 ground = GameUtils::GetMouseGroundPos2D(camera);
    EXPECT_NEAR(ground.x, 3.F, 1e-4F);
    EXPECT_NEAR(ground.y, 9.F, 1e-4F);
    EXPECT_EQ(ground.z, 0.F);
}

}  // namespace
