/*
 * Forwards a unit's script variable access to one variable system shared by all units, passing the
 * unit itself as the subject.
 */
#include "game/battle/UnitScriptData.h"

#include "game/battle/UnitActor.h"
#include "script/NormalVarSystem.h"

namespace {

Korvo::Script::NormalVarSystem<UnitActor>& Vars() {
    // Built on the first call, then kept.
    static Korvo::Script::NormalVarSystem<UnitActor> system;
    return system;
}

}  // namespace

UnitActor& UnitScriptData::Self() {
    // Valid only while the object is the base part of a UnitActor.
    return static_cast<UnitActor&>(*this);
}

float UnitScriptData::GetFloat(int32_t key) {
    return Vars().GetFloat(Self(), key);
}

void UnitScriptData::SetFloat(int32_t key, float value) {
    Vars().SetFloat(Self(), key, value);
}

float UnitScriptData::GetArrFloat(int32_t key, int32_t index) {
    return Vars().GetArrFloat(Self(), key, index);
}

void UnitScriptData::SetArrFloat(int32_t key, int32_t index, float value) {
    Vars().SetArrFloat(Self(), key, index, value);
}

ActorGuid<UnitActor> UnitScriptData::GetScriptUnit() {
    return ActorGuid<UnitActor>(&Self());
}
