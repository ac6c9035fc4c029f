#pragma once
// The script modules of the game, in the order start-up hands them to
// ScriptUtil::InitScriptAssemblies (the order fixes the instruction and variable
// keys). The tutorial, page, query and battle instructions join this list.

#include "script/ScriptModule.h"

namespace Korvo::Script {

ScriptModuleList GameScriptModules();

}  // namespace Korvo::Script
