#pragma once
// UnitPropertyCmpt: the property component every unit owns. A change of a
// maximum-health entry (outside initialisation) keeps the unit's health fraction
// when the maximum grows, and caps health at the new maximum when it shrinks.
// Every change of values is told to the unit, whose frame step caches some.

#include "game/battle/PropertyCmpt.h"

class UnitActor;

class UnitPropertyCmpt final : public PropertyCmpt<UnitActor> {
protected:
    void UpdateFinalProperty(int32_t id, bool init) override;
    void OnValuesChanged() override;
    // A flag (frozen, say) may interrupt a walk whose state manager sleeps.
    void OnBattleFlagChanged(E_BattleFlagType flag) override;
};
