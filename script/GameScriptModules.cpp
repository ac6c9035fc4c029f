#include "script/GameScriptModules.h"

#include "script/CoreInstructions.h"

namespace Korvo::Script {

ScriptModuleList GameScriptModules() {
    return {CoreScriptModule()};
}

}  // namespace Korvo::Script
