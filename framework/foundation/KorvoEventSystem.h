#pragma once
// The process-wide typed event bus. Any code subscribes a handler to an event key
// (GameEvent<Ts...>), unsubscribes it, and emits the event with the key's payload
// values, which calls every subscribed handler at once, synchronously, in the
// order they were added. Main thread only: nothing is locked.
//
// Slot i of the table belongs to the key whose index is i; finding an event's
// handlers is one bounds test and one array access. A slot holds an immutable
// chain that subscribing and unsubscribing replace, so an emission walks the
// chain it started with: a handler added during it is not called by it, one
// removed during it still is. A chain replaced (or cleared) while any emission
// runs is kept until the outermost emission ends, so an emission holds no
// reference count of its own. Emitting allocates nothing. A handler whose target
// is gone is skipped; the bus never drops handlers by itself.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Delegate.h"
#include "library/ArrayUtil.h"
#include "library/GameEvent.h"

class KorvoEventSystem {
public:
    KorvoEventSystem() = delete;

    // Subscribes `action` (appended; the same handler may be added twice). The
    // table grows to the key's index. An empty handler changes no chain.
    template <class... Ts>
    static void On(const GameEvent<Ts...>& eventType,
                   const std::type_identity_t<lang::Action<Ts...>>& action) {
        auto& list = slots_;
        Korvo::ArrayUtil::CompleteList(list, eventType.index + 1);
        Slot& slot = list[static_cast<std::size_t>(eventType.index)];
        auto next = std::make_shared<Chain<Ts...>>();
        if (slot.type == TypeTag<Ts...>() && slot.chain)
            *next = *static_cast<const Chain<Ts...>*>(slot.chain.get());
        if (!action.IsEmpty()) next->push_back(action);
        Store(slot, std::move(next));
    }

    // Unsubscribes the last occurrence of a handler equal to `action` (same target
    // and function; a newly built delegate of the same binding matches).
    template <class... Ts>
    static void Off(const GameEvent<Ts...>& eventType,
                    const std::type_identity_t<lang::Action<Ts...>>& action) {
        auto& list = slots_;
        if (!Korvo::ArrayUtil::HasIndex(list, eventType.index)) return;
        Slot& slot = list[static_cast<std::size_t>(eventType.index)];
        const Chain<Ts...>* chain = ChainOf<Ts...>(slot);
        if (!chain) return;
        for (std::size_t i = chain->size(); i-- > 0;) {
            if ((*chain)[i] == action) {
                auto next = std::make_shared<Chain<Ts...>>(*chain);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                Store(slot, std::move(next));
                return;
            }
        }
    }

    // On when `add`, else Off.
    template <class... Ts>
    static void Set(const GameEvent<Ts...>& eventType,
                    const std::type_identity_t<lang::Action<Ts...>>& action, bool add) {
        if (add) {
            On(eventType, action);
        } else {
            Off(eventType, action);
        }
    }

    // Calls the key's handlers with the payload (each handler gets its own copy of
    // every value). A key beyond the table does nothing and does not grow it. A
    // handler that throws ends the emission; the exception reaches the caller.
    template <class... Ts>
    static void Emit(const GameEvent<Ts...>& eventType, std::type_identity_t<Ts>... args) {
        auto& list = slots_;
        if (!Korvo::ArrayUtil::HasIndex(list, eventType.index)) return;
        const Slot& slot = list[static_cast<std::size_t>(eventType.index)];
        if (slot.type != TypeTag<Ts...>() || !slot.chain) return;
        // The chain stays alive while the emission runs: one replaced meanwhile is retired.
        const auto& chain = *static_cast<const Chain<Ts...>*>(slot.chain.get());
        const Emitting emitting;
        for (const auto& handler : chain) {
            if (handler.IsTargetAlive()) handler.Invoke(args...);
        }
    }

    // Drops every handler of a key without payload.
    static void Clear(const GameEvent<>& eventType);
    // Drops every slot: the table becomes empty and grows again from nothing.
    static void Clear();

    // Number of slots in the table.
    static int32_t SlotCount() { return static_cast<int32_t>(slots_.size()); }
    // Number of handlers subscribed to a key (0 for a key beyond the table).
    template <class... Ts>
    static int32_t HandlerCount(const GameEvent<Ts...>& eventType) {
        auto& list = slots_;
        if (!Korvo::ArrayUtil::HasIndex(list, eventType.index)) return 0;
        const Chain<Ts...>* chain = ChainOf<Ts...>(list[static_cast<std::size_t>(eventType.index)]);
        return chain ? static_cast<int32_t>(chain->size()) : 0;
    }

private:
    template <class... Ts>
    using Chain = std::vector<lang::Action<Ts...>>;

    // One slot: the chain and the handler type it was built for (both empty when
    // the slot is empty).
    struct Slot {
        const void* type = nullptr;
        std::shared_ptr<const void> chain;
    };

    template <class... Ts>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }

    template <class... Ts>
    static const Chain<Ts...>* ChainOf(const Slot& slot) {
        if (slot.type != TypeTag<Ts...>() || !slot.chain) return nullptr;
        return static_cast<const Chain<Ts...>*>(slot.chain.get());
    }

    // While an emission runs: its depth; chains replaced meanwhile wait in `retired_`.
    struct Emitting {
        Emitting() { ++depth_; }
        ~Emitting() {
            if (--depth_ == 0 && !retired_.empty()) retired_.clear();
        }
        Emitting(const Emitting&) = delete;
        Emitting& operator=(const Emitting&) = delete;
    };
    // Keeps a slot's chain alive until the outermost emission ends (when one runs).
    static void Retire(Slot& slot) {
        if (depth_ > 0 && slot.chain) retired_.push_back(std::move(slot.chain));
    }

    template <class... Ts>
    static void Store(Slot& slot, std::shared_ptr<Chain<Ts...>> next) {
        Retire(slot);
        if (next->empty()) {
            slot = Slot{};
        } else {
            slot.type = TypeTag<Ts...>();
            slot.chain = std::move(next);
        }
    }

    static inline std::vector<Slot> slots_;
    static inline int depth_ = 0;
    static inline std::vector<std::shared_ptr<const void>> retired_;
};
