#pragma once
// ISettlementAwards: what the battle loop asks of the settlement page once it is open: show
// the award items of the waves reached (the page of the level's pages implements it).

#include <cstdint>
#include <vector>

#include "config/gen/Level.h"

class ISettlementAwards {
public:
    virtual ~ISettlementAwards() = default;
    virtual void ShowAwardItem(bool winOrLose, const std::vector<cfg::WaveInfo>& waveInfos,
                               int32_t currentWaveIndex) = 0;
};
