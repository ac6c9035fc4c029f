/*
 * Turns battle events into queued trigger records. Each emit operation checks the actors it
 * depends on, fills a base record with references to them, and has Offer queue a copy for every
 * matching row that names a loaded script. Only after all the row lists of the event have been
 * offered does it ask the shared trigger system to drain the queue, so the order of the Offer
 * calls is the order of queueing.
 */
#include "game/core/triggers/TriggerInfo.h"

#include "engine/LogConsole.h"
#include "game/battle/Buff.h"
#include "game/battle/BuffCmpt.h"
#include "game/battle/BulletActor.h"
#include "game/battle/UnitActor.h"
#include "game/core/triggers/TriggerSystem.h"

namespace {

// Returns a reference, so actors without rows share one static empty list instead of a temporary.
// A null actor also ends up there, because dynamic_cast of null gives null.
const TriggerRows& RowsOf(const GameActor* actor) {
    static const TriggerRows none;
    const auto* carrier = dynamic_cast<const ITriggerCarrier*>(actor);
    return carrier ? carrier->TriggerList() : none;
}

// Whether Offer would look at any row of `rows` for `point`.
bool AnyAt(const TriggerRows& rows, cfg::E_TimePoint point) {
    for (const auto& row : rows)
        if (row && row->TimePoint == point) return true;
    return false;
}

UnitActor* BulletOwner(const GameActor* bullet) {
    const auto* b = dynamic_cast<const ITriggerBullet*>(bullet);
    return b ? b->TriggerOwnerUnit() : nullptr;
}

}  // namespace

void TriggerInfo::Offer(const TriggerRows& rows, cfg::E_TimePoint point, const TriggerInfo& base) {
    TriggerSystem& system = TriggerSystem::Instance();
    ITriggerScripts* scripts = system.Scripts();
    for (const auto& row : rows) {
        if (!row || row->TimePoint != point) continue;
        // Checked only for rows of the right time point. Without a script engine every such row is
        // logged and skipped, and the loop goes on to the next one.
        if (!scripts || !scripts->HasScript(row->Script)) {
            engine::Debug::LogError("trigger \"" + row->Key + "\" names no loaded script \"" + row->Script +
                                    "\"");
            continue;
        }
        // A fresh copy per row keeps base unchanged, so the caller can offer the same base to a
        // second list. Two matching owner rows and one matching bullet row give three records.
        TriggerInfo info = base;
        info._trigger = row;
        info._config = row->Script;
        info._timePoint = point;
        system.Enqueue(info);
    }
}

// Sets owner even when the result is false, so callers may use it only after a true result.
bool TriggerInfo::OwnerAlive(Buff* buff, UnitActor*& owner) {
    owner = buff ? buff->OwnerUnit() : nullptr;
    return UnitActor::IsAlive(owner);
}

void TriggerInfo::EmitUnitLaunchBullet(GameActor* bullet) {
    if (!Actor::IsValid(bullet)) return;
    UnitActor* owner = BulletOwner(bullet);
    // Without a living owner the bullet's own rows are not offered either.
    if (!UnitActor::IsAlive(owner)) return;
    TriggerInfo base;
    base._bullet = ActorGuid<GameActor>(bullet);
    base._triggerUnit = ActorGuid<UnitActor>(owner);
    Offer(owner->triggers, cfg::E_TimePoint::CreateBullet, base);
    Offer(RowsOf(bullet), cfg::E_TimePoint::CreateBullet, base);
    TriggerSystem::Instance().Emit();
}

void TriggerInfo::EmitAfterBulletDamage(GameActor* bullet, UnitActor* target) {
    if (!Actor::IsValid(bullet) || !UnitActor::IsAlive(target)) return;
    // Every hit comes here, and most units and bullets have no row for it: the record is
    // made only for rows that will see it (the queue is drained either way).
    constexpr cfg::E_TimePoint point = cfg::E_TimePoint::AfterBulletDamage;
    const TriggerRows& bulletRows = RowsOf(bullet);
    if (AnyAt(target->triggers, point) || AnyAt(bulletRows, point)) {
        TriggerInfo base;
        base._bullet = ActorGuid<GameActor>(bullet);
        // The firing unit is optional here, unlike at launch: with no owner the reference has id 0
        // and reads as invalid, and the target's and bullet's rows are still offered.
        base._speller = ActorGuid<UnitActor>(BulletOwner(bullet));
        base._target = ActorGuid<UnitActor>(target);
        base._triggerUnit = base._target;
        Offer(target->triggers, point, base);
        Offer(bulletRows, point, base);
    }
    TriggerSystem::Instance().Emit();
}

void TriggerInfo::EmitBeforeBulletDestroy(GameActor* bullet) {
    if (!Actor::IsValid(bullet)) return;
    TriggerInfo base;
    // The reference takes the bullet's id as it is now, so this has to run while the bullet is
    // still mapped in the world.
    base._bullet = ActorGuid<GameActor>(bullet);
    Offer(RowsOf(bullet), cfg::E_TimePoint::BulletDestroy, base);
    TriggerSystem::Instance().Emit();
}

void TriggerInfo::EmitAfterUnitCreate(UnitActor* unit) {
    if (!Actor::IsValid(unit)) return;
    TriggerInfo base;
    base._triggerUnit = ActorGuid<UnitActor>(unit);
    Offer(unit->triggers, cfg::E_TimePoint::CreateUnit, base);
    TriggerSystem::Instance().Emit();
}

void TriggerInfo::EmitBeforeUnitDestroy(UnitActor* unit) {
    // Tests IsValid and not IsAlive, the check used for damage targets, because this event is
    // about a unit's death.
    if (!Actor::IsValid(unit)) return;
    TriggerInfo base;
    base._triggerUnit = ActorGuid<UnitActor>(unit);
    Offer(unit->triggers, cfg::E_TimePoint::UnitDeath, base);
    TriggerSystem::Instance().Emit();
}

// Expects a non-null buff, and a non-null owner when ownerRows is set; the callers get both from
// OwnerAlive. A buff without a config adds no rows, but the queue is still drained.
void TriggerInfo::OfferBuff(Buff* buff, cfg::E_TimePoint point, const TriggerInfo& base, UnitActor* owner,
                            bool ownerRows) {
    if (ownerRows) Offer(owner->triggers, point, base);
    if (buff->Config()) Offer(buff->Config()->Triggers_Ref(), point, base);
    TriggerSystem::Instance().Emit();
}

void TriggerInfo::EmitBuffOnCreate(Buff* buff) {
    UnitActor* owner = nullptr;
    if (!OwnerAlive(buff, owner)) return;
    TriggerInfo base;
    base._triggerUnit = ActorGuid<UnitActor>(owner);
    // The buff is held as a plain pointer, with no validity check like that of the actor
    // references. Both stack counts stay 0 for events that are not a stack change.
    base._buffInfo = ::BuffInfo{buff, 0, 0};
    OfferBuff(buff, cfg::E_TimePoint::BuffOnCreate, base, owner, true);
}

void TriggerInfo::EmitBuffStackChange(Buff* buff, int32_t prevStack, int32_t curStack) {
    UnitActor* owner = nullptr;
    if (!OwnerAlive(buff, owner)) return;
    TriggerInfo base;
    base._triggerUnit = ActorGuid<UnitActor>(owner);
    base._buffInfo = ::BuffInfo::CreateStackChange(buff, prevStack, curStack);
    OfferBuff(buff, cfg::E_TimePoint::BuffStackChange, base, owner, true);
}

void TriggerInfo::EmitBuffInterval(Buff* buff) {
    UnitActor* owner = nullptr;
    if (!OwnerAlive(buff, owner)) return;
    TriggerInfo base;
    base._triggerUnit = ActorGuid<UnitActor>(owner);
    base._buffInfo = ::BuffInfo{buff, 0, 0};
    // The owner's rows are left out of the tick, yet the owner must still be alive for the buff's
    // rows to be offered.
    OfferBuff(buff, cfg::E_TimePoint::BuffInterval, base, owner, false);
}

void TriggerInfo::EmitBuffOnDestroy(Buff* buff) {
    UnitActor* owner = nullptr;
    if (!OwnerAlive(buff, owner)) return;
    TriggerInfo base;
    base._triggerUnit = ActorGuid<UnitActor>(owner);
    base._buffInfo = ::BuffInfo{buff, 0, 0};
    OfferBuff(buff, cfg::E_TimePoint::BuffDestroy, base, owner, true);
}

void TriggerInfo::EmitGearDrivenAction(GameActor* driven) {
    if (!Actor::IsValid(driven)) return;
    TriggerInfo base;
    base._gearDriven = ActorGuid<GameActor>(driven);
    Offer(RowsOf(driven), cfg::E_TimePoint::GearAction, base);
    TriggerSystem::Instance().Emit();
}

ActorGuid<BulletActor> TriggerInfo::GetScriptBullet() {
    // The bullet's own id is kept, so a bullet released since reads as invalid.
    return _bullet.As<BulletActor>();
}
