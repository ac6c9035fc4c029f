// The gear mode played through its first wave as a player's finger plays it, on the gear
// level 1 with its power gear: a cargo gear is bought by dragging the shop's slot onto the
// board and dragged beside the power gear, a strengthening
// gate is moved along the belt by finger, the covered export is opened by tapping its advert
// cover; in the battle the power gear drives the cargo gear, its cargo falls onto the belt,
// rides past the gate (one unit more, once), an export's claw takes it and archers come onto
// the battlefield; the wave is won and the gameplay page turns the cargo left on the belt into
// rewards before the victory ends.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/GearBoardContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerInputModule.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/UnitActor.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/BeltExport.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/CargoContainerMover.h"
#include "game/belts/GateBuff.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/ShopType.h"
#include "game/ui/GameShopItem.h"
#include "game/ui/UI_GameShopPage.h"
#include "tests/game/ui/GearPagesTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace {

using engine::Vector2Int;

class GearModePlay : public gearpagestest::GearPagesTest {
protected:
    void SetUp() override {
        GearPagesTest::SetUp();
        if (HasFatalFailure()) return;
        // A camera of the gear mode's own over the belt and the board inside it.
        if (engine::Camera* battle = engine::Camera::main()) battle->gameObject()->SetActive(false);
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition(engine::Vector3(0.0F, 0.0F, -10.0F));
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(12.0F);
        raycaster = eye->AddComponent<engine::Physics2DRaycaster>();
        boardLayer = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kGearGridAddress)
                         ->layer();
        if (!engine::EventSystem::current()) {
            auto* events = engine::GameObject::Create("EventSystem");
            events->AddComponent<engine::EventSystem>();
            events->AddComponent<engine::StandaloneInputModule>();
        }
    }
    std::unique_ptr<Phase> MakePhase(E_Phase type) override {
        if (type == E_Phase::Battle) return std::make_unique<Gear_BattlePhase>();
        if (type == E_Phase::Victory) return std::make_unique<Gear_VictoryPhase>();
        return GearPagesTest::MakePhase(type);
    }
    static TransmissionBelt::Belt* TheBelt() { return BattleSys_ConveyBelt::Instance()->GetBelt(); }
    static TransmissionBelt::BeltGrid* Cell(int i) { return TheBelt()->Grids()[static_cast<std::size_t>(i)].Get(); }
    engine::Vector2 Screen(const engine::Vector3& world) const { return pointer::ScreenOf(world, camera); }
    // The finger presses, moves a little (the drag begins), moves over `to` and lifts.
    void DragBy(const engine::Vector3& from, const engine::Vector3& to) {
        const engine::Vector2 a = Screen(from);
        const engine::Vector2 b = Screen(to);
        engine::Input::SimulateTouchDown(0, a);
        Step();
        engine::Input::SimulateTouchMove(0, a + engine::Vector2(12.0F, 0.0F));
        Step();
        engine::Input::SimulateTouchMove(0, b);
        Step();
        engine::Input::SimulateTouchUp(0);
        Step(2);
    }
    void Frame() {
        Step();
        loop->OnUpdate(0.02F);
    }

    engine::Camera* camera = nullptr;
    engine::Physics2DRaycaster* raycaster = nullptr;
    int32_t boardLayer = 0;
};

TEST_F(GearModePlay, ADrivenGearsCargoRidesPastAGateIntoAnExportAndTheWonWaveConvertsTheRest) {
    loop->SetLevel(1);
    loop->SetWave(0);
    GearManager* board = Manager();
    board->Init(TheBelt()->transform());
    ASSERT_EQ((*board)[Vector2Int(0, 0)]->gearType(), GearType::PowerGear);
    UI_GamePlay_Page* page = OpenPlayPage();
    ASSERT_NE(page, nullptr);
    Enter(E_Phase::Main);
    Step(2);

    // A cargo gear is bought by dragging the shop's slot onto a far cell, paid from the
    // battle gold, then moved beside the power gear by finger.
    raycaster->SetEventMask(1 << boardLayer);
    ui->OpenPage(E_UIPageType::UI_GameShop, ShopType::General).Forget();
    Step(2);
    auto* shop = ui->GetPage<UI_GameShopPage>();
    ASSERT_NE(shop, nullptr);
    GameShopItem* slot = shop->gameShopItems[0].Get();
    slot->CloseDiscount();
    slot->SetItem(cfg::Tables::Instance().TblInnerShop().GetByKey("IS_Archer"));
    const int32_t gold = page->Gold();
    pointer::Drag(CentreOf(slot), Screen(board->LocToWorld({5, 2})));
    Step();
    ASSERT_NE(board->DrivenAt({5, 2}), nullptr);
    EXPECT_EQ(board->DrivenAt({5, 2})->Config()->Key, "G_Archer_1");
    EXPECT_LT(page->Gold(), gold);
    ui->ClosePage(E_UIPageType::UI_GameShop);
    Step(2);
    DragBy(board->LocToWorld({5, 2}), board->LocToWorld({1, 0}));
    GearDriven* archer = board->DrivenAt({1, 0});
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->Config()->Key, "G_Archer_1");
    EXPECT_EQ((*board)[Vector2Int(5, 2)], nullptr);
    ASSERT_GT(archer->GearLink->PowerRate(), 0.0F);
    // Arrows shoot the wave down; the rest of the board is cargo gears of the same link.
    ASSERT_NE(board->AddGearDriven(Shipped("BB_Arrow"), {2, 0}), nullptr);
    ASSERT_NE(board->AddGearDriven(Shipped("BB_Arrow"), {3, 0}), nullptr);
    for (int x = 0; x < GearManager::kWidth; ++x)
        for (int y = 1; y < GearManager::kHeight; ++y)
            ASSERT_NE(board->AddGearDriven(Shipped("G_Archer_1"), {x, y}), nullptr) << x << "," << y;

    // The gate the shop put on cell 8 is moved by finger onto cell 9 of the right column.
    raycaster->SetEventMask(1 << Cell(8)->gameObject()->layer());
    const auto gate = cfg::Tables::Instance().TblGate().GetByKey("GT_Double");
    Cell(8)->SetGateConfig(gate);
    Step();
    DragBy(Cell(8)->transform()->position(), Cell(9)->transform()->position());
    ASSERT_EQ(Cell(9)->gateConfig(), gate);
    EXPECT_EQ(Cell(8)->gateConfig(), nullptr);

    // The covered export opens for a watched advert.
    TransmissionBelt::BeltExport* covered = TheBelt()->Exports()[0].Get();
    ASSERT_TRUE(covered->Covered());
    pointer::Tap(Screen(covered->adsExport->transform()->position()));
    Step();
    EXPECT_FALSE(covered->Covered());

    // The battle.
    int fired = 0;
    std::vector<int32_t> arrived;  // units per cargo reaching an export
    KorvoEventSystem::On(E_CustomEvent::GearSpawnEvent,
                         lang::Action<GearCargoSpawnEvent>::Lambda([&](GearCargoSpawnEvent) { ++fired; }));
    KorvoEventSystem::On(E_CustomEvent::GearSpawnUnit,
                         lang::Action<engine::Vector3, const CargoData&>::Lambda(
                             [&](engine::Vector3, const CargoData& cargo) { arrived.push_back(cargo.num); }));
    int wins = 0;
    KorvoEventSystem::On(E_CustomEvent::OnWaveSuccess,
                         lang::Action<int32_t, int32_t>::Lambda([&](int32_t, int32_t) { ++wins; }));
    Enter(E_Phase::Battle);
    BattleSys_SpawnEnemy* spawner = BattleSys_SpawnEnemy::Instance();
    ASSERT_NE(spawner, nullptr);
    spawner->StartSpawnWave();
    std::set<uint64_t> archers;
    int frames = 0;
    for (; frames < 4000 && GameSys_GearMainLoop::CurPhase() == E_Phase::Battle; ++frames) {
        Frame();
        for (const auto& unit : Fighters(Korvo::E_Player::P1))
            if (unit->Config()->Key == "U_Archer") archers.insert(unit->GUID());
    }
    EXPECT_GT(fired, 0);
    ASSERT_FALSE(arrived.empty()) << fired << " cargo fired, none reached an export";
    // Every cargo passed the gate once: two archers each, never three.
    for (int32_t num : arrived) EXPECT_EQ(num, 2);
    EXPECT_FALSE(archers.empty());
    EXPECT_EQ(wins, 1) << "after " << frames << " frames";
    ASSERT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::Victory);

    // The victory waits for the page's conversion of what is still on the belt.
    int onBelt = CargoPhysics::CurrentCount;
    for (const auto& m : TheBelt()->Movers()) onBelt += m->HasCargo() ? 1 : 0;
    EXPECT_TRUE(page->Converting());
    EXPECT_TRUE(Gear_VictoryPhase::PlayingAnim);
    for (int i = 0; i < 600 && page->Converting(); ++i) {
        ASSERT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::Victory);
        Frame();
    }
    EXPECT_FALSE(page->Converting());
    // The cargo still on the belt was converted, and the belt is empty.
    EXPECT_EQ(page->CargoConverted(), onBelt) << fired << " fired, " << arrived.size() << " reached an export";
    EXPECT_EQ(CargoPhysics::CurrentCount, 0);
    for (const auto& m : TheBelt()->Movers()) EXPECT_FALSE(m->HasCargo());
    // The victory's own pause ends it now.
    for (int i = 0; i < 200 && GameSys_GearMainLoop::CurPhase() == E_Phase::Victory; ++i) Frame();
    EXPECT_NE(GameSys_GearMainLoop::CurPhase(), E_Phase::Victory);
}

}  // namespace
