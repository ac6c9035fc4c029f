#pragma once
// CallbackDispatcher<T>: callback names to handlers. Under each name the handlers
// run in the order they were added; a handler takes zero to four arguments, and
// Invoke with arguments of types A... calls only the handlers of exactly that
// kind (lang::Action<A...>), skipping the others. T is the concrete dispatcher,
// whose one shared instance is InstancePro.
//
// Invoke walks the live list: the next handler is taken after the current call
// returns, so one added meanwhile at the end still runs and one removed
// meanwhile does not. An exception from a handler is logged (with the callback
// name) and the walk goes on with the next handler.
//
// Main thread only.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogConsole.h"
#include "lang/Delegate.h"

template <class T>
class CallbackDispatcher : public std::enable_shared_from_this<CallbackDispatcher<T>> {
public:
    // The shared instance, made on first access. Holders keep it alive past Reset.
    static std::shared_ptr<T> InstancePro() {
        if (!s_instance) s_instance = std::make_shared<T>();
        return s_instance;
    }
    // Clears every handler of the shared instance and forgets it; the next
    // InstancePro makes a new one.
    static void Reset() {
        if (s_instance) s_instance->handlers_.clear();
        s_instance.reset();
    }

    template <class... A>
    void Add(std::string_view name, lang::Action<A...> handler) {
        static_assert(sizeof...(A) <= 4, "handlers take at most four arguments");
        auto it = handlers_.find(name);
        if (it == handlers_.end()) it = handlers_.emplace(std::string(name), List()).first;
        it->second.push_back(std::make_shared<Handler<A...>>(std::move(handler)));
    }

    // Removes the first handler equal to `handler`; the name goes when its list is empty.
    template <class... A>
    bool Remove(std::string_view name, const lang::Action<A...>& handler) {
        auto it = handlers_.find(name);
        if (it == handlers_.end()) return false;
        List& list = it->second;
        auto found = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<HandlerBase>& h) {
            auto* typed = dynamic_cast<Handler<A...>*>(h.get());
            return typed && typed->action == handler;
        });
        if (found == list.end()) return false;
        list.erase(found);
        if (list.empty()) handlers_.erase(it);
        return true;
    }

    template <class... A>
    void Invoke(std::string_view name, const A&... args) {
        static_assert(sizeof...(A) <= 4, "handlers take at most four arguments");
        auto keepAlive = this->weak_from_this().lock();  // a handler may Reset the shared instance
        std::shared_ptr<HandlerBase> current;
        std::size_t index = 0;
        for (;;) {
            auto it = handlers_.find(name);
            if (it == handlers_.end()) return;
            const List& list = it->second;
            if (current) {
                if (index < list.size() && list[index] == current) {
                    ++index;
                } else {
                    auto at = std::find(list.begin(), list.end(), current);
                    if (at != list.end()) index = static_cast<std::size_t>(at - list.begin()) + 1;
                    // else: the current handler was removed and `index` already names its follower
                }
            }
            if (index >= list.size()) return;
            current = list[index];
            auto* typed = dynamic_cast<Handler<A...>*>(current.get());
            if (!typed) continue;
            try {
                typed->action.Invoke(args...);
            } catch (const std::exception& e) {
                LogFailure(name, e.what());
            } catch (...) {
                LogFailure(name, "unknown exception");
            }
        }
    }

    // Handlers under `name`.
    int Count(std::string_view name) const {
        auto it = handlers_.find(name);
        return it == handlers_.end() ? 0 : static_cast<int>(it->second.size());
    }

    virtual ~CallbackDispatcher() = default;

protected:
    CallbackDispatcher() = default;

private:
    struct HandlerBase {
        virtual ~HandlerBase() = default;
    };
    template <class... A>
    struct Handler final : HandlerBase {
        explicit Handler(lang::Action<A...> a) : action(std::move(a)) {}
        lang::Action<A...> action;
    };
    using List = std::vector<std::shared_ptr<HandlerBase>>;

    static void LogFailure(std::string_view name, std::string_view what) {
        engine::Debug::LogError("Host callback '" + std::string(name) + "' failed: " + std::string(what));
    }

    std::map<std::string, List, std::less<>> handlers_;
    static inline std::shared_ptr<T> s_instance;
};

// The dispatcher every host controller registers its callbacks with.
class HostCallbackDispatcher : public CallbackDispatcher<HostCallbackDispatcher> {
public:
    HostCallbackDispatcher() = default;
};
