#pragma once
// BattleSys_GearSpawnUnit: turns cargo caught at a belt's end into player units
// that leap from the cargo's position into the battle area, carrying the cargo's
// triggers and property bonuses.

#include "engine/math/Vector3.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/battle/CargoData.h"

class BattleSys_GearSpawnUnit : public GameModeMonoCmpt<BattleSys_GearSpawnUnit> {
public:
    BattleSys_GearSpawnUnit() = default;
    BattleSys_GearSpawnUnit(const BattleSys_GearSpawnUnit& other)
        : GameModeMonoCmpt<BattleSys_GearSpawnUnit>(other), stopSpawn(other.stopSpawn) {}

    // Set on the mode object: no unit comes from cargo.
    bool stopSpawn = false;

    // The GearSpawnUnit handler: `num` units, each jumping to a random point of the
    // battle area's start line.
    // The cargo is read during the call (the belt recycles it afterwards).
    void OnGearSpawnUnit(engine::Vector3 position, const CargoData& cargo);

protected:
    void OnInit() override;
    void OnRelease() override;
};
