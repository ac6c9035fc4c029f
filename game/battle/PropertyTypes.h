#pragma once
// The small value types of unit properties: an entry of the property table, the
// battle-flag kinds, and the number of property types.

#include <cstdint>
#include <string>

#include "config/gen/Shared.h"

// Property types: the final-value arrays and snapshots have one slot per type.
inline constexpr int32_t kPropertyTypeCount = static_cast<int32_t>(cfg::E_PropertyType::Max);

// One entry of a property table, indexed by property row id.
struct PropertyEntry {
    int32_t id = 0;
    float baseValue = 0.0F;
    float extraValue = 0.0F;
    float finalValue = 0.0F;

    std::string ToString() const;
};

// Battle flags, counted (a flag is on while its counter is above 0).
enum class E_BattleFlagType : int32_t {
    None = 0,
    Invincible = 1,
    SuperArmor = 2,
    Frozen = 3,
};
inline constexpr int32_t kBattleFlagSlots = 8;
