/*
 * Keeps a unit's health in step with its maximum around the base class's recalculation, and tells
 * the owning unit of changed values and flags.
 */
#include "game/battle/UnitPropertyCmpt.h"

#include "game/battle/PropertyUtil.h"
#include "game/battle/UnitActor.h"

void UnitPropertyCmpt::UpdateFinalProperty(int32_t id, bool init) {
    const auto& fix = PropertyUtil::FixConfigArray();
    const bool maxHealth = !init && id >= 0 && static_cast<std::size_t>(id) < fix.size() &&
                           fix[static_cast<std::size_t>(id)].type == cfg::E_PropertyType::HP_MAX;
    // Read first, because the base call below replaces it.
    const float before = maxHealth ? Get(cfg::E_PropertyType::HP_MAX) : 0.0F;
    PropertyCmpt<UnitActor>::UpdateFinalProperty(id, init);
    if (!maxHealth || !_owner) return;
    const float after = Get(cfg::E_PropertyType::HP_MAX);
    const float health = _owner->Health();
    // Health 50 of 100 becomes 100 of 200; when the old maximum was 0, health is filled.
    if (before < after)
        _owner->SetHealth(before > 0.0F ? after * (health / before) : after);
    else if (after < health)
        _owner->SetHealth(after);
}

void UnitPropertyCmpt::OnValuesChanged() {
    if (_owner) _owner->PropertiesChanged();
}

void UnitPropertyCmpt::OnBattleFlagChanged(E_BattleFlagType) {
    if (_owner) _owner->BattleFlagChanged();
}
