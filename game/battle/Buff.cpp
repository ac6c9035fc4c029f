/*
 * Runs one buff from its row: SetStack turns stack changes into property changes, Update counts
 * time and emits ticks, and OnCreate and OnRemove bracket its life with events and effects. Init
 * must come first, since without a row stack changes and time steps do nothing. Update only lets
 * the time run out; taking the expired buff away is left to BuffCmpt.
 */
#include "game/battle/Buff.h"

#include <algorithm>
#include <limits>

#include "game/battle/BattleEffects.h"
#include "game/battle/BuffCmpt.h"
#include "game/battle/UnitActor.h"
#include "game/core/triggers/TriggerInfo.h"

void Buff::Init(BuffCmpt* owner, std::shared_ptr<const cfg::BuffConfig> config) {
    _owner = owner;
    _config = std::move(config);
    _stack = 0;
    _totalTime = 0.0F;
    _duration = _config ? _config->Duration : 0.0F;
}

UnitActor* Buff::OwnerUnit() const {
    return _owner ? _owner->Owner() : nullptr;
}

void Buff::SetStack(int32_t value) {
    if (!_config) return;
    const int32_t limit = _config->MaxStack < 0 ? std::numeric_limits<int32_t>::max() : _config->MaxStack;
    value = std::max(std::min(value, limit), 0);
    if (value == _stack) return;
    const int32_t old = _stack;
    // Only the difference is applied, so the extra values follow the stack: at 0.5 per stack,
    // going from 2 to 5 adds 1.5, and a later drop to 0 takes 2.5 back.
    if (UnitPropertyCmpt* property = _owner ? _owner->Property() : nullptr)
        for (const auto& sp : _config->StackProperty)
            property->ChangeExtraProperty(sp.IntVal, static_cast<float>(value - old) * sp.FloatVal, false);
    // Stored before the event, so a trigger that reads Stack() sees the new value.
    _stack = value;
    TriggerInfo::EmitBuffStackChange(this, old, value);
    if (value > old && _config) _duration = _config->Duration;
}

void Buff::Update(float dt) {
    if (!_config || _config->Duration < 0.0F) return;
    const float had = _duration;
    _duration = std::max(_duration - dt, 0.0F);
    const float interval = _config->Interval;
    if (interval <= 0.0F) return;
    // Time past the buff's end does not count: with 0.25 left, 0.25 gathered and an interval of
    // 0.5, a frame of 1.0 gives one tick, not two.
    _totalTime += std::min(dt, had);
    // A tick's trigger may remove the buff: stop once it lost its row.
    while (_config && _totalTime >= interval) {
        _totalTime -= interval;
        TriggerInfo::EmitBuffInterval(this);
    }
}

void Buff::OnCreate() {
    TriggerInfo::EmitBuffOnCreate(this);
    IBattleEffects* effects = IBattleEffects::Current();
    if (!effects || !_config) return;
    UnitActor* unit = UnitActor::IsValid(OwnerUnit()) ? OwnerUnit() : nullptr;
    for (const auto& key : _config->VfxList) {
        EffectSpawnArgs args;
        args.key = key;
        args.position = unit ? unit->transform()->position() : engine::Vector3::zero;
        args.parentGuid = unit ? unit->GUID() : 0;
        args.buff = this;
        engine::Ref<engine::GameObject> fx = effects->Spawn(args);
        if (fx) bindingFxs.push_back(fx);
    }
}

void Buff::OnRemove() {
    // The event goes out while the stack and the effects are still in place.
    TriggerInfo::EmitBuffOnDestroy(this);
    SetStack(0);
    std::vector<engine::Ref<engine::GameObject>> fxs = std::move(bindingFxs);
    bindingFxs.clear();
    if (IBattleEffects* effects = IBattleEffects::Current())
        for (const auto& fx : fxs)
            effects->Recycle(fx);
}

void Buff::OnRelease() {
    _owner = nullptr;
    _config.reset();
    _stack = 0;
    _duration = 0.0F;
    _totalTime = 0.0F;
    bindingFxs.clear();
}
