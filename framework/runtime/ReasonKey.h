#pragma once
// ReasonKey: one member of a set of reasons of mixed kinds, compared by value:
// texts (any string type; equal texts are one reason), objects (by identity:
// a pointer to the same object through any of its bases is one reason), and
// values such as page types (equal when of the same type and equal).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

class ReasonKey {
public:
    template <class T>
    static ReasonKey Of(const T& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_convertible_v<const T&, std::string_view> &&
                      (!std::is_pointer_v<std::decay_t<T>> ||
                       std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<T>>>, char>)) {
            return ReasonKey(typeid(std::string), std::make_shared<const std::string>(std::string_view(value)),
                             &EqualAs<std::string>);
        } else if constexpr (std::is_pointer_v<V>) {
            using P = std::remove_cv_t<std::remove_pointer_t<V>>;
            const void* identity;
            if constexpr (std::is_polymorphic_v<P>) {
                identity = value ? dynamic_cast<const void*>(value) : nullptr;
            } else {
                identity = static_cast<const void*>(value);
            }
            return ReasonKey(typeid(const void*), std::make_shared<const void* const>(identity), &EqualAs<const void*>);
        } else {
            return ReasonKey(typeid(V), std::make_shared<const V>(value), &EqualAs<V>);
        }
    }

    bool operator==(const ReasonKey& other) const {
        return type_ == other.type_ && equals_(value_.get(), other.value_.get());
    }
    // The text of a text reason, or empty.
    std::string Text() const {
        return type_ == std::type_index(typeid(std::string)) ? *static_cast<const std::string*>(value_.get())
                                                             : std::string();
    }

private:
    using EqualFunction = bool (*)(const void*, const void*);
    ReasonKey(const std::type_info& type, std::shared_ptr<const void> value, EqualFunction equals)
        : type_(type), value_(std::move(value)), equals_(equals) {}

    template <class V>
    static bool EqualAs(const void* a, const void* b) {
        return *static_cast<const V*>(a) == *static_cast<const V*>(b);
    }

    std::type_index type_;
    std::shared_ptr<const void> value_;
    EqualFunction equals_;
};
