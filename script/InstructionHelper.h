#pragma once
// InstructionHelper: the actors a script's data object stands for, as the game's
// instructions need them: for a unit's script the unit itself, for a trigger
// script the trigger record's unit (and its bullet), for any other data nothing.
//
// A data type that stands for actors implements IScriptActors with the game's
// actor handles (a guid and an actor, which may have died since): the unit returns
// itself, the trigger record its _triggerUnit and _bullet. The helper looks for
// that interface on the data object, so the script engine depends on no actor type:
//
//   using GameActors = IScriptActors<ActorGuid<UnitActor>, ActorGuid<BulletActor>>;
//   auto unit = InstructionHelper::GetUnitGuid<GameActors>(data);

#include "script/IScriptActors.h"
#include "script/IVar.h"
#include "script/InstructionData.h"

namespace Korvo::Script {

class InstructionHelper {
public:
    InstructionHelper() = delete;

    // The unit of a data object; an empty handle when it stands for none.
    template <class Actors>
    static typename Actors::Unit GetUnitActor(IVar<>& data) {
        if (auto* actors = dynamic_cast<Actors*>(&data)) return actors->GetScriptUnit();
        return typename Actors::Unit();
    }
    // The bullet of a data object; an empty handle when it stands for none.
    template <class Actors>
    static typename Actors::Bullet GetBulletActor(IVar<>& data) {
        if (auto* actors = dynamic_cast<Actors*>(&data)) return actors->GetScriptBullet();
        return typename Actors::Bullet();
    }
    // The unit of the data object of a running instruction.
    template <class Actors>
    static typename Actors::Unit GetUnitGuid(const InstructionData<>& data) {
        return GetUnitActor<Actors>(data.Var());
    }
};

}  // namespace Korvo::Script
