#pragma once
// GameScriptActors: the actor interface of the game's script data objects, with
// the battle's checked references. The unit actor (skill scripts) and the trigger
// record (trigger scripts) implement it; the battle instructions find the unit and
// the bullet of a run through InstructionHelper with it.

#include "game/core/actor/ActorGuid.h"
#include "script/IScriptActors.h"

class UnitActor;
class BulletActor;

namespace Korvo::Script {

using GameScriptActors = IScriptActors<ActorGuid<UnitActor>, ActorGuid<BulletActor>>;

}  // namespace Korvo::Script
