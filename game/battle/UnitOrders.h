#pragma once
// The orders of a unit: they decide the next state whenever no state runs. All
// are pooled.

#include "engine/math/Vector3.h"
#include "framework/runtime/ActorOrder.h"
#include "game/battle/UnitFsmKinds.h"

class UnitActor;
using UnitOrder = ActorOrder<UnitActor>;

// One road segment: re-issues a half-second move state until the unit reaches the
// segment's end (or passes it), then counts the segment as done.
class MoveToPointOrder final : public UnitOrder {
public:
    void Init(const engine::Vector3& start, const engine::Vector3& end) {
        _start = start;
        _end = end;
    }
    bool Update(UnitFsmMgr* mgr) override;
    // What the order of the segment from `start` to `end` makes of a unit at
    // `position`: a new walk of the segment while the unit is short of its end, else
    // the segment is done (at the end itself when within 0.05 of it). The walk state
    // the order started asks the same, with its own copy of the ends, when its half
    // second runs out.
    static bool WalksAgainFrom(const engine::Vector3& start, const engine::Vector3& end,
                               const engine::Vector3& position);

private:
    engine::Vector3 _start;
    engine::Vector3 _end;
};

// The standing battle decision: attack an enemy in range, chase one out of range,
// or walk to the road's end. Never done.
class UnitBattleOrder final : public UnitOrder {
public:
    bool Update(UnitFsmMgr* mgr) override;
};

// Holds position and attacks whatever comes within range. Never done.
class UnitHold final : public UnitOrder {
public:
    static constexpr float searchCD = 0.2F;
    bool Update(UnitFsmMgr* mgr) override;

    float searchTime = 0.0F;
};
