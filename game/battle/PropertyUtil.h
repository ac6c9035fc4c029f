#pragma once
// PropertyUtil: what every property component shares, built once from the
// property table: the calculator of each type, the clamp of each row, the table
// length, the default entries of units and player units, and the pool of
// snapshot arrays.
//
// The property rows must list ids 0, 1, 2, ... in table order (the row position
// is the entry index). ValidateRows checks that and names the first row that
// breaks it; the shared pieces are built only from a valid table.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Shared.h"
#include "game/battle/PropertyCalc.h"
#include "game/battle/PropertyTypes.h"
#include "library/SimplePool.h"

namespace cfg {
class PropertyConfig;
}

class PropertyUtil {
public:
    PropertyUtil() = delete;

    struct FixConfig {
        cfg::E_PropertyType type = cfg::E_PropertyType::None;
        float min = 0.0F;
        float max = 0.0F;
    };

    static float GetProperty(const std::vector<float>& snapshot, cfg::E_PropertyType type) {
        return snapshot[static_cast<std::size_t>(type)];
    }
    static float SetProperty(std::vector<float>& snapshot, cfg::E_PropertyType type, float value) {
        snapshot[static_cast<std::size_t>(type)] = value;
        return value;
    }

    // Snapshot arrays (27 slots each; at most 10 idle).
    static Korvo::SimpleObjPool<std::vector<float>>& SnapshotPool();

    // Throws lang::InvalidOperationException naming the first row of
    // `rows` whose id is not its position ("tblproperty row 3 (key "X") has id 5;
    // property ids run from 0 without gaps, so it must be 3").
    static void ValidateRows(const std::vector<std::shared_ptr<const cfg::PropertyConfig>>& rows);

    // Largest row id + 1 (0 for an empty table); computed once.
    static int32_t ArrayLength();
    static const std::vector<FixConfig>& FixConfigArray();
    // The calculator of each type, built once (ValidateRows first).
    static const std::vector<const PropertyCalcFunc*>& Calculators();

    static const std::vector<PropertyEntry>& DefaultUnitEntries() { return State().defaultUnitEntries; }
    static const std::vector<PropertyEntry>& DefaultPlayerEntries() { return State().defaultPlayerEntries; }
    // Builds the unit defaults once (base and final = the row's base value).
    static void RefreshDefaultEntries();
    // Copies the unit defaults into the player defaults.
    static void RefreshPlayerDefaultEntries();
    static void RefreshAllDefaultEntries() {
        RefreshDefaultEntries();
        RefreshPlayerDefaultEntries();
    }

    // Forgets everything built (between tests, and when the tables are read again).
    static void ResetForTests();

private:
    struct Shared {
        int32_t arrayLength = -1;
        bool fixBuilt = false;
        std::vector<FixConfig> fixConfigs;
        bool calcBuilt = false;
        std::vector<std::unique_ptr<PropertyCalcFunc>> calcStore;
        std::vector<const PropertyCalcFunc*> calculators;
        std::vector<PropertyEntry> defaultUnitEntries;
        std::vector<PropertyEntry> defaultPlayerEntries;
    };
    static Shared& State();
};
