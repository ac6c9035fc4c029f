#pragma once
// IBattleEffects: what battle code asks of the battle effect system: spawn an
// effect by its key (a row of the effect table) and recycle one. The effect system
// installs itself with SetCurrent while it lives; without one, nothing is shown
// and spawns return an empty handle.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Buff;

struct EffectSpawnArgs {
    std::string key;
    engine::Vector3 position;
    uint64_t parentGuid = 0;  // actor to follow, 0 for none
    float scale = 1.0F;
    bool autoRecycle = false;
    float lifeTime = -1.0F;  // seconds; -1 stays until recycled
    Buff* buff = nullptr;    // the buff the effect is bound to, if any
};

class IBattleEffects {
public:
    virtual ~IBattleEffects() = default;
    virtual engine::Ref<engine::GameObject> Spawn(const EffectSpawnArgs& args) = 0;
    virtual void Recycle(const engine::Ref<engine::GameObject>& effect) = 0;

    static IBattleEffects* Current() { return current_; }
    static void SetCurrent(IBattleEffects* effects) { current_ = effects; }

private:
    static inline IBattleEffects* current_ = nullptr;
};
