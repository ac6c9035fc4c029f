#pragma once
// AS, assertions that log and carry on: a failed check writes one error-level
// message with the tag "断言", coloured black, with a call stack; nothing throws
// and nothing stops. A passed check does nothing. Always compiled in.
//
// Null tests: a pointer, smart pointer, optional or weak handle is null when it
// refers to nothing; an engine-object handle is null also once its object has
// been destroyed; a value without a null state (a number, a struct) never is.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "framework/foundation/logging/KorvoLogging.h"

namespace KorvoCommon::detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsWeakPtr : std::false_type {};
template <class T>
struct IsWeakPtr<std::weak_ptr<T>> : std::true_type {};

// Whether `value` counts as null for AS.IsNull / AS.IsNotNull.
template <class T>
bool IsNullValue(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return true;
    } else if constexpr (std::is_pointer_v<U> &&
                         std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<U>>>) {
        // An engine object destroyed but not yet released reads as null.
        return value == nullptr || !value->IsTrackedAlive();
    } else if constexpr (std::is_pointer_v<U>) {
        return value == nullptr;
    } else if constexpr (IsOptional<U>::value) {
        return !value.has_value();
    } else if constexpr (IsWeakPtr<U>::value) {
        return value.expired();
    } else if constexpr (requires {
                             { value.IsAlive() } -> std::convertible_to<bool>;
                         }) {
        return !value.IsAlive();  // weak handles of engine objects: destroyed reads as null
    } else if constexpr (std::is_class_v<U> && std::is_constructible_v<bool, const U&>) {
        return !static_cast<bool>(value);
    } else {
        return false;
    }
}

}  // namespace KorvoCommon::detail

class AS {
public:
    AS() = delete;

    static constexpr const char* ASLogTag = "断言";

    static void IsTrue(bool value) { IsTrue(value, "断言失败,期望值为真"); }
    [[gnu::noinline]] static void IsTrue(bool value, const std::string& message) {
        if (!value) Fail(message);
    }
    // The predicate is called once.
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    static void IsTrue(F&& func) { IsTrue(static_cast<bool>(func()), "断言失败,期望值为真"); }
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    static void IsTrue(F&& func, const std::string& message) { IsTrue(static_cast<bool>(func()), message); }

    static void IsFalse(bool value) { IsFalse(value, "断言失败,期望值为假"); }
    [[gnu::noinline]] static void IsFalse(bool value, const std::string& message) {
        if (value) Fail(message);
    }
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    static void IsFlase(F&& func) { IsFalse(static_cast<bool>(func()), "断言失败,期望值为假"); }
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    static void IsFlase(F&& func, const std::string& message) { IsFalse(static_cast<bool>(func()), message); }

    template <class T>
    static void IsNull(const T& value) {
        IsNull(value, "断言失败,对象需要为空");
    }
    template <class T>
    [[gnu::noinline]] static void IsNull(const T& value, const std::string& message) {
        if (!KorvoCommon::detail::IsNullValue(value)) Fail(message);
    }
    template <class T>
    static void IsNotNull(const T& value) {
        IsNotNull(value, "断言失败,对象需要不为空");
    }
    template <class T>
    [[gnu::noinline]] static void IsNotNull(const T& value, const std::string& message) {
        if (KorvoCommon::detail::IsNullValue(value)) Fail(message);
    }

private:
    // The message is pushed as text without arguments: braces stay as they are.
    // Inlined so that the captured stack starts at the caller of the check.
    [[gnu::always_inline]] static inline void Fail(const std::string& message) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(
            ASLogTag, KorvoCommon::KorvoLogging::LogItemPool().GetLogItemFromCache(message),
            engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, KorvoCommon::KorvoLogLevel::Error, true);
    }
};
