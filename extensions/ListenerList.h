#pragma once
// The registration list shared by Event<T> and Message<T>: pooled lists of
// (listener, function id) entries that tolerate adds and removes while an
// execution walks them. A change during an execution leaves the running list
// untouched and gives the event a fresh copy; the running list goes back to the
// pool when the execution ends. The executing mark is cleared on every way out
// of an execution, also when a listener throws.
//
// Listeners are not owned. A listener that is also a lang::Trackable (an engine
// object, for instance) is skipped once it is gone; any other listener must be
// removed before it is destroyed.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "extensions/CommonPool.h"
#include "lang/Exceptions.h"
#include "lang/Trackable.h"

namespace EngineExtensions::detail {

// One registration: the listener object (by identity) and its function id.
template <class TListener>
struct ListenerFunc {
    TListener* listener = nullptr;
    int32_t funcId = 0;
    std::weak_ptr<const void> life;  // set when the listener is Trackable
    bool tracked = false;

    // Same listener object and same function id.
    bool operator==(const ListenerFunc& other) const {
        return listener == other.listener && funcId == other.funcId;
    }
    bool IsGone() const { return tracked && life.expired(); }
};

template <class TListener>
class ListenerList {
public:
    using Entry = ListenerFunc<TListener>;
    using List = std::vector<Entry>;
    using Pool = ListPool<Entry>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    bool hasListener() const { return listeners_ != nullptr; }

    void Add(TListener* listener, int32_t funcId, const char* paramName) {
        if (listener == nullptr) throw lang::ArgumentNullException(paramName);
        Entry entry{listener, funcId, {}, false};
        if (auto* trackable = dynamic_cast<const lang::Trackable*>(listener)) {
            entry.life = trackable->LifeToken();
            entry.tracked = true;
        }
        if (!listeners_) {
            listeners_ = Pool::global().Spawn();
        } else if (listeners_.get() == executing_) {
            auto copy = Pool::global().Spawn();
            copy->assign(listeners_->begin(), listeners_->end());
            Retire(std::move(copy));
        }
        listeners_->push_back(std::move(entry));
    }

    void Remove(TListener* listener, int32_t funcId) {
        if (!listeners_) return;
        const Entry key{listener, funcId, {}, false};
        if (listeners_.get() == executing_) {
            if (listeners_->size() > 1) {
                auto copy = Pool::global().Spawn();
                bool skipped = false;
                for (const Entry& e : *listeners_) {
                    if (!skipped && e == key) {
                        skipped = true;
                        continue;
                    }
                    copy->push_back(e);
                }
                Retire(std::move(copy));
            } else if ((*listeners_)[0] == key) {
                Retire(nullptr);
            }
            return;
        }
        for (auto it = listeners_->begin(); it != listeners_->end(); ++it) {
            if (*it == key) {
                listeners_->erase(it);
                break;
            }
        }
        if (listeners_->empty()) Pool::global().Despawn(std::move(listeners_));
    }

    void Clear() {
        if (!listeners_) return;
        if (listeners_.get() == executing_) {
            Retire(nullptr);
        } else {
            Pool::global().Despawn(std::move(listeners_));
        }
    }

    // Calls `call(listener, funcId)` for every entry present when the execution
    // starts, in order. No list: nothing. A nested execution throws
    // lang::InvalidOperationException.
    template <class Call>
    void Execute(Call&& call) {
        if (!listeners_) return;
        if (executing_ != nullptr) throw lang::InvalidOperationException();
        executing_ = listeners_.get();
        const ExecutionEnd end{*this};
        const std::size_t count = executing_->size();
        for (std::size_t i = 0; i < count; ++i) {
            // Read by index each time: the running list itself never changes.
            const Entry& entry = (*executing_)[i];
            if (entry.IsGone()) continue;
            call(entry.listener, entry.funcId);
        }
    }

private:
    // Ends an execution however it is left: the running list goes back to the
    // pool when it was replaced, and the executing mark is cleared.
    struct ExecutionEnd {
        ListenerList& owner;
        ~ExecutionEnd() {
            if (owner.retired_) {
                Pool::global().Despawn(std::move(owner.retired_));
            }
            owner.executing_ = nullptr;
        }
    };

    // Replaces the running list by `next` (null: no listener), keeping the
    // running list alive until the execution ends.
    void Retire(typename Pool::Handle next) {
        retired_ = std::move(listeners_);
        listeners_ = std::move(next);
    }

    typename Pool::Handle listeners_;
    const List* executing_ = nullptr;
    typename Pool::Handle retired_;  // the running list once it was replaced
};

}  // namespace EngineExtensions::detail
