#pragma once
// The game's skill and battle instructions. A skill script runs for its unit
// (stepped by the unit's script component); a trigger script runs for a trigger
// record, all at once. Most instructions act on the unit of the run: for a skill
// script the unit itself, for a trigger script the record's _triggerUnit. "Live"
// below means the unit's reference is valid and its health above 0 (available);
// "attackable" also that it is not Invincible. Every instruction completes at once
// unless its line says otherwise, and does nothing on a unit that fails its test.
//
//   SkillJump d,v,h         arc of height h at speed v to a random point d away, in
//                           the battle area; completes when it lands (or the unit goes)
//   Dash d,t                (skill) d toward the attack target (up for P1, down for
//                           others) over t seconds (at least 0.1); completes when the
//                           time is up or the unit has done damage
//   TimoShoot x,y           (skill) one thrown blade that first flies beside the unit
//   FrozenGear a,v,n        a projectile (template a, speed v) to a random unfrozen
//                           board, which takes n freeze layers on arrival; completes on
//                           arrival, at once without a board or a live unit
//   SpawnFx k,b,p           effect k at the unit: b 0 free, 1 on the unit at path p
//                           (bound to the trigger's buff), 2 following the unit
//   LauncherFire i          (attackable) fires weapon group i; faces the attack target
//   CreateWoGua             (trigger) the unit "WoGua" leaps from the record's gear
//   SummonUnitInGear id,s   (trigger) unit id at the record's gear for P1, its level the
//                           gear's, killed after s seconds of world time
//   CreateUnitInBulletPosition id,p   (trigger) unit id for side p at the bullet
//   CreateUnitInUnitPosition id       unit id at the unit, for the unit's side
//   MoveTargetToBulletPos v (trigger, attackable) pulls the unit toward the bullet
//   ChangeHp f,p            amount f + p % of maximum health: above 0 heals, else hurts
//   ChangeProperty id,v     (trigger) extra property id of the unit changes by v
//   ChangeBattleFlag f,a    adds flag f when a is 1, removes it otherwise
//   AddBuff k,n             (attackable) n stacks of buff k
//   AddAura a, RemoveAura a the aura row a (its key, or its id) on the unit
//   AddTrigger k            trigger row k joins the run's bullet's triggers
//   SetUnitAlpha a          the unit's opacity
//   PlayAnimation n         animation n once on the unit's model
//   GearPowerHighTime s     power gears are strengthened for at least s seconds
//   SetChooseRandom k       emits BonusSetChooseRandom with k
//
// Per-run state lives in the instruction's Storage or on the unit (the jump in its
// SkillData), never in the shared handler objects, so units of one type can run the
// same instruction at once. Completions that come later (an arrival, a hit) hold an
// InstructionTicket and change nothing once their instruction was left.

#include <memory>
#include <vector>

#include "game/core/triggers/TriggerInfo.h"
#include "script/IInstructionHandler.h"
#include "script/InstructionData.h"
#include "script/ScriptModule.h"
#include "game/script/BattleScriptSeams.h"

class UnitActor;

namespace Korvo::Script {

class SkillJump final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
    void Update(InstructionData<>& data, float dt) override;
};

class Dash final : public IInstructionHandler<UnitActor> {
public:
    void Start(InstructionData<UnitActor>& data) override;
    void Update(InstructionData<UnitActor>& data, float dt) override;
    // Takes the damage callback off the unit.
    void OnEnd(InstructionData<UnitActor>& data) override;
};

class TimoShoot final : public IInstructionHandler<UnitActor> {
public:
    void Start(InstructionData<UnitActor>& data) override;
};

class FrozenGear final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;

private:
    std::vector<ScriptBoard> boards_;  // candidates, filled and emptied within one Start
};

#define KORVO_BATTLE_INSTRUCTION(Name, Data)              \
    class Name final : public IInstructionHandler<Data> { \
    public:                                               \
        void Start(InstructionData<Data>& data) override; \
    };

KORVO_BATTLE_INSTRUCTION(SpawnFx, void)
KORVO_BATTLE_INSTRUCTION(LauncherFire, void)
KORVO_BATTLE_INSTRUCTION(CreateWoGua, TriggerInfo)
KORVO_BATTLE_INSTRUCTION(SummonUnitInGear, TriggerInfo)
KORVO_BATTLE_INSTRUCTION(CreateUnitInBulletPosition, TriggerInfo)
KORVO_BATTLE_INSTRUCTION(CreateUnitInUnitPosition, void)
KORVO_BATTLE_INSTRUCTION(MoveTargetToBulletPos, TriggerInfo)
KORVO_BATTLE_INSTRUCTION(ChangeHp, void)
KORVO_BATTLE_INSTRUCTION(ChangeProperty, TriggerInfo)
KORVO_BATTLE_INSTRUCTION(ChangeBattleFlag, void)
KORVO_BATTLE_INSTRUCTION(AddBuff, void)
KORVO_BATTLE_INSTRUCTION(AddAura, void)
KORVO_BATTLE_INSTRUCTION(RemoveAura, void)
KORVO_BATTLE_INSTRUCTION(AddTrigger, void)
KORVO_BATTLE_INSTRUCTION(SetUnitAlpha, void)
KORVO_BATTLE_INSTRUCTION(PlayAnimation, void)
KORVO_BATTLE_INSTRUCTION(GearPowerHighTime, void)
KORVO_BATTLE_INSTRUCTION(SetChooseRandom, void)

#undef KORVO_BATTLE_INSTRUCTION

// The module "Korvo.Script.Battle": the twenty-two instructions, in the order above.
std::shared_ptr<const ScriptModule> BattleScriptModule();

}  // namespace Korvo::Script
