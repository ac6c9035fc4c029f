/*
 * Supplies the dragon fight's own map size, phase event and starting ball count to the shared hole
 * map.
 */
#include "game/modes/dragon/FightDraonMap.h"

#include "config/gen/Tables.h"

FightDraonMap::Size FightDraonMap::MapSize() const {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    return {global.DragonMapX(), global.DragonMapY(), "tblglobal (DragonMapX, DragonMapY)"};
}

const GameEvent<E_Phase, E_Phase>& FightDraonMap::PhaseEvent() const {
    return BonusMap::PhaseEvent();
}

int32_t FightDraonMap::StartBallCount() const {
    // A DragonStartBodyCount of 3 gives 4 balls.
    return cfg::Tables::Instance().TblGlobal().DragonStartBodyCount() + 1;
}
