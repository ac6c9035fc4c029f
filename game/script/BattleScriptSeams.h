#pragma once
// What the battle instructions need of the areas around the battle that stand
// apart from it: the gear grid, driven gears, the bonus map's boards and the thrown
// blade's start state. Each owner installs its side with SetCurrent while it lives
// (BattleSeam); a driven gear implements IScriptGearDriven. Without one the
// instructions do nothing and complete. The board game's map (BonusMap) serves as
// the bonus map while no other is installed (ScriptBonusMap()).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/runtime/ActorFSM.h"
#include "game/battle/BattleSeams.h"

class BulletActor;

namespace Korvo::Script {

// The gear grid's manager (GearPowerHighTime).
class IScriptGears : public BattleSeam<IScriptGears> {
public:
    virtual ~IScriptGears() = default;
    // Every power gear whose high-power time is below `time` gets `time`.
    virtual void SetGearPowerHighTime(float time) = 0;
};

// A driven gear actor, as the trigger record's _gearDriven names it.
class IScriptGearDriven {
public:
    virtual ~IScriptGearDriven() = default;
    // The level of the gear's table row.
    virtual int32_t GearLv() const = 0;
};

// One board of the bonus map as FrozenGear sees it.
struct ScriptBoard {
    uint64_t id = 0;           // what names the board to Freeze (stable while it exists)
    engine::Vector3 position;  // world position
    int32_t freeze = 0;        // its current freeze count
};

// The bonus map's boards (FrozenGear).
class IScriptBonusMap : public BattleSeam<IScriptBonusMap> {
public:
    virtual ~IScriptBonusMap() = default;
    // Appends every board of the map's cells (empty cells are left out).
    virtual void AllBoard(std::vector<ScriptBoard>& out) const = 0;
    // Freezes the board of that id with `layers` when it still exists; only a
    // board whose freeze count is 0 or less takes it, and only layers above 0.
    virtual void Freeze(uint64_t boardId, int32_t layers) = 0;
};

// The thrown blade's start state (TimoShoot): flies from `start` to `mid`, then
// picks its target. Installed by the bullet movements that own it.
class ScriptBulletStates {
public:
    ScriptBulletStates() = delete;
    using TimoStartFactory = std::function<std::unique_ptr<ActorFSM<BulletActor>>(
        const engine::Vector3& start, const engine::Vector3& mid)>;
    static void SetTimoStart(TimoStartFactory factory) { timoStart_() = std::move(factory); }
    static const TimoStartFactory& TimoStart() { return timoStart_(); }

private:
    static TimoStartFactory& timoStart_() {
        static TimoStartFactory factory;
        return factory;
    }
};

// The bonus map FrozenGear works on: the installed one, else the board game's map
// while it exists (BonusMap::Instance), else null.
IScriptBonusMap* ScriptBonusMap();

}  // namespace Korvo::Script
