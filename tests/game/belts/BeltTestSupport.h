#pragma once
// The belt tests' fixture: the battle fixture's gear mode (the gameplay mode with its battle
// systems and the conveyor belt of the shipped content), with helpers that reach the belt,
// announce a gear's cargo and run frames until something holds.

#include <functional>
#include <memory>

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/Belt.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/Cargo.h"
#include "game/belts/CargoContainerMover.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/Phase.h"
#include "game/core/PhaseSystem.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace belttest {

// A bare phase of a type (the loop's own phases are not the business of these tests); it
// announces itself as the loop's phases do.
class BarePhase : public Phase {
public:
    explicit BarePhase(E_Phase type) : type_(type) {}
    E_Phase PhaseType() const override { return type_; }
    void Start() override {
        const PhaseSystem* phases = GameSys_GearMainLoop::Instance()->Phases();
        KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, phases->PrevPhaseType(), type_);
    }

private:
    E_Phase type_;
};

class BeltTest : public battletest::BattleTest {
protected:
    static BattleSys_ConveyBelt* System() { return BattleSys_ConveyBelt::Instance(); }
    static TransmissionBelt::Belt* TheBelt() { return System() ? System()->GetBelt() : nullptr; }
    static TransmissionBelt::BeltGrid* Cell(int index) {
        return TheBelt()->Grids()[static_cast<std::size_t>(index)].Get();
    }
    static std::shared_ptr<const cfg::GateConfig> Gate(const std::string& key) {
        return cfg::Tables::Instance().TblGate().GetByKey(key);
    }
    // Enters a phase of the gear loop (a bare one when the loop has none of the type).
    static void Phase(E_Phase phase) {
        PhaseSystem* phases = GameSys_GearMainLoop::Instance()->Phases();
        if (!phases->GetPhaseFromPool(phase)) phases->AddPhase(std::make_unique<BarePhase>(phase));
        phases->ChangePhase(phase);
    }
    // What a firing gear announces.
    static void Fire(const engine::Vector3& at, const std::string& unit = "U_Archer", int32_t lv = 1) {
        GearCargoSpawnEvent event;
        event.pos = at;
        event.unitConfig = Row(unit);
        event.lv = lv;
        KorvoEventSystem::Emit(E_CustomEvent::GearSpawnEvent, event);
    }
    // Frames of 0.02 s until `done` holds (false when it never did within `frames`).
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

}  // namespace belttest
