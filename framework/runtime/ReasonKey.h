#pragma once
// ReasonKey: one member of a set (or a map key) of mixed kinds, compared by
// value: texts (any string type; equal texts are one key), engine objects (by
// instance id, which is never reused, whatever pointer type names them), other
// objects (by identity, through any of their bases), and values such as page
// types (equal when of the same type and equal).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Object.h"

class ReasonKey {
public:
    template <class T>
    static ReasonKey Of(const T& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, ReasonKey>) {
            return value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view> &&
                             (!std::is_pointer_v<std::decay_t<T>> ||
                              std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<T>>>,
                                             char>)) {
            return Make<std::string>(std::string(std::string_view(value)));
        } else if constexpr (std::is_pointer_v<V>) {
            using P = std::remove_cv_t<std::remove_pointer_t<V>>;
            if constexpr (std::is_base_of_v<engine::Object, P>) {
                return Make<ObjectId>(
                    ObjectId{value ? static_cast<const engine::Object*>(value)->GetInstanceID() : 0});
            } else if constexpr (std::is_polymorphic_v<P>) {
                return Make<const void*>(value ? dynamic_cast<const void*>(value) : nullptr);
            } else {
                return Make<const void*>(static_cast<const void*>(value));
            }
        } else {
            return Make<V>(value);
        }
    }

    bool operator==(const ReasonKey& other) const {
        return type_ == other.type_ && equals_(value_.get(), other.value_.get());
    }
    std::size_t Hash() const { return hash_(value_.get()) ^ (type_.hash_code() << 1); }
    struct Hasher {
        std::size_t operator()(const ReasonKey& key) const { return key.Hash(); }
    };

    bool IsText() const { return type_ == std::type_index(typeid(std::string)); }
    // The text of a text key, or empty.
    std::string Text() const {
        return IsText() ? *static_cast<const std::string*>(value_.get()) : std::string();
    }

private:
    struct ObjectId {
        int32_t id;
        bool operator==(const ObjectId&) const = default;
    };
    using EqualFunction = bool (*)(const void*, const void*);
    using HashFunction = std::size_t (*)(const void*);

    ReasonKey(const std::type_info& type, std::shared_ptr<const void> value, EqualFunction equals,
              HashFunction hash)
        : type_(type), value_(std::move(value)), equals_(equals), hash_(hash) {}

    template <class V>
    static ReasonKey Make(V value) {
        return ReasonKey(typeid(V), std::make_shared<const V>(std::move(value)), &EqualAs<V>, &HashAs<V>);
    }
    template <class V>
    static bool EqualAs(const void* a, const void* b) {
        return *static_cast<const V*>(a) == *static_cast<const V*>(b);
    }
    template <class V>
    static std::size_t HashAs(const void* v) {
        const V& value = *static_cast<const V*>(v);
        if constexpr (std::is_same_v<V, ObjectId>) {
            return std::hash<int32_t>()(value.id);
        } else if constexpr (std::is_enum_v<V>) {
            return std::hash<std::underlying_type_t<V>>()(static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (requires { std::hash<V>()(value); }) {
            return std::hash<V>()(value);
        } else {
            return 0;  // equal values still meet: the hash only spreads them
        }
    }

    std::type_index type_;
    std::shared_ptr<const void> value_;
    EqualFunction equals_;
    HashFunction hash_;
};
