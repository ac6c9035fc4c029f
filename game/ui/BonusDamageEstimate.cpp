/*
 * Answers from the installed source when there is one, otherwise by counting boards with bullets.
 */
#include "game/ui/BonusDamageEstimate.h"

#include <algorithm>

#include "game/modes/BonusBoard.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"

float BonusDamageEstimate::Current() {
    if (const Source& source = source_()) return source();
    return FromMap();
}

float BonusDamageEstimate::FromMap() {
    const BonusMap* map = BonusMap::Instance();
    const Bonus_GameData* data = Bonus_GameData::Instance();
    if (!map || !data) return 0.0F;
    int32_t weapons = 0;
    for (const BonusBoard* board : map->AllBoard())
        if (board && board->Param().config && board->Config().Bullet && !board->Config().Bullet->empty())
            ++weapons;
    // With 3 weapon boards and 4 balls this gives 3 * 3 = 9; the clamp keeps a ball count of 0
    // from turning the result negative.
    return static_cast<float>(weapons) * static_cast<float>(std::max(0, data->BallCount() - 1));
}
