#pragma once
// What a unit asks of its weapons and its skills, which are their own
// components: the unit keeps a pointer to each while they exist (set by them).

#include <cstdint>

class UnitActor;
namespace engine {
class Transform;
}

class IUnitWeapons {
public:
    virtual ~IUnitWeapons() = default;
    // Whether weapon group `index` exists and has active emitters.
    virtual bool HasActiveEmitters(int32_t index) const = 0;
    // Fires weapon group `index` at the target.
    virtual void Fire(int32_t index, UnitActor* target) = 0;
    // The transform of weapon slot `index`, or null.
    virtual engine::Transform* WeaponSlot(int32_t index) const {
        (void)index;
        return nullptr;
    }
};

class IUnitSpells {
public:
    virtual ~IUnitSpells() = default;
    // Starts a skill when one is ready (true: it started).
    virtual bool TryCastSkill() = 0;
    // Whether the skill script that runs has ended.
    virtual bool ScriptEnded() const = 0;
};
