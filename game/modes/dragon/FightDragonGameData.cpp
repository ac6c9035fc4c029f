/*
 * Sets the dragon run's starting gold and advert counters from the global table and works out ball
 * prices from the current ball count.
 */
#include "game/modes/dragon/FightDragonGameData.h"

#include <algorithm>
#include <vector>

#include "config/gen/Tables.h"
#include "game/modes/dragon/DragonMove.h"

FightDragonGameData* FightDragonGameData::Current() {
    return dynamic_cast<FightDragonGameData*>(Bonus_GameData::Instance());
}

void FightDragonGameData::Init() {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    _gold = global.DragonInitCoin();
    SetAdGoldCount(global.AdsAddCount());
    SetChooseRefreshCount(global.BonusAdChooseRefreshCount());
    SetChooseGetAllCount(global.BonusAdChooseGetAllGCount());
}

int32_t FightDragonGameData::BallPriceAt(int32_t ballCount) {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const std::vector<int32_t>& prices = global.DragonBuyBallCost();
    if (prices.empty() || ballCount >= global.BonusBallMax()) return -1;
    // With prices 10, 20, 30 a count of 3 gives index 1 and price 20; a count of 1 is held at
    // index 0, and 9, if below the maximum, at index 2.
    const auto index = std::clamp<int32_t>(ballCount - 2, 0, static_cast<int32_t>(prices.size()) - 1);
    return prices[static_cast<std::size_t>(index)];
}

int32_t FightDragonGameData::NextBallPrice() const {
    return BallPriceAt(_ballCount);
}
