#pragma once
// Script modules: the lists of instruction handler and variable classes that
// scripts can name. C++ has no run-time reflection, so a module is written out by
// a registration function (CoreScriptModule() and those of the game's own
// instructions) in a fixed order, which is the "declaration order" of the naming
// rules. Start-up hands the game's modules to ScriptUtil::InitScriptAssemblies
// once, before the first script is parsed; nothing registers itself.
//
// From the modules, in module order and then entry order:
//   - the handler-name list (InstructionHandlerUtil::HandlerList): the position of
//     a name is the instruction key shared by every data type;
//   - the variable-name list (VarUtil::FloatVarList): first the plain variables of
//     every module, then the array variables; the position is the variable key;
//   - per data type T, the handler table and the variable slots: an object of every
//     class that serves every data type or exactly T, at the position of its name
//     (a later class of the same name replaces an earlier one).
// A name already listed keeps its first position.
//
// The lists are built on first use and kept until ResetForTests (each reset starts
// a new generation, so the per-type tables build again). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "library/MapListSet.h"
#include "script/IInstructionHandler.h"
#include "script/IVar.h"

namespace Korvo::Script {

class ScriptModule {
public:
    explicit ScriptModule(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Lists a handler class under its script name. H implements
    // IInstructionHandler<> (every data type) or IInstructionHandler<T> (T only)
    // and has a parameterless constructor.
    template <class H>
    ScriptModule& Handler(std::string name);
    // Lists a variable class: it implements IFloat<...>, IArrayFloat<...> or both.
    template <class V>
    ScriptModule& Variable(std::string name);

    // One listed class.
    struct Entry {
        std::string name;
        bool handler = false, plain = false, array = false;
        // The data type served by each role; empty: every data type.
        std::optional<std::type_index> handlerType, plainType, arrayType;
        std::shared_ptr<void> (*make)() = nullptr;  // a new object (as the class itself)
        void* (*asHandler)(void*) = nullptr;        // class -> its handler interface
        void* (*asPlain)(void*) = nullptr;          // class -> its IFloat interface
        void* (*asArray)(void*) = nullptr;          // class -> its IArrayFloat interface
    };
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    template <class X>
    static std::optional<std::type_index> TypeOf() {
        if constexpr (std::is_void_v<X>)
            return std::nullopt;
        else
            return std::type_index(typeid(X));
    }
    template <class C>
    static std::shared_ptr<void> Make() {
        return std::make_shared<C>();
    }

    std::string name_;
    std::vector<Entry> entries_;
};

template <class H>
ScriptModule& ScriptModule::Handler(std::string name) {
    using T = typename H::DataType;
    static_assert(std::is_base_of_v<IInstructionHandler<T>, H>, "H is not an instruction handler");
    Entry e;
    e.name = std::move(name);
    e.handler = true;
    e.handlerType = TypeOf<T>();
    e.make = &Make<H>;
    e.asHandler = [](void* p) -> void* { return static_cast<IInstructionHandler<T>*>(static_cast<H*>(p)); };
    entries_.push_back(std::move(e));
    return *this;
}

template <class V>
ScriptModule& ScriptModule::Variable(std::string name) {
    Entry e;
    e.name = std::move(name);
    if constexpr (requires { typename V::FloatDataType; }) {
        using T = typename V::FloatDataType;
        static_assert(std::is_base_of_v<IFloat<T>, V>);
        e.plain = true;
        e.plainType = TypeOf<T>();
        e.asPlain = [](void* p) -> void* { return static_cast<IFloat<T>*>(static_cast<V*>(p)); };
    }
    if constexpr (requires { typename V::ArrayDataType; }) {
        using T = typename V::ArrayDataType;
        static_assert(std::is_base_of_v<IArrayFloat<T>, V>);
        e.array = true;
        e.arrayType = TypeOf<T>();
        e.asArray = [](void* p) -> void* { return static_cast<IArrayFloat<T>*>(static_cast<V*>(p)); };
    }
    static_assert(
        requires { typename V::FloatDataType; } || requires { typename V::ArrayDataType; },
        "V is not a script variable");
    e.make = &Make<V>;
    entries_.push_back(std::move(e));
    return *this;
}

using ScriptModuleList = std::vector<std::shared_ptr<const ScriptModule>>;

// The modules in use and the name lists built from them.
class ScriptModules {
public:
    ScriptModules() = delete;

    // Sets the modules, only when none were set before; returns whether they were taken.
    static bool Init(ScriptModuleList modules);
    static bool IsSet() { return generation_ != 0; }
    // The modules; InvalidOperationException when none were set (scripts would
    // otherwise compile against empty name lists).
    static const ScriptModuleList& Modules();
    // Changes whenever the modules are set or reset; 0 while none are set.
    static uint32_t Generation() { return generation_; }

    static const MapListSet<std::string>& HandlerNames();
    static const MapListSet<std::string>& VariableNames();

    // Forgets the modules and the lists (tests).
    static void ResetForTests();

    // One new object of every class of the modules that plays `role` for every data
    // type or for exactly `type`, with its name's position, in module and entry order.
    // `object` points at the role's interface for that data type: IInstructionHandler<>,
    // IFloat<> or IArrayFloat<> when `forEveryType`, else the interface for `type`.
    // The objects are kept alive by `owned`.
    enum class Role { Handler, Plain, Array };
    struct Made {
        int32_t key;
        void* object;
        bool forEveryType;
    };
    static std::vector<Made> MakeAll(Role role, std::type_index type,
                                     std::vector<std::shared_ptr<void>>& owned);

private:
    static inline uint32_t generation_ = 0;
    static inline uint32_t nextGeneration_ = 1;
};

}  // namespace Korvo::Script
