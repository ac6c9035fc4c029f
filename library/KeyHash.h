#pragma once
// Hashing and equality of dictionary keys as the key type defines them: std::hash
// where it exists, else the type's own GetHashCode() or Hash(); equality is
// Equals() when the type has it, else ==. Internal to library/.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "lang/Exceptions.h"
#include "library/ListAccess.h"

namespace Korvo::detail {

template <class K>
struct KeyHash {
    std::size_t operator()(const K& key) const {
        if constexpr (requires {
                          { std::hash<K>()(key) } -> std::convertible_to<std::size_t>;
                      })
            return std::hash<K>()(key);
        else if constexpr (requires {
                               { key.GetHashCode() } -> std::convertible_to<std::size_t>;
                           })
            return static_cast<std::size_t>(key.GetHashCode());
        else
            return static_cast<std::size_t>(key.Hash());
    }
};

template <class K>
struct KeyEqual {
    bool operator()(const K& a, const K& b) const { return DefaultEquals(a, b); }
};

// Whether a key stands for "null": a null pointer, or an empty delegate or handle.
template <class K>
bool IsNullKey(const K& key) {
    if constexpr (std::is_pointer_v<K> || std::is_null_pointer_v<K>)
        return key == nullptr;
    else if constexpr (requires {
                           { key.IsEmpty() } -> std::convertible_to<bool>;
                       })
        return key.IsEmpty();
    else if constexpr (requires {
                           { key == nullptr } -> std::convertible_to<bool>;
                       })
        return key == nullptr;
    else
        return false;
}

// Dictionaries refuse null keys with ArgumentNullException("key").
template <class K>
void CheckKey(const K& key) {
    if (IsNullKey(key)) throw lang::ArgumentNullException("key");
}

}  // namespace Korvo::detail
