/*
 * Filters the game's module list by the configured names and keeps that list's own order, so
 * neither the order nor a repeated entry of assemblyNames changes the result.
 */
#include "game/script/Cmpt_ScriptInit.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/script/GameScriptModules.h"
#include "script/ScriptUtil.h"

namespace Korvo::Script {

void Cmpt_ScriptInit::Awake() {
    ScriptModuleList chosen;
    for (auto& module : GameScriptModules())
        if (module && std::find(assemblyNames.begin(), assemblyNames.end(), module->Name()) != assemblyNames.end())
            chosen.push_back(std::move(module));
    ScriptUtil::InitScriptAssemblies(std::move(chosen));
    engine::Object::Destroy(this);
}

}  // namespace Korvo::Script
