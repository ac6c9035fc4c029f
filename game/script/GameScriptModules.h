#pragma once
// The script modules of the game, in the order start-up hands them to
// ScriptUtil::InitScriptAssemblies (the order fixes the instruction and variable
// keys): the engine's own instructions, the tutorial's, the page instructions, the
// game's query variables, the skill and battle instructions.

#include "script/ScriptModule.h"

namespace Korvo::Script {

ScriptModuleList GameScriptModules();

}  // namespace Korvo::Script
