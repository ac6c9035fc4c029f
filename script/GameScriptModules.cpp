/*
 * Builds the module list with the core instructions first; reordering it changes instruction and
 * variable keys.
 */
#include "script/GameScriptModules.h"

#include "script/CoreInstructions.h"
#include "script/teach/PageInstructions.h"
#include "script/teach/TeachModule.h"

namespace Korvo::Script {

ScriptModuleList GameScriptModules() {
    return {CoreScriptModule(), TeachScriptModule(), PageScriptModule()};
}

}  // namespace Korvo::Script
