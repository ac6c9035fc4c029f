#pragma once
// IBoardFiring: what a weapon board asks of the battle when it fires through its invisible
// unit: arm the unit with the board's emitter group as weapon 0, find the target weapon 0
// would attack, and fire weapon 0 once with the shot's property bonuses and hit buffs.
//
// Current() is the installed firing (tests install a recorder), else the battle's own, which
// goes through the unit's emitter groups. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"

class UnitActor;

class IBoardFiring {
public:
    // The shot bonuses, indexed by the unit property kinds.
    using ShotProperties = std::array<float, static_cast<std::size_t>(cfg::E_PropertyType::Max)>;

    virtual ~IBoardFiring() = default;

    // Gives `unit` the emitter group as weapon 0.
    virtual void Arm(UnitActor& unit, const std::shared_ptr<const cfg::EmitterGroupConfig>& group) = 0;
    // The attackable target weapon 0 of `unit` finds by `mode`, or null.
    virtual UnitActor* FindTarget(UnitActor& unit, cfg::E_SearchTargetMode mode) = 0;
    // Fires weapon 0 of `unit` once at `target`.
    virtual void FireOneShot(UnitActor& unit, UnitActor* target, const ShotProperties& exProperties,
                             const std::vector<int32_t>& hitBuffs) = 0;

    // The installed firing, else the battle's.
    static IBoardFiring& Current();
    // Installs a firing (null: the battle's again).
    static void SetCurrent(IBoardFiring* firing) { installed_ = firing; }

private:
    static inline IBoardFiring* installed_ = nullptr;
};
