#pragma once
// InstructionHandlerUtil: the handler-name list (instruction keys, shared by every
// data type) and the handler table of each data type: for every key, the one
// handler object of that data type (a class for exactly T, or one for every data
// type), or none. Built from the script modules on first use (ScriptModule.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "library/MapListSet.h"
#include "script/IInstructionHandler.h"
#include "script/ScriptModule.h"

namespace Korvo::Script {

// The handler of one key for data type T: at most one of the two is set.
template <class T>
struct HandlerSlot {
    IInstructionHandler<T>* typed = nullptr;
    IInstructionHandler<>* any = nullptr;
    explicit operator bool() const { return typed || any; }
};

class InstructionHandlerUtil {
public:
    InstructionHandlerUtil() = delete;

    static const MapListSet<std::string>& HandlerList() { return ScriptModules::HandlerNames(); }
    // The key of an instruction name (exact, case-sensitive), or -1.
    static int32_t IndexOf(std::string_view name) { return HandlerList().IndexOf(std::string(name)); }

    // The handler of a key for data type T (an empty slot for a key without one, or
    // outside the table).
    template <class T>
    static HandlerSlot<T> Find(int32_t key) {
        const auto& slots = Handlers<T>();
        if (key < 0 || static_cast<std::size_t>(key) >= slots.size()) return {};
        return slots[static_cast<std::size_t>(key)];
    }

    // The handler table of data type T, as long as the handler-name list.
    template <class T>
    static const std::vector<HandlerSlot<T>>& Handlers() {
        static Table<T> table;
        if (table.generation != ScriptModules::Generation()) table.Build();
        return table.slots;
    }

private:
    template <class T>
    struct Table {
        uint32_t generation = 0;
        std::vector<HandlerSlot<T>> slots;
        std::vector<std::shared_ptr<void>> owned;

        void Build() {
            std::vector<std::shared_ptr<void>> made;
            std::vector<HandlerSlot<T>> built(static_cast<std::size_t>(HandlerList().Count()));
            for (const auto& m : ScriptModules::MakeAll(ScriptModules::Role::Handler, typeid(T), made)) {
                HandlerSlot<T>& slot = built[static_cast<std::size_t>(m.key)];
                slot = m.forEveryType
                           ? HandlerSlot<T>{nullptr, static_cast<IInstructionHandler<>*>(m.object)}
                           : HandlerSlot<T>{static_cast<IInstructionHandler<T>*>(m.object), nullptr};
            }
            slots = std::move(built);
            owned = std::move(made);
            generation = ScriptModules::Generation();
        }
    };
};

}  // namespace Korvo::Script
