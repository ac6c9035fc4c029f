// The gear mode played through a wave, as a player's finger plays it: on the first level's
// board (its power gear), bought gears are dragged by pointer input onto each other (a merge)
// and next to the power gear (a link), the battle starts, the power gear drives the link,
// the gears' invisible units shoot the wave's enemies down and the wave is won.

#include <gtest/gtest.h>

#include <set>

#include "content/GearBoardContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerInputModule.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BulletActor.h"
#include "game/battle/UnitActor.h"
#include "game/core/E_CustomEvent.h"
#include "tests/game/gears/GearBoardTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace gearboardtest {
namespace {

class GearPlay : public GearBoardTest {
protected:
    void SetUp() override {
        GearBoardTest::SetUp();
        // A camera of the gear mode's own, above the board and the battle area, sees the world
        // objects' presses and drags.
        if (engine::Camera* battle = engine::Camera::main()) battle->gameObject()->SetActive(false);
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition(engine::Vector3(0.0F, 2.0F, -10.0F));
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(9.0F);
        // It sees the board's layer only: the gears' invisible units stand on their cells too.
        auto* raycaster = eye->AddComponent<engine::Physics2DRaycaster>();
        raycaster->SetEventMask(1 << engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(
                                          KorvoContent::kGearGridAddress)->layer());
        ASSERT_EQ(engine::Camera::main(), camera);
        auto* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        // The board sits in the camera's view, as under the belt's gear anchor.
        anchor = engine::GameObject::Create("GearAnchor");
        anchor->transform()->SetPosition(engine::Vector3(0.0F, -5.0F, 0.0F));
    }

    // The battle ends when the wave's last enemy is gone.
    std::unique_ptr<Phase> MakePhase(E_Phase type) override {
        if (type == E_Phase::Battle) return std::make_unique<Gear_BattlePhase>();
        return GearBoardTest::MakePhase(type);
    }

    engine::Vector2 ScreenOfCell(const GearManager& board, Vector2Int l) const {
        return pointer::ScreenOf(board.LocToWorld(l), camera);
    }
    void DragCell(const GearManager& board, Vector2Int from, Vector2Int to) {
        pointer::Drag(ScreenOfCell(board, from), ScreenOfCell(board, to));
        Step(2);
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* anchor = nullptr;
};

TEST_F(GearPlay, DraggedGearsMergeLinkAndWinAWaveDrivenByThePowerGear) {
    loop->SetLevel(1);
    loop->SetWave(0);
    int drags = 0;
    KorvoEventSystem::On(E_CustomEvent::BeginDragGear,
                         lang::Action<E_CustomEvent::GearRow, engine::Vector2>::Lambda(
                             [&](E_CustomEvent::GearRow, engine::Vector2) { ++drags; }));
    GearManager* board = Manager();
    board->Init(anchor->transform());
    ASSERT_NE((*board)[Vector2Int(0, 0)], nullptr);
    ASSERT_EQ((*board)[Vector2Int(0, 0)]->gearType(), GearType::PowerGear);
    Enter(E_Phase::Main);

    // Two arrows bought from the shop; dragging one onto the other merges them.
    const GearRow arrow = Shipped("BB_Arrow");
    ASSERT_NE(board->AddGearDriven(arrow, {3, 2}), nullptr);
    ASSERT_NE(board->AddGearDriven(arrow, {4, 2}), nullptr);
    DragCell(*board, {3, 2}, {4, 2});
    EXPECT_EQ(drags, 1);
    EXPECT_EQ((*board)[Vector2Int(3, 2)], nullptr);
    ASSERT_NE(board->DrivenAt({4, 2}), nullptr);
    EXPECT_EQ(board->DrivenAt({4, 2})->Config()->Key, "BB_Arrow_2");
    EXPECT_FALSE(GridMono::DragGearParam().gearConfig);

    // The merged gear goes beside the power gear; a third arrow joins its link.
    DragCell(*board, {4, 2}, {1, 0});
    ASSERT_NE(board->DrivenAt({1, 0}), nullptr);
    EXPECT_EQ((*board)[Vector2Int(4, 2)], nullptr);
    ASSERT_NE(board->AddGearDriven(arrow, {5, 0}), nullptr);
    DragCell(*board, {5, 0}, {2, 0});
    GearDriven* merged = board->DrivenAt({1, 0});
    GearDriven* second = board->DrivenAt({2, 0});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(merged->GearLink, second->GearLink);
    EXPECT_GT(merged->GearLink->PowerRate(), 0.0F);
    EXPECT_TRUE(board->HasAttackGear());
    // A drag dropped off the board brings the gear home.
    DragCell(*board, {2, 0}, {2, 6});
    EXPECT_EQ(board->DrivenAt({2, 0})->Config(), arrow);

    // The battle: the wave's enemies come; the power gear drives the link, the gears shoot.
    Enter(E_Phase::Battle);
    BattleSys_SpawnEnemy* spawner = BattleSys_SpawnEnemy::Instance();
    ASSERT_NE(spawner, nullptr);
    spawner->StartSpawnWave();
    int kills = 0;
    int wins = 0;
    KorvoEventSystem::On(E_CustomEvent::UnitDead, lang::Action<UnitActor*>::Lambda([&](UnitActor* unit) {
                             kills += unit && unit->Player() == Korvo::E_Player::P2;
                         }));
    KorvoEventSystem::On(E_CustomEvent::OnWaveSuccess,
                         lang::Action<int32_t, int32_t>::Lambda([&](int32_t, int32_t) { ++wins; }));
    std::set<uint64_t> shots;
    int frames = 0;
    for (; frames < 3000 && GameSys_GearMainLoop::CurPhase() == E_Phase::Battle; ++frames) {
        Step();
        loop->OnUpdate(0.02F);  // the mode updates its loop's phases
        for (Actor* actor : world->AllActors())
            if (auto* bullet = dynamic_cast<BulletActor*>(actor)) shots.insert(bullet->GUID());
    }
    EXPECT_GT(shots.size(), 1u);
    // The first wave's four goblins, all shot down.
    EXPECT_EQ(kills, 4);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(spawner->BattleEnd()) << "after " << frames << " frames";
    EXPECT_TRUE(Fighters(Korvo::E_Player::P2).empty());
    EXPECT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::Victory);
}

}  // namespace
}  // namespace gearboardtest

namespace gearboardtest {
namespace {

TEST_F(GearPlay, CellDragsGoOnlyWhereAGearMayGoAndOnlyInTheShop) {
    int drags = 0;
    KorvoEventSystem::On(E_CustomEvent::BeginDragGear,
                         lang::Action<E_CustomEvent::GearRow, engine::Vector2>::Lambda(
                             [&](E_CustomEvent::GearRow, engine::Vector2) { ++drags; }));
    GearManager* board = Manager();
    board->Init(anchor->transform());
    Enter(E_Phase::Main);
    const GearRow archer = Shipped("G_Archer_1");
    const GearRow cannon = Shipped("G_Cannon_1");
    board->AddPowerGear(0, 0);
    board->AddGearDriven(archer, {1, 1});
    board->AddGearDriven(archer, {2, 2})->Freeze(2);
    board->AddGearDriven(cannon, {3, 1});
    board->AddAdsGear(cannon, {5, 2});

    // Onto a power gear, an advert gear, or a frozen equal gear (no merge, no swap): home again.
    for (const Vector2Int to : {Vector2Int(0, 0), Vector2Int(5, 2), Vector2Int(2, 2)}) {
        DragCell(*board, {1, 1}, to);
        ASSERT_NE(board->DrivenAt({1, 1}), nullptr) << to.x << "," << to.y;
        EXPECT_EQ(board->DrivenAt({1, 1})->Config(), archer);
    }
    EXPECT_EQ((*board)[Vector2Int(0, 0)]->gearType(), GearType::PowerGear);
    EXPECT_EQ((*board)[Vector2Int(5, 2)]->gearType(), GearType::AdsGear);
    EXPECT_EQ(board->DrivenAt({2, 2})->FreezeCount(), 2);
    // Onto another kind of gear: the two swap.
    DragCell(*board, {1, 1}, {3, 1});
    EXPECT_EQ(board->DrivenAt({1, 1})->Config(), cannon);
    EXPECT_EQ(board->DrivenAt({3, 1})->Config(), archer);
    EXPECT_EQ(drags, 4);
    // Carried over an equal gear that can go up a level, that gear shows its mark.
    GearDriven* equal = board->AddGearDriven(archer, {4, 0});
    const engine::Vector2 from = ScreenOfCell(*board, {3, 1});
    engine::Input::SimulateTouchDown(0, from);
    Step();
    for (const Vector2Int over : {Vector2Int(4, 1), Vector2Int(4, 0)}) {
        engine::Input::SimulateTouchMove(0, ScreenOfCell(*board, over));
        Step();
    }
    EXPECT_TRUE(equal->canUpgrade->activeSelf());
    engine::Input::SimulateTouchMove(0, ScreenOfCell(*board, {5, 0}));
    Step();
    EXPECT_FALSE(equal->canUpgrade->activeSelf());
    engine::Input::SimulateTouchUp(0);
    Step();
    EXPECT_EQ(board->DrivenAt({5, 0})->Config(), archer);
    EXPECT_EQ(drags, 5);
    // A frozen gear does not leave its cell, and no gear leaves outside the shop.
    DragCell(*board, {2, 2}, {4, 1});
    EXPECT_EQ(drags, 5);
    Enter(E_Phase::Battle);
    DragCell(*board, {1, 1}, {4, 1});
    EXPECT_EQ(drags, 5);
    EXPECT_EQ(board->DrivenAt({1, 1})->Config(), cannon);
}

TEST_F(GearPlay, ANewGearModeStartsWithoutTheLastOnesDragOrVictoryAnimation) {
    GearManager* board = Manager();
    board->Init(anchor->transform());
    Enter(E_Phase::Main);
    board->AddGearDriven(Shipped("G_Archer_1"), {2, 1});
    // A finger picks the gear up and the mode ends under it.
    const engine::Vector2 at = ScreenOfCell(*board, {2, 1});
    engine::Input::SimulateTouchDown(0, at);
    Step();
    engine::Input::SimulateTouchMove(0, at + engine::Vector2(80.0F, 0.0F));
    Step();
    ASSERT_TRUE(GridMono::DragGearParam().gearConfig);
    Gear_VictoryPhase::PlayingAnim = true;
    StopMode();
    StartMode();
    EXPECT_FALSE(GridMono::DragGearParam().gearConfig);
    EXPECT_FALSE(Gear_VictoryPhase::PlayingAnim);
    engine::Input::SimulateTouchUp(0);
    Step();
}

}  // namespace
}  // namespace gearboardtest
