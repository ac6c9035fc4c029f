/*
 * Looks up variable keys in the list ScriptModules keeps, so a lookup before the modules are set
 * throws instead of returning -1.
 */
#include "script/VarUtil.h"

#include "script/ScriptModule.h"

namespace Korvo::Script {

const MapListSet<std::string>& VarUtil::FloatVarList() {
    return ScriptModules::VariableNames();
}

int32_t VarUtil::IndexOf(std::string_view name) {
    return FloatVarList().IndexOf(std::string(name));
}

}  // namespace Korvo::Script
