#pragma once
// TriggerInfo: one firing of one trigger row: the moment, the row, the script it
// names, and the actors involved (checked references). The static Emit...
// operations are the battle's entry points: each collects the matching rows of
// the objects involved, queues one record per row and lets the trigger system
// drain the queue.
//
// Bullets and driven gears take part through ITriggerCarrier (their trigger rows)
// and, for bullets, ITriggerBullet (their owner unit).
//
// The record is the data object of trigger scripts: its variables come from the
// one variable system of trigger records, and it stands for its _triggerUnit and
// its _bullet (GameScriptActors). Runners copy it in (ScriptDataByValue).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Level.h"
#include "framework/runtime/GameActor.h"
#include "game/core/actor/ActorGuid.h"
#include "script/NormalVarSystem.h"
#include "script/ScriptDataByValue.h"
#include "game/script/GameScriptActors.h"

class UnitActor;
class Buff;

using TriggerRows = std::vector<std::shared_ptr<const cfg::TriggerConfig>>;

// An actor that carries trigger rows of its own (a bullet, a driven gear).
class ITriggerCarrier {
public:
    virtual ~ITriggerCarrier() = default;
    virtual const TriggerRows& TriggerList() const = 0;
};

// A bullet as the triggers see it: its rows and the unit that fired it.
class ITriggerBullet : public ITriggerCarrier {
public:
    virtual UnitActor* TriggerOwnerUnit() const = 0;
};

// A buff and its stack change.
struct BuffInfo {
    Buff* buff = nullptr;
    int32_t prevStack = 0;
    int32_t curStack = 0;
    static BuffInfo CreateStackChange(Buff* buff, int32_t prevStack, int32_t curStack) {
        return BuffInfo{buff, prevStack, curStack};
    }
};

class TriggerInfo : public Korvo::Script::ISimpleVar<TriggerInfo>, public Korvo::Script::GameScriptActors {
public:
    cfg::E_TimePoint TimePoint() const { return _timePoint; }
    // The key of the script the row names (checked to be loaded when the record was built).
    const std::string& Config() const { return _config; }
    const std::shared_ptr<const cfg::TriggerConfig>& Trigger() const { return _trigger; }
    const ActorGuid<UnitActor>& TriggerUnit() const { return _triggerUnit; }
    const ActorGuid<UnitActor>& SpellUnit() const { return _speller; }
    const ActorGuid<UnitActor>& AttackUnit() const { return _speller; }
    const ActorGuid<UnitActor>& AttackedUnit() const { return _target; }
    const ActorGuid<UnitActor>& TargetUnit() const { return _target; }
    const ActorGuid<GameActor>& Bullet() const { return _bullet; }
    const ::BuffInfo& BuffInfo() const { return _buffInfo; }
    const ActorGuid<GameActor>& GearDriven() const { return _gearDriven; }

    // ---- emit operations (see the trigger table of each) ----

    // A bullet was launched: its owner's rows, then the bullet's (CreateBullet).
    static void EmitUnitLaunchBullet(GameActor* bullet);
    // A bullet damaged a unit: the target's rows, then the bullet's (AfterBulletDamage).
    static void EmitAfterBulletDamage(GameActor* bullet, UnitActor* target);
    // A bullet is about to be destroyed: the bullet's rows (BulletDestroy).
    static void EmitBeforeBulletDestroy(GameActor* bullet);
    // A unit was spawned: its rows (CreateUnit).
    static void EmitAfterUnitCreate(UnitActor* unit);
    // A unit is about to be destroyed: its rows (UnitDeath).
    static void EmitBeforeUnitDestroy(UnitActor* unit);
    // A buff was created, changed stack, ticked, or is being removed. The owner's
    // rows, then the buff's (the interval tick offers the buff's rows only).
    static void EmitBuffOnCreate(Buff* buff);
    static void EmitBuffStackChange(Buff* buff, int32_t prevStack, int32_t curStack);
    static void EmitBuffInterval(Buff* buff);
    static void EmitBuffOnDestroy(Buff* buff);
    // A driven gear acted: the gear's rows (GearAction).
    static void EmitGearDrivenAction(GameActor* driven);

    // ---- GameScriptActors ----
    ActorGuid<UnitActor> GetScriptUnit() override { return _triggerUnit; }
    // The bullet while it is one (an empty reference for a record without a bullet).
    ActorGuid<BulletActor> GetScriptBullet() override;

private:
    friend class TriggerSystem;
    // Queues one record per row of `rows` whose time point is `point`, filled from `base`.
    static void Offer(const TriggerRows& rows, cfg::E_TimePoint point, const TriggerInfo& base);
    static bool OwnerAlive(Buff* buff, UnitActor*& owner);
    // The owner's rows (when ownerRows), then the buff row's; then the drain.
    static void OfferBuff(Buff* buff, cfg::E_TimePoint point, const TriggerInfo& base, UnitActor* owner,
                          bool ownerRows);

    cfg::E_TimePoint _timePoint = cfg::E_TimePoint::None;
    std::string _config;
    std::shared_ptr<const cfg::TriggerConfig> _trigger;
    ActorGuid<UnitActor> _triggerUnit;
    ActorGuid<UnitActor> _speller;
    ActorGuid<UnitActor> _target;
    ActorGuid<GameActor> _bullet;
    ::BuffInfo _buffInfo;
    ActorGuid<GameActor> _gearDriven;
};

template <>
inline constexpr bool Korvo::Script::ScriptDataByValue<TriggerInfo> = true;
