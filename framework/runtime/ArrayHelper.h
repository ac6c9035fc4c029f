#pragma once
// ArrayHelper: a random pick from a list.

#include <cstdint>
#include <span>
#include <vector>

#include "lang/Exceptions.h"
#include "library/RandomSource.h"

class ArrayHelper {
public:
    ArrayHelper() = delete;

    // One element, drawn with the engine's integer random range [0, count). An
    // empty list throws lang::IndexOutOfRangeException (and draws nothing).
    template <class T>
    static const T& Random(std::span<const T> list) {
        if (list.empty()) throw lang::IndexOutOfRangeException();
        const int32_t index = Korvo::detail::RandomSource::Range(0, static_cast<int32_t>(list.size()));
        return list[static_cast<std::size_t>(index)];
    }
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        return Random(std::span<const T>(list));
    }
};
