#pragma once
// FightDraonMap: the dragon fight's pipe map, built from the same four tile templates as the
// hole map, DragonMapX × DragonMapY cells of the global table (sizes without a start pipe or a
// ring are refused naming the table). It hears the main PhaseChange, places no level boards
// (the fight has no level) and starts with DragonStartBodyCount + 1 balls.

#include "game/modes/hole/HoleDigMap.h"

class FightDraonMap : public HoleDigMap {
public:
    FightDraonMap() = default;
    FightDraonMap(const FightDraonMap&) = default;

protected:
    Size MapSize() const override;
    const GameEvent<E_Phase, E_Phase>& PhaseEvent() const override;
    int32_t StartBallCount() const override;
};
