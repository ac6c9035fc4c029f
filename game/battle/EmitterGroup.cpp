/*
 * Turns one weapon row into pooled emitters that aim and fire together. InitEmitterGroup takes the
 * emitters and sets the delay and charge rates, and Clear gives them back to the same pool. In
 * between, timed volleys start through SetFiring, and OnUpdate, ChargeUpdate and ChargeCostUpdate
 * are alternative steps that advance the same emitters under one firing flag. Aim goes through
 * OnFire, whether the target comes from a caller or from UpdateTarget. FindBulletTarget is static
 * and works from its arguments, leaving the state of every group alone.
 */
#include "game/battle/EmitterGroup.h"

#include <cmath>
#include <string>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"

namespace {

constexpr const char* kEmitterPool = "Emitter";

// Rotates a transform about z so that its up axis points along (x, y).
void PointUp(engine::Transform* t, float x, float y) {
    // A direction shorter than about 1e-6 has no usable angle, so the old rotation stays.
    if (x * x + y * y <= 1e-12F) return;
    // Turning up (0, 1) by an angle a gives (-sin a, cos a), hence atan2(-x, y): for (1, 0) it is
    // -90 degrees, which lays up along +x.
    t->SetRotation(engine::Quaternion::Euler(0.0F, 0.0F, std::atan2(-x, y) * engine::Mathf::Rad2Deg));
}

}  // namespace

void EmitterGroup::InitEmitterGroup(UnitActor* owner,
                                    std::shared_ptr<const cfg::EmitterGroupConfig> groupConfig,
                                    int32_t wpnId) {
    _owner = owner;
    config = std::move(groupConfig);
    StartCD = owner && owner->Config() ? owner->Config()->AtkDelay : 0.0F;
    activeEmitters.clear();
    if (config) {
        for (const auto& entry : config->Emitters) {
            const EmitterConfig* emitterConfig = EmitterConfig::Get(entry.EmitterId);
            auto bullet = entry.Bullet_Ref();
            if (!emitterConfig || !bullet) {
                engine::Debug::LogError("Emitter group \"" + config->Key + "\": " +
                                        (!emitterConfig
                                             ? "no emitter configuration \"" + entry.EmitterId + "\""
                                             : "no bullet row \"" + entry.Bullet + "\""));
                continue;
            }
            Emitter* emitter = BattlePools::Take<Emitter>(kEmitterPool);
            emitter->transform()->SetParent(transform(), false);
            activeEmitters.push_back(emitter);
            emitter->InitEmitter(this, emitterConfig, std::move(bullet));
        }
    }
    // Charge is the time to fill from 0 to 1: a value of 4 gives 0.25 per unit of delta. At 0 the
    // rate is 0 and only AddCharge refills. The charge itself starts full, so the first charge
    // step can fire.
    chargeSpeed = config && config->Charge != 0.0F ? 1.0F / config->Charge : 0.0F;
    _charge = 1.0F;
    // Cost is how long a full charge lasts. Without a positive Cost the rate is -1, so the
    // subtraction in ChargeCostUpdate adds charge and firing does not end for lack of it.
    costSpeed = config && config->Cost > 0.0F ? 1.0F / config->Cost : -1.0F;
    _weaponId = wpnId;
}

void EmitterGroup::Clear() {
    for (Emitter* emitter : activeEmitters) {
        emitter->Clear();
        BattlePools::GiveBack(kEmitterPool, emitter);
    }
    // Emptying the list also ends any by-index loop over it that is still on the stack, because
    // those loops read size() again before each step.
    activeEmitters.clear();
    _owner = nullptr;
    targetUnit = ActorGuid<UnitActor>();
    _charge = 0.0F;
    _firing = false;
}

// Setting the current value again does nothing, so a running volley is not restarted from here.
// The flag changes before GroupStartsFiring is called, so Firing() already answers true during
// that call.
void EmitterGroup::SetFiring(bool value) {
    if (value == _firing) return;
    _firing = value;
    if (value && _owner && _owner->weapons) _owner->weapons->GroupStartsFiring();
    for (Emitter* emitter : activeEmitters) {
        if (value) {
            emitter->Fire();
            emitter->SetFireTime(StartCD);
        } else {
            emitter->Stop();
        }
    }
}

// Needs a non-null target. The point is a copy, so it keeps the last aimed position after the
// target moves or is gone.
void EmitterGroup::OnFire(UnitActor* target) {
    const engine::Vector3 at = target->transform()->position();
    const engine::Vector3 from = transform()->position();
    PointUp(transform(), at.x - from.x, at.y - from.y);
    targetPoint = engine::Vector2(at.x, at.y);
}

void EmitterGroup::Fire(UnitActor* target) {
    // The stop is needed because SetFiring(true) returns early on a group that is already firing.
    // Aiming comes before the start so that the new volley begins with the new target.
    SetFiring(false);
    if (target) {
        targetUnit = ActorGuid<UnitActor>(target);
        OnFire(target);
    }
    SetFiring(true);
}

void EmitterGroup::FireOneShot(UnitActor* target, const EmitterBase::FireParam& fireParam) {
    if (target) {
        targetUnit = ActorGuid<UnitActor>(target);
        OnFire(target);
    }
    for (std::size_t i = 0; i < activeEmitters.size(); ++i)
        activeEmitters[i]->FireOneShot(fireParam);
}

float EmitterGroup::AttackSpeed() const {
    return _owner ? _owner->Get(cfg::E_PropertyType::ATK_SPE) : 1.0F;
}

bool EmitterGroup::AnyRunning() const {
    for (const Emitter* emitter : activeEmitters)
        if (emitter->Running()) return true;
    return false;
}

void EmitterGroup::OnUpdate(float delta) {
    if (!_firing) return;
    const float scaled = delta * AttackSpeed();
    // By index: a launch may clear the group (its owner died of a trigger).
    for (std::size_t i = 0; i < activeEmitters.size(); ++i)
        activeEmitters[i]->OnUpdate(scaled);
    // Nothing is left to stop, so the flag is cleared directly. A group emptied by Clear during
    // the loop ends here too, as no emitters means none running.
    if (!AnyRunning()) _firing = false;
}

// Alternates between filling and firing. The step that reaches 1 only starts the volley; the
// emitters advance from the next call on. Filling uses plain delta, while the volley runs at
// attack speed, and the charge drops to 0 only once every emitter has stopped.
void EmitterGroup::ChargeUpdate(float delta) {
    if (!_firing) {
        _charge = std::min(1.0F, _charge + chargeSpeed * delta);
        if (_charge >= 1.0F) SetFiring(true);
        return;
    }
    const float scaled = delta * AttackSpeed();
    for (std::size_t i = 0; i < activeEmitters.size(); ++i)
        activeEmitters[i]->OnUpdate(scaled);
    if (!AnyRunning()) {
        _firing = false;
        _charge = 0.0F;
    }
}

// Here the charge, not the emitters, decides when firing ends: with a Cost of 2, a full charge
// drains at 0.5 per unit of delta and lasts 2. The step that empties it stops the emitters without
// advancing them.
void EmitterGroup::ChargeCostUpdate(float delta) {
    if (!_firing) {
        _charge = std::min(1.0F, _charge + chargeSpeed * delta);
        if (_charge >= 1.0F) SetFiring(true);
        return;
    }
    _charge -= costSpeed * delta;
    if (_charge <= 0.0F) {
        _charge = 0.0F;
        SetFiring(false);
        return;
    }
    const float scaled = delta * AttackSpeed();
    for (std::size_t i = 0; i < activeEmitters.size(); ++i)
        activeEmitters[i]->OnUpdate(scaled);
}

// Holds on to a living target in range and re-aims at it on each call, searching only when it is
// lost. If the search finds nobody, the old reference and point stay as they were.
void EmitterGroup::UpdateTarget() {
    if (!_owner || !config) return;
    UnitActor* current = targetUnit.Actor();
    if (UnitActor::IsAlive(current) &&
        BattleUtil::ActorInRange(_owner->transform()->position(), current, _owner->attackRange())) {
        OnFire(current);
        return;
    }
    const UnitList& enemies = BattleUtil::GetEnemyUnits(_owner);
    const float range = _owner->attackRange();
    UnitActor* found = nullptr;
    switch (config->SearchMode) {
        case cfg::E_SearchTargetMode::NearestBase:
            found = BattleUtil::FindNearestBaseEnemy(range, enemies, config->AllowTargetTag);
            break;
        case cfg::E_SearchTargetMode::Nearest:
            found = BattleUtil::FindNearestEnemy(_owner->transform()->position(), range, enemies,
                                                 config->AllowTargetTag);
            break;
        default:
            found = BattleUtil::FindRandomEnemy(_owner->transform()->position(), range, enemies,
                                                config->AllowTargetTag, nullptr);
            break;
    }
    if (found) {
        targetUnit = ActorGuid<UnitActor>(found);
        OnFire(found);
    }
}

// Picks by camp first, then by mode. For the enemy camp, the two nearest modes keep a current
// target that can be attacked and search only otherwise, while Random draws anew on each call. A
// mode still None after the row's fallback yields null there.
UnitActor* EmitterGroup::FindBulletTarget(UnitActor* unit, UnitActor* currentTarget,
                                          const EmitterConfig* emitterConfig,
                                          const cfg::EmitterGroupConfig& groupConfig,
                                          cfg::E_SearchTargetMode mode) {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    if (!unit || !units) return nullptr;
    if (mode == cfg::E_SearchTargetMode::None) mode = groupConfig.SearchMode;
    const float range = unit->attackRange();
    const cfg::E_TagType allow = groupConfig.AllowTargetTag;
    const engine::Vector3 from = unit->transform()->position();
    const cfg::E_CampType camp = emitterConfig ? emitterConfig->campType : cfg::E_CampType::EnemyCamp;
    if (camp == cfg::E_CampType::SelfCamp) {
        // The unit is in its own player's list, so it is excluded by GUID to keep it from choosing
        // itself. Every mode but Random means nearest here.
        static UnitExclude self;
        self.assign(1, unit->GUID());
        const UnitList& own = units->GetAllUnitsByPlayer(unit->Player());
        UnitActor* found = mode == cfg::E_SearchTargetMode::Random
                               ? BattleUtil::FindRandomEnemy(from, range, own, allow, &self)
                               : BattleUtil::FindNearestEnemy(from, range, own, allow, &self);
        self.clear();
        return found;
    }
    if (camp != cfg::E_CampType::EnemyCamp) return nullptr;
    const Korvo::E_Player other =
        unit->Player() == Korvo::E_Player::P1 ? Korvo::E_Player::P2 : Korvo::E_Player::P1;
    const UnitList& enemies = units->GetAllUnitsByPlayer(other);
    switch (mode) {
        case cfg::E_SearchTargetMode::NearestBase:
            return GameUtils::CanBeAttack(currentTarget)
                       ? currentTarget
                       : BattleUtil::FindNearestBaseEnemy(range, enemies, allow);
        case cfg::E_SearchTargetMode::Random:
            return BattleUtil::FindRandomEnemy(from, range, enemies, allow, nullptr);
        case cfg::E_SearchTargetMode::Nearest:
            return GameUtils::CanBeAttack(currentTarget)
                       ? currentTarget
                       : BattleUtil::FindNearestEnemy(from, range, enemies, allow);
        default:
            return nullptr;
    }
}
