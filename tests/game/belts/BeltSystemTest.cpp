// The conveyor-belt system in the gear mode: the belt's start, the lockstep, the way of one
// cargo from a gear's firing to units, gates, the cargo cap, the boost and the conversion.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Screen.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/belts/BeltExport.h"
#include "game/belts/BeltGridPhysicsCheck.h"
#include "game/belts/GateSpine.h"
#include "library/RandomSource.h"
#include "tests/game/belts/BeltTestSupport.h"

namespace {

using engine::Vector3;
using TransmissionBelt::Cargo;
using TransmissionBelt::CargoContainerMover;

class BeltSystemTest : public belttest::BeltTest {};

TEST_F(BeltSystemTest, TheBeltStartsWithItsRingContainersAndCoveredFirstExport) {
    auto* belt = TheBelt();
    ASSERT_NE(belt, nullptr);
    EXPECT_TRUE(belt->IsStart);
    ASSERT_GE(belt->Grids().size(), 18u);
    EXPECT_EQ(belt->Movers().size(), belt->Grids().size());
    // The table's BeltSpeed 1.2 is clamped to 2; claw time 2 s in five parts; three exports.
    EXPECT_FLOAT_EQ(System()->beltSpeed, 2.0F);
    EXPECT_FLOAT_EQ(belt->beltSpeed, 2.0F);
    EXPECT_FLOAT_EQ(belt->beltShaderSpeed, 56.0F);
    EXPECT_FLOAT_EQ(belt->rodMoveData.Clawduration, 0.4F);
    ASSERT_EQ(belt->Exports().size(), 3u);
    EXPECT_TRUE(belt->Exports()[0]->Covered());
    EXPECT_FALSE(belt->Exports()[1]->Covered());
    EXPECT_FLOAT_EQ(belt->scrollingBelt->GetFloat("_Speed"), 56.0F);
    // Every cell has one container heading to it.
    for (std::size_t i = 0; i < belt->Grids().size(); ++i) {
        auto* cell = belt->Grids()[i].Get();
        EXPECT_EQ(cell->index, static_cast<int>(i));
        ASSERT_NE(cell->CurrentMover(), nullptr);
        EXPECT_EQ(cell->CurrentMover()->current.Get(), cell);
    }
    // The road sizes the camera: its half width over the screen's aspect.
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    EXPECT_NEAR(System()->GetOrthSize(), belt->Road->bounds().extents().x / aspect, 1e-5F);
    EXPECT_EQ(System()->GetBeltGrid14WorldPos(), Cell(14)->transform()->position());
}

TEST_F(BeltSystemTest, OneSlowContainerHoldsEveryContainer) {
    auto* belt = TheBelt();
    CargoContainerMover* slow = belt->Movers()[3].Get();
    std::vector<TransmissionBelt::BeltGrid*> heading;
    for (const auto& m : belt->Movers())
        heading.push_back(m->current.Get());
    slow->SetSpeed(0.0F);
    Step(100);  // two seconds: the others arrived long ago
    for (std::size_t i = 0; i < heading.size(); ++i) {
        EXPECT_EQ(belt->Movers()[i]->current.Get(), heading[i]);
        EXPECT_EQ(belt->Movers()[i]->End(), i != 3);
    }
    slow->SetSpeed(2.0F);
    ASSERT_TRUE(RunUntil([&] { return belt->Movers()[0]->current.Get() != heading[0]; }, 100));
    // All stepped on together, each to the next cell of its own.
    for (std::size_t i = 0; i < heading.size(); ++i) {
        EXPECT_EQ(belt->Movers()[i]->current.Get(), heading[i]->Next.Get());
        EXPECT_EQ(heading[i]->Next->CurrentMover(), belt->Movers()[i].Get());
    }
}

TEST_F(BeltSystemTest, AFiredCargoLandsRidesPastAGateOnceAndAnExportTurnsItIntoUnits) {
    auto* belt = TheBelt();
    // Uncover the first export so that any may take it; a gate on the right column.
    belt->Exports()[0]->adsExport->SetActive(false);
    TransmissionBelt::BeltGrid* gated = Cell(9);
    gated->SetGateConfig(Gate("GT_Double"));
    Step();
    ASSERT_NE(gated->gate.Get(), nullptr);  // its picture arrived

    Korvo::detail::RandomSource::ScriptDraws({0.7F, 0.5F});  // pushed right, no spin
    Fire(Vector3(0.3F, 0.0F, 0.0F), "U_Archer", 2);
    EXPECT_EQ(CargoPhysics::CurrentCount, 1);
    Cargo* cargo = nullptr;
    for (const auto& m : belt->Movers())
        EXPECT_EQ(m->CurrentCargo(), nullptr);
    // It falls, lands on the check and is handed to a bottom container.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& m : belt->Movers())
                if ((cargo = m->CurrentCargo())) return true;
            return false;
        },
        200));
    EXPECT_EQ(CargoPhysics::CurrentCount, 0);  // its body went back
    EXPECT_EQ(cargo->cargoData.num, 1);
    EXPECT_EQ(cargo->cargoData.lv, 2);
    EXPECT_EQ(cargo->GetComponent<engine::SpriteRenderer>()->sprite(), cargo->OnBeltSprite.get());

    // It rides up the right column through the gated cell: one unit more, once.
    ASSERT_TRUE(RunUntil([&] { return cargo->cargoData.num == 2; }, 1000));
    EXPECT_TRUE(cargo->GateID.count(Gate("GT_Double")->Id));
    EXPECT_EQ(cargo->transform()->parent()->GetComponent<CargoContainerMover>() != nullptr, true);

    // On the top row an export takes it; two archers of level 2 come out.
    const auto before = Fighters(Korvo::E_Player::P1).size();
    ASSERT_TRUE(RunUntil([&] { return Fighters(Korvo::E_Player::P1).size() == before + 2; }, 1500));
    for (const auto& unit : Fighters(Korvo::E_Player::P1)) {
        EXPECT_EQ(unit->Config()->Key, "U_Archer");
    }
    EXPECT_FALSE(cargo->gameObject()->activeSelf());  // back in its pool
    for (const auto& port : belt->Exports()) {
        Step(100);
        EXPECT_TRUE(port->exportAnim->End);
    }
}

TEST_F(BeltSystemTest, GatesStackPerEntryAndApplyOncePerKindOfGate) {
    auto twoEntries =
        std::make_shared<cfg::GateConfig>(cfg::Json::parse(R"({"id": 9, "key": "GT_Test", "weight": 1,
        "gatePrefab": "Gates/Gate_AtkUp", "gateVFX": "VFX_Hit", "gateIcon": "Icons/Gate/atk_up",
        "stackProperty": [{"key": "A", "intVal": 6, "floatVal": 0.2}, {"key": "B", "intVal": 6, "floatVal": 0.3}],
        "num": 2, "triggers": ["TR_Gate_Burn"]})"));
    Cargo* cargo = System()->GetCargo();
    GearCargoSpawnEvent event;
    event.unitConfig = Row("U_Archer");
    cargo->Init(event, 2.0F, false);
    auto* cell = Cell(3);
    for (int pass = 0; pass < 2; ++pass)
        System()->OnPassGate(pass == 0 ? twoEntries : Gate("GT_Burn"), cell, cargo, nullptr);
    EXPECT_NEAR(cargo->cargoData.props[6], 0.5F, 1e-6F);
    EXPECT_EQ(cargo->cargoData.num, 3);
    ASSERT_EQ(cargo->cargoData.triggerConfigs.size(), 2u);
    EXPECT_EQ(cargo->cargoData.triggerConfigs[0]->Key, "TR_Gate_Burn");
    ASSERT_FALSE(effects.spawned.empty());
    EXPECT_EQ(effects.spawned.front().key, "VFX_Hit");
    EXPECT_EQ(effects.spawned.front().parentGuid, cargo->GUID());

    // Through the containers: two cells with the same kind of gate give it once.
    auto* belt = TheBelt();
    CargoContainerMover* container = belt->Movers()[0].Get();
    TransmissionBelt::BeltGrid* next = container->current->Next.Get();
    next->SetGateConfig(Gate("GT_Double"));
    next->Next->SetGateConfig(Gate("GT_Double"));
    Cargo* rider = System()->GetCargo();
    rider->Init(event, 2.0F, false);
    container->SetCurrentCargo(rider);
    ASSERT_TRUE(RunUntil([&] { return container->current.Get() == next->Next.Get(); }, 200));
    EXPECT_EQ(rider->cargoData.num, 2);

    // A released cargo made again starts afresh.
    System()->ReleaseCargo(rider);
    container->SetCurrentCargo(nullptr);
    Cargo* again = System()->GetCargo();
    again->Init(event, 2.0F, true);
    EXPECT_EQ(again->cargoData.num, 1);
    EXPECT_TRUE(again->GateID.empty());
    EXPECT_TRUE(again->cargoData.triggerConfigs.empty());
    for (float p : again->cargoData.props)
        EXPECT_EQ(p, 0.0F);
}

TEST_F(BeltSystemTest, AtMostFortyCargoAreOutAndAReleasedBodyMakesRoom) {
    for (int i = 0; i < 41; ++i)
        Fire(Vector3(0.0F, 1.0F, 0.0F));
    EXPECT_EQ(CargoPhysics::CurrentCount, 40);
    auto* parent = System()->_cargoPhysicsParent.Get();
    std::vector<CargoPhysics*> out = parent->GetComponentsInChildren<CargoPhysics>(false);
    ASSERT_EQ(out.size(), 40u);
    Cargo* freed = out.front()->GetCargo();
    System()->ReleasePhysics(out.front());
    EXPECT_EQ(CargoPhysics::CurrentCount, 39);
    EXPECT_FALSE(freed->gameObject()->activeSelf());  // its visual went with it
    Fire(Vector3(0.0F, 1.0F, 0.0F));
    EXPECT_EQ(CargoPhysics::CurrentCount, 40);

    // The conversion of a won level takes every cargo and leaves nothing out.
    Step(60);
    const auto taken = System()->GetAllCargoTransform();
    EXPECT_EQ(taken.size(), 40u);
    for (engine::Transform* t : taken)
        System()->ReleaseCargoCommon(t);
    System()->ClearAll();
    EXPECT_EQ(CargoPhysics::CurrentCount, 0);
    EXPECT_TRUE(parent->GetComponentsInChildren<CargoPhysics>(false).empty());
}

TEST_F(BeltSystemTest, ABoostMultipliesTheBaseSpeedNeverABoostedOne) {
    auto* belt = TheBelt();
    System()->SetDoubleSpeed(1.0F);
    EXPECT_TRUE(System()->IsSpeedUp());
    EXPECT_FLOAT_EQ(System()->beltSpeed, 4.0F);
    EXPECT_FLOAT_EQ(belt->Movers()[0]->Speed, 4.0F);
    EXPECT_TRUE(belt->BeltSpeedUpVFX->activeSelf());
    Step(50);  // one second of the thirty
    // A second boost ends the first: 2 + 2 × 1.5 = 5 (not 4 + 6), and the time starts over.
    System()->SetDoubleSpeed(1.5F);
    EXPECT_FLOAT_EQ(System()->beltSpeed, 5.0F);
    EXPECT_FLOAT_EQ(System()->SpeedUpTimeLeft(), System()->AdsSpeedUpTime);
    System()->SetDoubleSpeed(3.0F);
    EXPECT_FLOAT_EQ(System()->beltSpeed, 7.0F);  // 8 clamped
    Step(1499);
    EXPECT_TRUE(System()->IsSpeedUp());
    Step(2);
    EXPECT_FALSE(System()->IsSpeedUp());
    EXPECT_FLOAT_EQ(System()->beltSpeed, 2.0F);
    EXPECT_FLOAT_EQ(belt->Movers()[0]->Speed, 2.0F);
    EXPECT_FALSE(belt->BeltSpeedUpVFX->activeSelf());
}

}  // namespace
