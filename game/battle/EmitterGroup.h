#pragma once
// EmitterGroup: one weapon of a unit: a pooled scene object under one of the
// unit's weapon slots, holding one emitter per entry of its emitter-group row,
// all aimed at one target. Its clock runs at the owner's attack speed
// (ATK_SPE). A Fire call starts one timed volley of every emitter; the group is
// firing until every emitter has stopped.
//
// UnitCmpt_EmitterGroup (UnitCmpt_EmitterGroup.h) owns a unit's groups.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "game/battle/Emitter.h"
#include "game/core/actor/ActorGuid.h"

class UnitActor;

class EmitterGroup final : public engine::MonoBehaviour {
public:
    EmitterGroup() = default;
    EmitterGroup(const EmitterGroup& other) : engine::MonoBehaviour(other) {}

    // Takes one emitter from the pool per row entry (configuration by name, the
    // entry's bullet row); StartCD = the owner row's AtkDelay. An entry whose
    // configuration or bullet row is missing is skipped with a logged error.
    void InitEmitterGroup(UnitActor* owner, std::shared_ptr<const cfg::EmitterGroupConfig> groupConfig,
                          int32_t wpnId);
    // Returns every emitter to its pool and forgets owner and target.
    void Clear();

    // True starts a volley of every emitter (the first shot waits StartCD); false stops them.
    void SetFiring(bool value);
    bool Firing() const { return _firing; }
    // Restarts the volley, at `target` when one is given (else at the previous target and point).
    void Fire(UnitActor* target);
    // An instant volley of every emitter at `target` (when given); timed firing is not touched.
    void FireOneShot(UnitActor* target, const EmitterBase::FireParam& fireParam);
    // The battle's step: updates the emitters with delta × the owner's ATK_SPE while firing.
    void OnUpdate(float delta);

    // Steps the battle does not drive (the board and charge modes): charge up to
    // 1 and fire there; charge up, then spend charge while firing; add charge;
    // keep or re-search the target; an instant volley with no extras.
    void ChargeUpdate(float delta);
    void ChargeCostUpdate(float delta);
    void AddCharge(float delta) { _charge = std::min(1.0F, _charge + delta); }
    void UpdateTarget();
    void FireAllOneShot() { FireOneShot(nullptr, EmitterBase::FireParam{}); }

    // The target of a shot for a unit (see EmitterGroup.cpp); `mode` None uses the row's.
    static UnitActor* FindBulletTarget(UnitActor* unit, UnitActor* currentTarget,
                                       const EmitterConfig* emitterConfig,
                                       const cfg::EmitterGroupConfig& groupConfig,
                                       cfg::E_SearchTargetMode mode);

    const std::shared_ptr<const cfg::EmitterGroupConfig>& Config() const { return config; }
    UnitActor* Owner() const { return _owner; }
    const std::vector<Emitter*>& ActiveEmitters() const { return activeEmitters; }
    float Charge() const { return _charge; }
    float StartCD = 0.0F;
    UnitActor* TargetUnit() const { return targetUnit.Actor(); }
    const ActorGuid<UnitActor>& TargetRef() const { return targetUnit; }
    const engine::Vector2& TargetPoint() const { return targetPoint; }
    int32_t WeaponId() const { return _weaponId; }

private:
    // Faces the target: the group's up axis points at it; the target point is its position.
    void OnFire(UnitActor* target);
    bool AnyRunning() const;
    float AttackSpeed() const;

    std::shared_ptr<const cfg::EmitterGroupConfig> config;
    UnitActor* _owner = nullptr;
    std::vector<Emitter*> activeEmitters;
    ActorGuid<UnitActor> targetUnit;
    engine::Vector2 targetPoint;
    float _charge = 0.0F;
    bool _firing = false;
    float chargeSpeed = 0.0F;
    float costSpeed = -1.0F;
    int32_t _weaponId = -1;
};
