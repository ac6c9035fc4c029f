#pragma once
// Comparable callbacks. A delegate's identity is what it is bound to, never its
// captured state:
//   - a member function bound to an object: (object, member function);
//   - a free function: the function (no target);
//   - a lambda with an owner: (owner, the lambda's code);
//   - a lambda without an owner: the lambda's code (no target).
// Two delegates are equal when their identities are, so a handler can be removed
// with a newly built delegate of the same binding. A delegate bound to a
// Trackable object (or to a shared_ptr) is skipped once that object is gone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"
#include "lang/Trackable.h"

namespace lang {

namespace detail {

struct DelegateIdentity {
    const void* target = nullptr;           // bound object or owner; nullptr: no target
    const std::type_info* kind = nullptr;    // type of the member function, function or lambda
    std::array<unsigned char, 16> code{};    // bytes of the member-function or function pointer

    bool operator==(const DelegateIdentity& o) const {
        if (target != o.target || code != o.code) return false;
        if (kind == o.kind) return true;
        return kind && o.kind && *kind == *o.kind;
    }
    // Equal identities have the same target and code, so those two make the hash; the
    // kind is left out (its hash_code hashes the whole type name on every call).
    std::size_t Hash() const {
        std::uint64_t words[2];
        std::memcpy(words, code.data(), sizeof(words));
        std::size_t h = std::hash<const void*>()(target);
        h ^= words[0] + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= words[1] + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

template <class P>
std::array<unsigned char, 16> CodeBytes(const P& pointer) {
    static_assert(sizeof(P) <= 16, "callable pointer too large for a delegate identity");
    std::array<unsigned char, 16> bytes{};
    std::memcpy(bytes.data(), &pointer, sizeof(P));
    return bytes;
}

template <class T>
std::weak_ptr<const void> LifeOf(const T* object, bool& tracked) {
    if constexpr (std::is_base_of_v<Trackable, T>) {
        tracked = object != nullptr;
        return object ? static_cast<const Trackable*>(object)->LifeToken() : std::weak_ptr<const void>();
    } else {
        tracked = false;
        return {};
    }
}

}  // namespace detail

template <class R, class... Args>
class Delegate {
public:
    using Signature = R(Args...);

    // An empty delegate: invoking it throws NullReferenceException.
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A free function: no target.
    Delegate(R (*function)(Args...)) {
        if (!function) return;
        fn_ = function;
        id_.kind = &typeid(function);
        id_.code = detail::CodeBytes(function);
    }

    // A member function bound to an object.
    template <class T, class M, class = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    Delegate(T* target, M method) {
        if (!target || !method) return;
        fn_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        id_.target = target;
        id_.kind = &typeid(M);
        id_.code = detail::CodeBytes(method);
        life_ = detail::LifeOf<std::remove_cv_t<T>>(target, tracked_);
    }

    // A member function bound to a shared object; skipped once the object is gone.
    template <class T, class M, class = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    Delegate(const std::shared_ptr<T>& target, M method) : Delegate(target.get(), method) {
        if (target && !tracked_) {
            life_ = target;
            tracked_ = true;
        }
    }

    // A lambda (or other function object) whose identity is its owner and its code.
    // Skipped once a Trackable owner is gone.
    template <class O, class F,
              class = std::enable_if_t<std::is_invocable_r_v<R, std::decay_t<F>&, Args...> &&
                                       !std::is_member_function_pointer_v<std::decay_t<F>>>>
    Delegate(O* owner, F&& function) : fn_(std::forward<F>(function)) {
        id_.target = owner;
        id_.kind = &typeid(std::decay_t<F>);
        life_ = detail::LifeOf<std::remove_cv_t<O>>(owner, tracked_);
    }

    // A lambda without an owner: no target; its identity is its code alone.
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, std::decay_t<F>&, Args...> &&
                                                 !std::is_pointer_v<std::decay_t<F>> &&
                                                 !std::is_same_v<std::decay_t<F>, Delegate>>>
    static Delegate Lambda(F&& function) {
        Delegate d;
        d.fn_ = std::forward<F>(function);
        d.id_.kind = &typeid(std::decay_t<F>);
        return d;
    }

    bool IsEmpty() const { return !fn_; }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    // The bound object or owner; nullptr for free functions and ownerless lambdas.
    const void* Target() const { return id_.target; }
    bool HasTarget() const { return id_.target != nullptr; }
    // False once a tracked target has died; true for untracked callbacks.
    bool IsTargetAlive() const { return !tracked_ || !life_.expired(); }

    // Calls the callback. A callback whose target has died is not called and the
    // default result comes back. An empty delegate throws NullReferenceException.
    R Invoke(Args... args) const {
        if (!fn_) throw NullReferenceException();
        if (tracked_ && life_.expired()) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return fn_(std::forward<Args>(args)...);
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

    // What the delegate is bound to (see the top of this file). Equal delegates have equal
    // identities; an empty delegate's identity has no kind, every other one has one.
    const detail::DelegateIdentity& Identity() const { return id_; }

    bool operator==(const Delegate& o) const {
        if (IsEmpty() || o.IsEmpty()) return IsEmpty() == o.IsEmpty();
        return id_ == o.id_;
    }
    bool operator==(std::nullptr_t) const { return IsEmpty(); }
    std::size_t Hash() const { return IsEmpty() ? 0 : id_.Hash(); }

private:
    std::function<R(Args...)> fn_;
    detail::DelegateIdentity id_;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
};

// Callback without result: Action<>, Action<int>, Action<int, std::string>, ...
template <class... Args>
using Action = Delegate<void, Args...>;

// Callback with a result R first: Func<bool>, Func<int, float>, ...
template <class R, class... Args>
using Func = Delegate<R, Args...>;

// A multicast event. The chain is immutable: adding or removing builds a new one,
// and Invoke walks the chain it found when it began, so a handler added during an
// invocation is not called by it, and one removed during it still is.
// Handlers whose target has died are skipped.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    // Appends a handler; an empty one is ignored. The same handler may be added twice.
    void Add(const Handler& handler) {
        if (handler.IsEmpty()) return;
        auto next = std::make_shared<std::vector<Handler>>();
        if (chain_) *next = *chain_;
        next->push_back(handler);
        chain_ = std::move(next);
    }
    // Removes the last occurrence of an equal handler; false when there was none.
    bool Remove(const Handler& handler) {
        if (!chain_ || handler.IsEmpty()) return false;
        for (std::size_t i = chain_->size(); i-- > 0;) {
            if ((*chain_)[i] == handler) {
                if (chain_->size() == 1) {
                    chain_.reset();
                } else {
                    auto next = std::make_shared<std::vector<Handler>>(*chain_);
                    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                    chain_ = std::move(next);
                }
                return true;
            }
        }
        return false;
    }
    bool Contains(const Handler& handler) const {
        if (!chain_) return false;
        for (const auto& h : *chain_)
            if (h == handler) return true;
        return false;
    }
    void Clear() { chain_.reset(); }
    int Count() const { return chain_ ? static_cast<int>(chain_->size()) : 0; }
    bool IsEmpty() const { return !chain_; }

    // Calls every handler in the order added. A handler that throws ends the walk
    // and the exception reaches the caller.
    void Invoke(Args... args) const {
        auto chain = chain_;  // snapshot: no allocation
        if (!chain) return;
        for (const auto& h : *chain) {
            if (h.IsTargetAlive()) h.Invoke(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    Event& operator+=(const Handler& h) { Add(h); return *this; }
    Event& operator-=(const Handler& h) { Remove(h); return *this; }

private:
    std::shared_ptr<const std::vector<Handler>> chain_;
};

}  // namespace lang

template <class R, class... Args>
struct std::hash<lang::Delegate<R, Args...>> {
    std::size_t operator()(const lang::Delegate<R, Args...>& d) const { return d.Hash(); }
};
