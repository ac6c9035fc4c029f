#include "lang/HashHelpers.h"

#include <cmath>
#include <limits>

#include "lang/Exceptions.h"

namespace lang::HashHelpers {

namespace {

constexpr std::int32_t kPrimes[] = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369,
};

constexpr std::int32_t kHashPrime = 101;
constexpr std::int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

}  // namespace

std::span<const std::int32_t> Primes() {
    return kPrimes;
}

bool IsPrime(std::int32_t candidate) {
    // A negative candidate has no square root to bound the divisors; as in the
    // original algorithm no divisor is tried, so an odd one counts as prime.
    if (candidate < 0) return (candidate & 1) != 0;
    if ((candidate & 1) != 0) {
        const auto limit = static_cast<std::int32_t>(std::sqrt(static_cast<double>(candidate)));
        for (std::int32_t divisor = 3; divisor <= limit; divisor += 2) {
            if (candidate % divisor == 0) return false;
        }
        return true;
    }
    return candidate == 2;
}

std::int32_t GetPrime(std::int32_t min) {
    if (min < 0) throw ArgumentException("min < 0");
    for (std::int32_t prime : kPrimes) {
        if (prime >= min) return prime;
    }
    for (std::int32_t i = (min | 1); i < std::numeric_limits<std::int32_t>::max(); i += 2) {
        if (IsPrime(i) && (i - 1) % kHashPrime != 0) return i;
    }
    return min;
}

std::int32_t ExpandPrime(std::int32_t oldSize) {
    const auto newSize = static_cast<std::int32_t>(2u * static_cast<std::uint32_t>(oldSize));
    // A doubling that wraps past int32 is negative and fails in GetPrime.
    if (newSize > kMaxPrimeArrayLength && oldSize < kMaxPrimeArrayLength) return kMaxPrimeArrayLength;
    return GetPrime(newSize);
}

}  // namespace lang::HashHelpers
