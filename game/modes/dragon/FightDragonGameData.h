#pragma once
// FightDragonGameData: the run data of the dragon fight, the board game's data with the
// dragon's own start (gold DragonInitCoin without an event; the advert counters through their
// setters) and the head's movement component once the head exists. Constructing it makes it
// the process-wide Bonus_GameData (the newest wins).
//
// Balls cost gold: the next ball's price is DragonBuyBallCost at (ball count − 2), bounded to
// the list; none can be bought at BonusBallMax or without prices.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/modes/Bonus_GameData.h"

class DragonHeadMove;

class FightDragonGameData : public Bonus_GameData {
public:
    FightDragonGameData() = default;

    // The running dragon data, or null when the game data is another mode's.
    static FightDragonGameData* Current();

    void Init() override;

    // The price of the next ball, −1 when no ball can be bought.
    int32_t NextBallPrice() const;
    // The price for a given ball count (the same rule).
    static int32_t BallPriceAt(int32_t ballCount);

    engine::Ref<DragonHeadMove> head;
};
