#pragma once
// The unit and bullet tests the battle instructions share (their .cpp files only).

#include "game/battle/BulletActor.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"
#include "script/InstructionHelper.h"
#include "game/script/GameScriptActors.h"

namespace Korvo::Script::BattleScript {

// The unit of the run while its reference is valid, else null.
inline UnitActor* ValidUnit(const InstructionData<>& data) {
    return InstructionHelper::GetUnitGuid<GameScriptActors>(data).Actor();
}
// The unit when it is also available (health above 0), else null.
inline UnitActor* LiveUnit(const InstructionData<>& data) {
    UnitActor* unit = ValidUnit(data);
    return GameUtils::IsAvailable(unit) ? unit : nullptr;
}
// The unit when it can also be attacked (not Invincible), else null.
inline UnitActor* AttackableUnit(const InstructionData<>& data) {
    UnitActor* unit = ValidUnit(data);
    return GameUtils::CanBeAttack(unit) ? unit : nullptr;
}
// The bullet of the run while its reference is valid, else null.
inline BulletActor* ValidBullet(const InstructionData<>& data) {
    return InstructionHelper::GetBulletActor<GameScriptActors>(data.Var()).Actor();
}

inline engine::Vector3 PositionOf(const engine::Component* actor) {
    return actor->transform()->position();
}

}  // namespace Korvo::Script::BattleScript
