#pragma once
// UnitCmpt_EmitterGroup: a unit's weapons: the emitter groups by weapon id, each
// under the weapon slot of its id (slots are set on the unit's template). It
// finds targets, starts timed firing and fires instant volleys, and steps its
// groups every frame. Groups and emitters come from the prefab-pool module's
// function pools "EmitterGroup" and "Emitter".

#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "framework/runtime/IUpdate.h"
#include "game/battle/Emitter.h"
#include "game/battle/UnitSeams.h"

class UnitActor;
class EmitterGroup;

class UnitCmpt_EmitterGroup final : public ActorMonoCmpt<UnitActor>, public IUpdate, public IUnitWeapons {
public:
    UnitCmpt_EmitterGroup() = default;
    // A copy keeps the template's weapon slots (pointed at the copy's own).
    UnitCmpt_EmitterGroup(const UnitCmpt_EmitterGroup& other)
        : ActorMonoCmpt<UnitActor>(other), weaponSlot(other.weaponSlot) {}

    // Set on the template: one transform per weapon id.
    std::vector<engine::Ref<engine::Transform>> weaponSlot;

    // Adds the group of a row under weapon slot `wpnId`; nothing when that id is
    // taken or has no slot.
    void AddEmitterGroup(std::shared_ptr<const cfg::EmitterGroupConfig> config, int32_t wpnId);
    // Removes the group of that id (the last group takes its list position).
    void RemoveEmitterGroup(int32_t wpnId);
    // The group at list position `idx`, or null.
    EmitterGroup* GetEmitterGroup(int32_t idx) const;
    int32_t GroupCount() const { return static_cast<int32_t>(_groups.size()); }
    // Fires group `idx` at `target`, or, without one, at the target its search
    // finds (the owner's attack target first, by the row's search mode).
    void Fire(int32_t idx, UnitActor* target) override;
    // Whether group `idx` has emitters and the search by `searchMode` finds an attackable target.
    bool CanFire(int32_t idx, UnitActor*& target, cfg::E_SearchTargetMode searchMode);
    // As Fire, then an instant volley of the group.
    void FireOneShot(int32_t idx, UnitActor* target, const EmitterBase::FireParam& fireParam);
    void DebugFire() { Fire(0, nullptr); }
    // Returns every group to its pool.
    void Clear();

    // ---- IUnitWeapons ----
    bool HasActiveEmitters(int32_t index) const override;
    engine::Transform* WeaponSlot(int32_t index) const override;

    // ---- IUpdate ----
    bool Enabled() const override { return ActorMonoCmpt<UnitActor>::Enabled(); }
    // Updates the firing groups; with none firing the component sleeps on its
    // owner's update list (keeping its place) until a group starts firing.
    void OnUpdate(float delta) override;
    void GroupStartsFiring() override { Sleep(false); }

protected:
    void OnInitBegin(Actor* actor) override;
    void OnRelease() override;

private:
    void Sleep(bool asleep);
    // The target the group's search finds for the owner (its attack target first).
    UnitActor* Search(const EmitterGroup* group, cfg::E_SearchTargetMode mode) const;

    std::vector<EmitterGroup*> _groups;
    bool asleep_ = false;
    std::vector<int32_t> _groupKeys;
};
