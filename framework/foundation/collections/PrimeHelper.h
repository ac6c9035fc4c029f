#pragma once
// Table sizes of SerializableDictionary: the same fixed table of primes and growth rule
// as the insertion-ordered containers of lang/ (lang/HashHelpers.h), so a stored table
// and a lang::Dictionary grow through the same sizes (3, 7, 17, 37, ...).

#include <cstdint>
#include <span>

namespace KorvoCommon {

class PrimeHelper {
public:
    PrimeHelper() = delete;

    // The 72 table sizes, 3 ... 7199369, in increasing order.
    static std::span<const std::int32_t> Primes();

    // An even candidate is prime only when it is 2; an odd one when its integer square
    // root is below 3 (so 1 and negative odd numbers count as prime) or no odd divisor
    // from 3 up to that root divides it.
    static bool IsPrime(std::int32_t candidate);
    // The first table size not below `min`; beyond the table the first odd prime from
    // (min | 1) whose predecessor is no multiple of 101 (or `min` when none fits).
    // A negative `min` throws lang::ArgumentException "min < 0".
    static std::int32_t GetPrime(std::int32_t min);
    // GetPrime(2 * oldSize) with the doubling in 32-bit arithmetic; 2146435069 when the
    // doubling passes that size but still fits. A doubling past int32 throws as GetPrime.
    static std::int32_t ExpandPrime(std::int32_t oldSize);
};

}  // namespace KorvoCommon
