#pragma once
// The freeze and lock of a driven gear, components on the gear's object.
//
// GearDrivenFreeze: the drives a frozen gear still has to take before it thaws (each drive in
// the battle takes one), shown by one of freezeSprites: index count × (sprites − 1) / maximum.
// Going between frozen and not frozen recomputes the gear's link modifiers and emits
// RefreshGearInfo; a lower count plays the thaw animation.
//
// GearDrivenLock: the actions the gear did this wave; at lockMax (above 0) the gear is
// locked for the rest of the wave and its lock mark shows.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/assets/Sprite.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class GearDriven;

class GearDrivenFreeze : public engine::MonoBehaviour {
public:
    GearDrivenFreeze() = default;
    GearDrivenFreeze(const GearDrivenFreeze& other)
        : engine::MonoBehaviour(other),
          freezeSprite(other.freezeSprite),
          freezeSprites(other.freezeSprites),
          animation(other.animation) {}

    // Authored.
    engine::Ref<engine::SpriteRenderer> freezeSprite;
    std::vector<std::shared_ptr<engine::Sprite>> freezeSprites;
    engine::Ref<engine::Animation> animation;

    int32_t FreezeCount() const { return _freeze; }
    void SetFreezeCount(int32_t value);
    int32_t MaxFreeze() const { return _maxFreeze; }
    // Freezes for n drives when n > 0 and the gear is not frozen.
    void Freeze(int32_t n);
    void UpdateSprite();

protected:
    void Start() override { UpdateSprite(); }

private:
    GearDriven* Gear();

    int32_t _freeze = 0;
    int32_t _maxFreeze = 0;
    engine::Ref<GearDriven> _gearDriven;
};

class GearDrivenLock : public engine::MonoBehaviour {
public:
    GearDrivenLock() = default;
    GearDrivenLock(const GearDrivenLock& other) : engine::MonoBehaviour(other), lockSprite(other.lockSprite) {}

    // Authored: the lock mark.
    engine::Ref<engine::SpriteRenderer> lockSprite;

    void Init(int32_t lockMax) { _lockMax = lockMax; }
    int32_t LockCount() const { return _lock; }
    void SetLockCount(int32_t value) {
        _lock = value;
        RefreshLock();
    }
    int32_t LockMax() const { return _lockMax; }
    bool Locked() const { return _lockMax > 0 && _lock >= _lockMax; }
    // The mark shows exactly while locked.
    void RefreshLock();

private:
    int32_t _lock = 0;
    int32_t _lockMax = 0;
};
