#pragma once
// The catalogue of instruction handlers and variables that the script editing tool shows:
// for each handler its catalogue path (e.g. "通用/等待一段时间") and its parameters (a label
// and a value kind each), for each variable its path. C++ classes carry no attributes, so a
// module's registration function states these facts beside each class it lists, one line
// each, through ListHandler / ListVariable below; a handler the tool does not show is listed
// with kNoEntry. The catalogue is never read while scripts run; the debug tool lists it.
//
//   ListHandler<WaitTime>(*module, "WaitTime", {"通用/等待一段时间", {"等待时长"}, {"float"}});
//   ListVariable<CurLevel>(*module, "CurLevel", {"通用/当前关卡"});

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/ScriptModule.h"

namespace Korvo::Script {

// A handler's catalogue entry: its path and parameters, as many as the shorter of the two
// lists given (a label and a value kind each).
struct EditorInstructionHandlerAttribute {
    struct ParamInfo {
        std::string description;
        std::string kind;
        bool operator==(const ParamInfo&) const = default;
    };

    EditorInstructionHandlerAttribute(std::string catalogPath, std::vector<std::string> descriptions = {},
                                      std::vector<std::string> kinds = {})
        : path(std::move(catalogPath)) {
        const std::size_t n = std::min(descriptions.size(), kinds.size());
        for (std::size_t i = 0; i < n; ++i)
            paramInfos.push_back({std::move(descriptions[i]), std::move(kinds[i])});
    }

    std::string path;
    std::vector<ParamInfo> paramInfos;
};

// A variable's catalogue entry.
struct EditorVarAttribute {
    EditorVarAttribute(std::string catalogPath) : path(std::move(catalogPath)) {}
    std::string path;
};

// A handler the editing tool does not show.
inline constexpr std::nullopt_t kNoEntry = std::nullopt;

class ScriptCatalogue {
public:
    ScriptCatalogue() = delete;

    // What the catalogue holds for one listed class of a module.
    struct Record {
        bool stated = false;  // false: the registration stated nothing (a fault of the module)
        bool handler = false;
        std::optional<EditorInstructionHandlerAttribute> handlerEntry;  // handlers: none = kNoEntry
        std::optional<EditorVarAttribute> varEntry;
    };

    static void StateHandler(const ScriptModule& module, const std::string& name,
                             std::optional<EditorInstructionHandlerAttribute> entry);
    static void StateVariable(const ScriptModule& module, const std::string& name, EditorVarAttribute entry);

    // The record of `name` in `module` (stated false when its registration gave none).
    static Record Find(const ScriptModule& module, const std::string& name);
    // One line per listed class of the modules, in module and entry order:
    //   "<module> handler <name>: <path> (<label>: <kind>, ...)", "... handler <name>: no entry",
    //   "<module> variable <name>: <path>", or "...: not catalogued" when nothing was stated.
    static std::vector<std::string> Listing(const ScriptModuleList& modules);
};

// Lists handler H in `module` under `name` and states its catalogue entry (or kNoEntry).
template <class H>
void ListHandler(ScriptModule& module, const std::string& name, EditorInstructionHandlerAttribute entry) {
    module.Handler<H>(name);
    ScriptCatalogue::StateHandler(module, name, std::move(entry));
}
template <class H>
void ListHandler(ScriptModule& module, const std::string& name, std::nullopt_t) {
    module.Handler<H>(name);
    ScriptCatalogue::StateHandler(module, name, std::nullopt);
}

// Lists variable V in `module` under `name` and states its catalogue path.
template <class V>
void ListVariable(ScriptModule& module, const std::string& name, EditorVarAttribute entry) {
    module.Variable<V>(name);
    ScriptCatalogue::StateVariable(module, name, std::move(entry));
}

}  // namespace Korvo::Script
