#pragma once
// UnitSpawnArgs: everything a unit is spawned with. Move-only: the start state and
// orders are handed to the unit.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/math/Vector3.h"
#include "game/battle/UnitFsmKinds.h"
#include "game/core/actor/ActorGuid.h"
#include "lang/Delegate.h"
#include "library/PlayerConfig.h"

class UnitActor;

struct UnitSpawnArgs {
    std::shared_ptr<const cfg::UnitConfig> config;
    // Local position.
    engine::Vector3 spawnPos;
    Korvo::E_Player player = Korvo::E_Player::None;
    // The unit's object starts inactive.
    bool IsHide = false;
    // Called with the new unit once it exists (not called when the spawn is dropped).
    lang::Action<const ActorGuid<UnitActor>&> callback;
    // Placed under the object of the world actor parentGuid instead of the world.
    bool notUseWorldParent = false;
    uint64_t parentGuid = 0;
    std::unique_ptr<UnitFsm> startFSM;
    std::vector<std::unique_ptr<ActorOrder<UnitActor>>> startOrders;
    int32_t lv = 1;
    // Above 0: the base value of property entry 0.
    float hp = 0.0F;
    int32_t gold = 0;
};
