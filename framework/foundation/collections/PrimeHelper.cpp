#include "framework/foundation/collections/PrimeHelper.h"

#include "lang/HashHelpers.h"

namespace KorvoCommon {

std::span<const std::int32_t> PrimeHelper::Primes() {
    return lang::HashHelpers::Primes();
}

bool PrimeHelper::IsPrime(std::int32_t candidate) {
    // The square root of a negative number has no integer part; such a candidate has no
    // divisor to try, like 1.
    if (candidate < 0) return (candidate & 1) != 0;
    return lang::HashHelpers::IsPrime(candidate);
}

std::int32_t PrimeHelper::GetPrime(std::int32_t min) {
    return lang::HashHelpers::GetPrime(min);
}

std::int32_t PrimeHelper::ExpandPrime(std::int32_t oldSize) {
    return lang::HashHelpers::ExpandPrime(oldSize);
}

}  // namespace KorvoCommon
