#pragma once
// The default hash of the insertion-ordered containers: an int32 hash code per key,
// the way the managed runtime gives every value one.
//   - std::string and std::string_view: lang::StableHash of the UTF-8 bytes, the same
//     in every run, so hash codes may be stored with a table;
//   - integers up to 32 bits: the value itself; 64-bit ones: low XOR high half;
//   - enumerations: their underlying integer; bool: 1 or 0;
//   - float and double: their bits (0 and -0 alike, every NaN alike);
//   - pointers and shared_ptr: the address (not stable across runs);
//   - a type with GetHashCode() const or Hash() const (delegates): that member;
//   - anything else: specialise lang::Hasher<K>.

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "lang/StableHash.h"

namespace lang {

namespace detail {

// Folds any integral hash to 32 bits (the two halves of a 64-bit one XORed).
template <class H>
constexpr std::int32_t ToHash32(H h) {
    static_assert(std::is_integral_v<H> || std::is_enum_v<H>, "a hash code must be an integer");
    if constexpr (std::is_enum_v<H>) {
        return ToHash32(static_cast<std::underlying_type_t<H>>(h));
    } else if constexpr (sizeof(H) > 4) {
        const auto v = static_cast<std::uint64_t>(h);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) ^ static_cast<std::uint32_t>(v >> 32));
    } else {
        return static_cast<std::int32_t>(h);
    }
}

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

}  // namespace detail

template <class K>
struct Hasher {
    std::int32_t operator()(const K& key) const {
        if constexpr (requires { key.GetHashCode(); }) {
            return detail::ToHash32(key.GetHashCode());
        } else if constexpr (requires { key.Hash(); }) {
            return detail::ToHash32(key.Hash());
        } else if constexpr (std::is_convertible_v<const K&, std::string_view> && !std::is_pointer_v<K>) {
            return static_cast<std::int32_t>(StableHash(std::string_view(key)));
        } else if constexpr (std::is_same_v<K, bool>) {
            return key ? 1 : 0;
        } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
            return detail::ToHash32(key);
        } else if constexpr (std::is_floating_point_v<K>) {
            if (key == 0) return 0;             // 0 and -0 are equal keys
            if (key != key) return 0x7FC00000;  // every NaN alike
            if constexpr (sizeof(K) == 4) {
                return std::bit_cast<std::int32_t>(key);
            } else {
                return detail::ToHash32(std::bit_cast<std::uint64_t>(static_cast<double>(key)));
            }
        } else if constexpr (std::is_pointer_v<K>) {
            return detail::ToHash32(reinterpret_cast<std::uintptr_t>(key));
        } else if constexpr (detail::IsSharedPointer<K>::value) {
            return detail::ToHash32(reinterpret_cast<std::uintptr_t>(key.get()));
        } else {
            static_assert(sizeof(K) == 0,
                          "no default hash: give the key GetHashCode() const or specialise lang::Hasher");
            return 0;
        }
    }
};

}  // namespace lang
