#pragma once
// VarUtil: the variable-name list. The position of a name is the variable key, the
// same for every data type (see ScriptModule.h for how the list is built).

#include <cstdint>
#include <string>
#include <string_view>

#include "library/MapListSet.h"

namespace Korvo::Script {

class VarUtil {
public:
    VarUtil() = delete;
    static const MapListSet<std::string>& FloatVarList();
    // The key of a variable name, or -1.
    static int32_t IndexOf(std::string_view name);
};

}  // namespace Korvo::Script
