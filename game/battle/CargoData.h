#pragma once
// CargoData: what a conveyor belt's cargo carries to the end of the belt, where
// it becomes player units (the GearSpawnUnit event).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Battle.h"
#include "config/gen/Level.h"

struct CargoData {
    int32_t lv = 1;
    int32_t num = 0;
    std::shared_ptr<const cfg::UnitConfig> unitConfig;
    // Added to the base value of each property entry, by entry index.
    std::vector<float> props;
    std::vector<std::shared_ptr<const cfg::TriggerConfig>> triggerConfigs;
    std::string goodsImg;
};
