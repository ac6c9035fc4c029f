#pragma once
// IBattleEffects: what battle code asks of the battle effect system: spawn an
// effect by its key (a row of the effect table) and recycle one. The effect system
// (BattleSys_VFX) installs itself with SetCurrent while it lives; without one,
// nothing is shown and spawns return an empty handle.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Buff;

// Effect kinds; each has a cap on its live effects.
enum class E_VFXType : int32_t {
    None = 0,
    HitFx = 1,
    BeHitFx = 2,
    BirthFx = 3,
    DeathFx = 4,
    FireFx = 5,
    ExplosionFx = 6,
    Count = 7,
};

struct EffectSpawnArgs {
    std::string key;
    engine::Vector3 position;       // world position of a free effect
    engine::Vector3 euler;          // world rotation in degrees
    uint64_t parentGuid = 0;        // the actor it is attached to, 0 for a free effect
    uint64_t followGuid = 0;        // the actor a free effect follows, 0 for none
    std::string bindingPath;        // child path under the parent to attach to
    engine::Vector3 localPosition;  // placement of an attached effect
    float scale = 1.0F;             // 0 or less: the row's scale
    bool autoRecycle = false;
    float lifeTime = -1.0F;  // seconds; -1 stays until recycled; other values <= 0: the row's duration
    E_VFXType vfxType = E_VFXType::None;
    Buff* buff = nullptr;  // the buff the effect is bound to, if any
};
using VFXSpawnArgs = EffectSpawnArgs;

class IBattleEffects {
public:
    virtual ~IBattleEffects() = default;
    // The effect when it could be placed at once; an effect whose template is
    // still loading is placed when it arrives and the result is empty.
    virtual engine::Ref<engine::GameObject> Spawn(const EffectSpawnArgs& args) = 0;
    virtual void Recycle(const engine::Ref<engine::GameObject>& effect) = 0;

    static IBattleEffects* Current() { return current_; }
    static void SetCurrent(IBattleEffects* effects) { current_ = effects; }

    // A free effect recycled after `lifeTime` (<= 0: the row's duration), through
    // the current system; nothing for an empty key or without a system.
    static void SpawnRecycled(const std::string& key, const engine::Vector3& position, float lifeTime,
                              const engine::Vector3& euler = engine::Vector3::zero, float scale = 1.0F,
                              E_VFXType kind = E_VFXType::None) {
        if (key.empty() || !current_) return;
        EffectSpawnArgs args;
        args.key = key;
        args.position = position;
        args.euler = euler;
        args.scale = scale;
        args.autoRecycle = true;
        args.lifeTime = lifeTime;
        args.vfxType = kind;
        current_->Spawn(args);
    }

private:
    static inline IBattleEffects* current_ = nullptr;
};
