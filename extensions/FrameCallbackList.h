#pragma once
// A multicast list of frame callbacks without arguments. Adding or removing builds
// a new list and swaps it in with a compare-and-swap retry loop, so a call under way
// keeps the list it started with and the accessors are safe from any thread.
// Callbacks run in the order added; one added twice runs twice; removing takes out
// the most recent equal subscription. A callback whose target is gone is skipped.

#include <atomic>
#include <memory>
#include <vector>

#include "lang/Delegate.h"

namespace EngineExtensions {

class EngineUtils;

class FrameCallbackList {
public:
    using Callback = lang::Action<>;

    FrameCallbackList() = default;
    FrameCallbackList(const FrameCallbackList&) = delete;
    FrameCallbackList& operator=(const FrameCallbackList&) = delete;

    // Subscribes `callback` (an empty one is ignored).
    void Add(const Callback& callback) {
        if (callback.IsEmpty()) return;
        auto current = list_.load();
        while (true) {
            auto next = std::make_shared<std::vector<Callback>>();
            if (current) *next = *current;
            next->push_back(callback);
            if (list_.compare_exchange_weak(current,
                                            std::shared_ptr<const std::vector<Callback>>(std::move(next))))
                return;
        }
    }
    // Unsubscribes the most recent equal subscription; false when there is none.
    bool Remove(const Callback& callback) {
        auto current = list_.load();
        while (true) {
            if (!current) return false;
            std::size_t i = current->size();
            while (i > 0 && !((*current)[i - 1] == callback))
                --i;
            if (i == 0) return false;
            std::shared_ptr<const std::vector<Callback>> next;
            if (current->size() > 1) {
                auto copy = std::make_shared<std::vector<Callback>>(*current);
                copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i - 1));
                next = std::move(copy);
            }
            if (list_.compare_exchange_weak(current, next)) return true;
        }
    }
    FrameCallbackList& operator+=(const Callback& callback) {
        Add(callback);
        return *this;
    }
    FrameCallbackList& operator-=(const Callback& callback) {
        Remove(callback);
        return *this;
    }

    int Count() const {
        auto current = list_.load();
        return current ? static_cast<int>(current->size()) : 0;
    }
    bool IsEmpty() const { return Count() == 0; }
    // Drops every subscription (test fixtures).
    void Clear() { list_.store(nullptr); }

    // Calls every subscriber of the list as it is now. An exception from one ends
    // the call (the later subscribers miss it) and reaches the caller.
    void Invoke() const {
        auto current = list_.load();
        if (!current) return;
        for (const Callback& c : *current)
            if (c.IsTargetAlive()) c.Invoke();
    }

private:
    std::atomic<std::shared_ptr<const std::vector<Callback>>> list_;
};

}  // namespace EngineExtensions
