#pragma once
// DamageInfo: one change of a unit's health as the DamageOrHeal event carries
// it: positive values are damage, negative ones healing (the player wall sends
// its healing so). The units are valid during the emit only.

class UnitActor;

struct DamageInfo {
    UnitActor* target = nullptr;
    // The owner of the bullet; null when that owner is no longer valid.
    UnitActor* attacker = nullptr;
    float value = 0.0F;
    bool crit = false;
};
