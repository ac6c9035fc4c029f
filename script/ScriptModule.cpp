/*
 * Keeps the script modules, derives the name lists from them and creates the listed classes for
 * one data type. Init stores the modules; each name list is built when first asked for and then
 * reused until a reset. MakeAll walks the modules in the same order and pairs each new object with
 * the position of its name. HandlerNames, VariableNames and MakeAll all go through Modules(), so
 * they throw while no modules are set.
 */
#include "script/ScriptModule.h"

#include "lang/Exceptions.h"
#include "script/Expression.h"

namespace Korvo::Script {

namespace {

// An empty optional means "not built yet", which differs from a list that was built and holds no
// names.
struct State {
    ScriptModuleList modules;
    std::optional<MapListSet<std::string>> handlerNames;
    std::optional<MapListSet<std::string>> variableNames;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

bool ScriptModules::Init(ScriptModuleList modules) {
    if (IsSet()) return false;
    State& s = GetState();
    s.modules.clear();
    // Null modules are dropped here, which lets the loops below dereference every pointer without
    // a test.
    for (auto& m : modules)
        if (m) s.modules.push_back(std::move(m));
    s.handlerNames.reset();
    s.variableNames.reset();
    // The counter survives ResetForTests, so set, reset, set gives generations 1, 0, 2, and a
    // table built under 1 cannot pass for a current one.
    generation_ = nextGeneration_++;
    Expression::Restamp();
    return true;
}

const ScriptModuleList& ScriptModules::Modules() {
    if (!IsSet())
        throw lang::InvalidOperationException(
            "script modules are not set: ScriptUtil::InitScriptAssemblies must run before the first script "
            "is "
            "parsed or run");
    return GetState().modules;
}

const MapListSet<std::string>& ScriptModules::HandlerNames() {
    const ScriptModuleList& modules = Modules();
    State& s = GetState();
    if (!s.handlerNames) {
        s.handlerNames.emplace();
        for (const auto& m : modules)
            for (const auto& e : m->Entries())
                if (e.handler) s.handlerNames->TryAdd(e.name);
    }
    return *s.handlerNames;
}

const MapListSet<std::string>& ScriptModules::VariableNames() {
    const ScriptModuleList& modules = Modules();
    State& s = GetState();
    if (!s.variableNames) {
        s.variableNames.emplace();
        // Plain variables need a full pass of their own before the arrays. With array A and plain
        // B in the first module and plain C in the second, the order is B, C, A. A class with both
        // roles keeps its place from this pass.
        for (const auto& m : modules)
            for (const auto& e : m->Entries())
                if (e.plain) s.variableNames->TryAdd(e.name);
        for (const auto& m : modules)
            for (const auto& e : m->Entries())
                if (e.array) s.variableNames->TryAdd(e.name);
    }
    return *s.variableNames;
}

std::vector<ScriptModules::Made> ScriptModules::MakeAll(Role role, std::type_index type,
                                                        std::vector<std::shared_ptr<void>>& owned) {
    const MapListSet<std::string>& names = role == Role::Handler ? HandlerNames() : VariableNames();
    std::vector<Made> made;
    for (const auto& m : Modules()) {
        for (const auto& e : m->Entries()) {
            const bool plays = role == Role::Handler ? e.handler : role == Role::Plain ? e.plain : e.array;
            if (!plays) continue;
            const auto& served = role == Role::Handler ? e.handlerType
                                 : role == Role::Plain ? e.plainType
                                                       : e.arrayType;
            // A class bound to another data type is skipped; one with no type is kept for every T.
            if (served && *served != type) continue;
            owned.push_back(e.make());
            void* self = owned.back().get();
            // The entry's own cast is needed because an interface may lie at a different address
            // from the object that implements it. The view does not own anything and is valid only
            // while `owned` holds the object.
            void* view = role == Role::Handler ? e.asHandler(self)
                         : role == Role::Plain ? e.asPlain(self)
                                               : e.asArray(self);
            made.push_back({names.IndexOf(e.name), view, !served.has_value()});
        }
    }
    return made;
}

void ScriptModules::ResetForTests() {
    State& s = GetState();
    s.modules.clear();
    s.handlerNames.reset();
    s.variableNames.reset();
    generation_ = 0;
    Expression::Restamp();
}

}  // namespace Korvo::Script
