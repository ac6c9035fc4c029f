/*
 * Joins the modules of five areas into one list; a module placed ahead of others can change the
 * keys of those behind it.
 */
#include "game/script/GameScriptModules.h"

#include "script/CoreInstructions.h"
#include "game/script/BattleInstructions.h"
#include "game/script/GameQueryVariables.h"
#include "game/teach/PageInstructions.h"
#include "game/teach/TeachModule.h"

namespace Korvo::Script {

ScriptModuleList GameScriptModules() {
    return {CoreScriptModule(), TeachScriptModule(), PageScriptModule(), GameVarScriptModule(), BattleScriptModule()};
}

}  // namespace Korvo::Script
