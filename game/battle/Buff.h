#pragma once
// Buff: a timed or permanent, stackable modifier on one unit. Each stack adds the
// row's per-stack amounts to the extra values of property entries; a buff can
// show bound effects and fires triggers when created, when its stack changes,
// at its interval and when removed. Buffs come from one shared pool (at most
// 100 idle) and belong to their unit's BuffCmpt while in use.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "library/IOnRelease.h"

class BuffCmpt;
class UnitActor;

class Buff final : public Korvo::IOnRelease {
public:
    // Binds owner and row: stack 0, gathered time 0, remaining = the row's Duration.
    void Init(BuffCmpt* owner, std::shared_ptr<const cfg::BuffConfig> config);

    int32_t Stack() const { return _stack; }
    // Clamps to [0, MaxStack] (no limit for a negative MaxStack); an unchanged
    // stack does nothing; otherwise changes the properties by the difference,
    // emits the stack change, and refreshes the remaining time when it grew.
    void SetStack(int32_t value);
    // Remaining seconds (meaningless for a permanent buff, Duration < 0).
    float Duration() const { return _duration; }
    bool Permanent() const { return !_config || _config->Duration < 0.0F; }
    bool Expired() const { return !Permanent() && _duration <= 0.0F; }
    // Counts down and emits the interval ticks that fall within the remaining time.
    void Update(float dt);
    // Emits the created event, then spawns the row's effects bound to this buff.
    void OnCreate();
    // Emits the destroyed event, sets the stack to 0 and recycles the bound effects.
    void OnRemove();

    BuffCmpt* Owner() const { return _owner; }
    UnitActor* OwnerUnit() const;
    const std::shared_ptr<const cfg::BuffConfig>& Config() const { return _config; }

    // Effects bound to this buff (filled by OnCreate).
    std::vector<engine::Ref<engine::GameObject>> bindingFxs;

    // Forgets owner and row (the pool calls it).
    void OnRelease() override;

private:
    BuffCmpt* _owner = nullptr;
    std::shared_ptr<const cfg::BuffConfig> _config;
    int32_t _stack = 0;
    float _duration = 0.0F;
    float _totalTime = 0.0F;
};
