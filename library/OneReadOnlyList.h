#pragma once
// A read-only list of exactly one element, and its enumerator, for feeding one value
// where a list is expected without allocating a collection.

#include <cstdint>
#include <iterator>
#include <utility>

#include "lang/Exceptions.h"
#include "library/EnumeratorIterator.h"

namespace Korvo {

// Walks one value: the first step after construction or Reset succeeds, every later
// step fails; Dispose ends the walk. Current() gives the value at any time.
template <class T>
class OneEnumerator {
public:
    explicit OneEnumerator(T value) : value(std::move(value)) {}

    bool MoveNext() {
        if (notZero) return false;
        notZero = true;
        return true;
    }
    const T& Current() const { return value; }
    void Dispose() { notZero = true; }
    void Reset() { notZero = false; }

    T value;
    bool notZero = false;
};

template <class T>
class OneReadOnlyList {
public:
    explicit OneReadOnlyList(T value) : value(std::move(value)) {}

    int32_t Count() const { return 1; }
    // The value for index 0; any other index raises IndexOutOfRangeException.
    const T& operator[](int32_t index) const {
        if (index != 0) throw lang::IndexOutOfRangeException();
        return value;
    }
    OneEnumerator<T> GetEnumerator() const { return OneEnumerator<T>(value); }
    detail::EnumeratorIterator<OneEnumerator<T>> begin() const {
        return detail::EnumeratorIterator<OneEnumerator<T>>(GetEnumerator());
    }
    std::default_sentinel_t end() const { return {}; }

    const T value;
};

}  // namespace Korvo
