#pragma once
// Thrown blades: a unit's skill throws blades that fly out to a point beside the
// thrower (TimoStart), then each claim a different enemy (the set of claimed
// enemies is shared by every blade in its first phase), aim at it for 0.02 s
// (TimoHold) and dash into it (BulletMoveUnitTargetFsm2, which marks it). After
// the dash the blade goes on with the movement queued at launch.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "framework/foundation/motion/SimpleTween.h"
#include "game/battle/BulletMovement.h"
#include "game/core/actor/ActorGuid.h"
#include "lang/HashSet.h"
#include "library/IOnRelease.h"

class UnitActor;

class TimoStart final : public BulletFsm {
public:
    // The launch of a throw: emitter configuration and bullet row.
    static constexpr const char* kEmitter = "EC_Line_NoCollider";
    static constexpr int32_t kBulletId = 11;
    static constexpr float kSearchRadius = 100.0F;

    // The tween from `start` to `mid` over |start − mid| × 0.5 seconds.
    void Init(const engine::Vector3& start, const engine::Vector3& mid);
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;
    void OnDestroy(BulletMgr* mgr) override;

    // Blades in their first phase; setting 0 empties the claimed set.
    static int32_t ActiveCount() { return _activeCount; }
    static void SetActiveCount(int32_t value);
    static const lang::HashSet<uint64_t>& Targets() { return _targets; }

    // Throws one blade from a unit: to thrower + (arg0 × its facing scale's x, arg1, 0).
    // False when the configuration or the bullet row is missing.
    static bool Throw(UnitActor* thrower, float arg0, float arg1);

    KorvoCommon::SimpleTween<engine::Vector3> _tween;

private:
    // A usable enemy within reach, not claimed when one such is left.
    static UnitActor* PickTarget(const BulletActor* bullet);

    static inline lang::HashSet<uint64_t> _targets{};
    static inline int32_t _activeCount = 0;
    bool started_ = false;
};

class TimoHold final : public BulletFsm, public Korvo::IOnRelease {
public:
    void Init(UnitActor* actor, float duration);
    bool Update(BulletMgr* mgr, float deltaTime) override;
    void OnRelease() override { _target = ActorGuid<UnitActor>(); }

    float _time = 0.0F;
    float _duration = 0.0F;
    ActorGuid<UnitActor> _target;
};
