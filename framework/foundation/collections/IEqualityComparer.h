#pragma once
// Hash and equality of keys, for containers that take a comparer at construction.
// A container given none uses the default: lang::Hasher<K> and operator==.

#include <cstdint>
#include <functional>

#include "lang/Hasher.h"

namespace KorvoCommon {

template <class K>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(const K& a, const K& b) const = 0;
    virtual std::int32_t GetHashCode(const K& key) const = 0;
};

namespace detail {

// Functors over an optional comparer (nullptr: the default hash and equality), in the
// shape lang::Dictionary takes.
template <class K>
struct ComparerHash {
    const IEqualityComparer<K>* comparer = nullptr;
    std::int32_t operator()(const K& key) const {
        return comparer ? comparer->GetHashCode(key) : lang::Hasher<K>()(key);
    }
};
template <class K>
struct ComparerEqual {
    const IEqualityComparer<K>* comparer = nullptr;
    bool operator()(const K& a, const K& b) const { return comparer ? comparer->Equals(a, b) : a == b; }
};

}  // namespace detail

}  // namespace KorvoCommon
