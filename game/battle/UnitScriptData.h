#pragma once
// UnitScriptData: what a unit is to the script engine: a data object whose
// variables are those the script modules give for units (NormalVarSystem of
// UnitActor), and the actors a unit's script stands for (the unit itself).
// UnitActor derives it, so skill scripts run on KorvoScript<UnitActor>.

#include <cstdint>

#include "game/core/actor/ActorGuid.h"
#include "script/IVar.h"
#include "script/InstructionHelper.h"

class UnitActor;
class BulletActor;

// The actor handles of the game's script data objects.
using GameScriptActors = Korvo::Script::IScriptActors<ActorGuid<UnitActor>, ActorGuid<BulletActor>>;

class UnitScriptData : public Korvo::Script::IVar<>, public GameScriptActors {
public:
    float GetFloat(int32_t key) override;
    void SetFloat(int32_t key, float value) override;
    float GetArrFloat(int32_t key, int32_t index) override;
    void SetArrFloat(int32_t key, int32_t index, float value) override;
    ActorGuid<UnitActor> GetScriptUnit() override;

private:
    UnitActor& Self();
};
