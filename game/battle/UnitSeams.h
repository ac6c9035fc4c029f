#pragma once
// What a unit asks of its weapons, its skills and its auras, which are their own
// components: the unit keeps a pointer to each while they exist (set by them).

#include <cstdint>
#include <memory>

class UnitActor;
namespace cfg {
class AuraConfig;
}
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
    // One of the unit's groups starts firing (however it was started).
    virtual void GroupStartsFiring() {}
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

class IUnitAuras {
public:
    virtual ~IUnitAuras() = default;
    // Adds the aura of a row (nothing when the unit already has one of that row).
    virtual void AddAura(const std::shared_ptr<const cfg::AuraConfig>& config) = 0;
    // Ends the first aura of that row.
    virtual void RemoveAura(const std::shared_ptr<const cfg::AuraConfig>& config) = 0;
};
