/*
 * Keeps a unit's weapons: pooled emitter groups, each hung on the weapon slot of its id, to which
 * aiming and firing are passed on. _groups and _groupKeys are parallel lists, where one index
 * means one weapon, so both must change together. The groups are borrowed from the pool and go
 * back through RemoveEmitterGroup or Clear. The update runs them and goes to sleep once none is
 * firing.
 */
#include "game/battle/UnitCmpt_EmitterGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/battle/BattlePools.h"
#include "game/battle/EmitterGroup.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"

namespace {
constexpr const char* kGroupPool = "EmitterGroup";
}  // namespace

void UnitCmpt_EmitterGroup::OnInitBegin(Actor* actor) {
    ActorMonoCmpt<UnitActor>::OnInitBegin(actor);
    asleep_ = false;  // listed afresh
    if (UnitActor* unit = Owner()) unit->weapons = this;
}

void UnitCmpt_EmitterGroup::OnRelease() {
    Clear();
    asleep_ = false;  // the owner's lists are emptied
    if (UnitActor* unit = Owner(); unit && unit->weapons == this) unit->weapons = nullptr;
}

void UnitCmpt_EmitterGroup::AddEmitterGroup(std::shared_ptr<const cfg::EmitterGroupConfig> config,
                                            int32_t wpnId) {
    // The id doubles as the index of the slot: with three slots, ids 0 to 2 pass and 3 is ignored.
    if (!config || wpnId < 0 || static_cast<std::size_t>(wpnId) >= weaponSlot.size()) return;
    // A second group for the same id is ignored; the first one stays.
    if (std::find(_groupKeys.begin(), _groupKeys.end(), wpnId) != _groupKeys.end()) return;
    engine::Transform* slot = weaponSlot[static_cast<std::size_t>(wpnId)].Get();
    // Tested before the pool is asked, so an empty slot never leaves a borrowed group without a
    // place in the lists.
    if (!slot) return;
    EmitterGroup* group = BattlePools::Take<EmitterGroup>(kGroupPool);
    group->transform()->SetParent(slot, false);
    _groups.push_back(group);
    _groupKeys.push_back(wpnId);
    group->InitEmitterGroup(Owner(), std::move(config), wpnId);
}

void UnitCmpt_EmitterGroup::RemoveEmitterGroup(int32_t wpnId) {
    const auto it = std::find(_groupKeys.begin(), _groupKeys.end(), wpnId);
    if (it == _groupKeys.end()) return;
    const auto i = static_cast<std::size_t>(it - _groupKeys.begin());
    EmitterGroup* group = _groups[i];
    group->Clear();
    BattlePools::GiveBack(kGroupPool, group);
    // Both lists get the same swap with the last entry, which keeps them matched: removing id 0
    // from 0, 1, 2 leaves 2, 1.
    _groups[i] = _groups.back();
    _groups.pop_back();
    _groupKeys[i] = _groupKeys.back();
    _groupKeys.pop_back();
}

EmitterGroup* UnitCmpt_EmitterGroup::GetEmitterGroup(int32_t idx) const {
    // idx is a position in the list, not a weapon id: when only ids 0 and 2 were added, id 2 is at
    // position 1.
    return idx >= 0 && static_cast<std::size_t>(idx) < _groups.size() ? _groups[static_cast<std::size_t>(idx)]
                                                                      : nullptr;
}

bool UnitCmpt_EmitterGroup::HasActiveEmitters(int32_t index) const {
    const EmitterGroup* group = GetEmitterGroup(index);
    return group && !group->ActiveEmitters().empty();
}

engine::Transform* UnitCmpt_EmitterGroup::WeaponSlot(int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < weaponSlot.size()
               ? weaponSlot[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

UnitActor* UnitCmpt_EmitterGroup::Search(const EmitterGroup* group, cfg::E_SearchTargetMode mode) const {
    UnitActor* owner = Owner();
    // The group itself must not be null; callers check it. The search needs an active emitter
    // because the first one's row goes into it.
    if (!owner || !group->Config() || group->ActiveEmitters().empty()) return nullptr;
    return EmitterGroup::FindBulletTarget(owner, owner->attackTarget.Actor(),
                                          group->ActiveEmitters().front()->Config(), *group->Config(), mode);
}

void UnitCmpt_EmitterGroup::Fire(int32_t idx, UnitActor* target) {
    EmitterGroup* group = GetEmitterGroup(idx);
    if (!group) return;
    // A target given by the caller is kept. The search may find nothing, and the group is then
    // fired with a null target.
    if (!target && !group->ActiveEmitters().empty()) target = Search(group, cfg::E_SearchTargetMode::None);
    group->Fire(target);
}

bool UnitCmpt_EmitterGroup::CanFire(int32_t idx, UnitActor*& target, cfg::E_SearchTargetMode searchMode) {
    // Cleared first, so an early false leaves no old target with the caller. A false from the last
    // test can still come with the unit that was found.
    target = nullptr;
    EmitterGroup* group = GetEmitterGroup(idx);
    if (!group || group->ActiveEmitters().empty()) return false;
    target = Search(group, searchMode);
    return GameUtils::CanBeAttack(target);
}

void UnitCmpt_EmitterGroup::FireOneShot(int32_t idx, UnitActor* target,
                                        const EmitterBase::FireParam& fireParam) {
    EmitterGroup* group = GetEmitterGroup(idx);
    if (!group) return;
    if (!target && !group->ActiveEmitters().empty()) target = Search(group, cfg::E_SearchTargetMode::None);
    group->FireOneShot(target, fireParam);
}

void UnitCmpt_EmitterGroup::OnUpdate(float delta) {
    for (std::size_t i = 0; i < _groups.size(); ++i)
        _groups[i]->OnUpdate(delta);
    // A group that does not fire does nothing in its update.
    for (const EmitterGroup* group : _groups)
        if (group->Firing()) return;
    // Reached when no group is firing, which includes having no groups.
    Sleep(true);
}

void UnitCmpt_EmitterGroup::Sleep(bool asleep) {
    SetUpdateAsleep(static_cast<IUpdate*>(this), asleep, asleep_);
}

void UnitCmpt_EmitterGroup::Clear() {
    for (EmitterGroup* group : _groups) {
        // Each group is cleared before the pool gets it, as in RemoveEmitterGroup.
        group->Clear();
        BattlePools::GiveBack(kGroupPool, group);
    }
    _groups.clear();
    _groupKeys.clear();
}
