#pragma once
// Bonus_ShopSystem: draws the three board offers of the board game's shop before every
// battle (Random) and counts the draws since the last turn start (ClearRefreshCount, called
// by the turn start). Constructing one makes it the process-wide Instance; the game mode
// releases it when it ends.
//
// The draw itself (the weighted pool of the board-shop rows, the wave's shop weights, the
// appear limit and the tutorial's fixed offers) comes with the board game; until then a draw
// only counts itself and leaves the offers as they were.

#include <array>
#include <cstdint>

#include "game/modes/BonusBoardParam.h"
#include "library/InstanceClass.h"

class Bonus_ShopSystem : public Korvo::InstanceClass<Bonus_ShopSystem> {
public:
    Bonus_ShopSystem() = default;

    // Replaces the three offers in `out` with the next draw.
    virtual void Random(std::array<BonusBoardParam, 3>& out) {
        (void)out;
        ++_refreshCount;
    }
    void ClearRefreshCount() { _refreshCount = 0; }
    // Draws since the last turn start.
    int32_t RefreshCount() const { return _refreshCount; }

protected:
    int32_t _refreshCount = 0;
};
