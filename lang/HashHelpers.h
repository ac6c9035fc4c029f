#pragma once
// Table sizes of the insertion-ordered hash containers (lang/Dictionary.h,
// lang/HashSet.h): a fixed table of primes, each about 1.2 times the one before,
// searched for the first size that is not below the request. Doubling the count and
// taking the next prime gives the growth 3, 7, 17, 37, 89, 197, 431, ...

#include <cstdint>
#include <span>

namespace lang::HashHelpers {

// The 72 table sizes, in increasing order (3 ... 7199369).
std::span<const std::int32_t> Primes();

// An even candidate is prime only when it is 2; an odd one when no odd divisor from 3
// up to its integer square root divides it (so 1 counts as prime).
bool IsPrime(std::int32_t candidate);

// The first table size not below `min`; past the table, the first odd prime from
// (min | 1) upward whose predecessor is no multiple of 101 (or `min` itself when
// none fits in int32). A negative `min` throws ArgumentException "min < 0".
std::int32_t GetPrime(std::int32_t min);

// The size a full table grows to: GetPrime(2 * oldSize), with the doubling done in
// 32-bit arithmetic; 2146435069 when the doubling passes that largest array size but
// still fits in int32. A doubling past int32 (2^30 entries or more) is negative, so
// GetPrime throws.
std::int32_t ExpandPrime(std::int32_t oldSize);

}  // namespace lang::HashHelpers
