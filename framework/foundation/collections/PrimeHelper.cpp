/*
 * Forwards every call unchanged to lang::HashHelpers, which alone holds the primes and the growth
 * rule.
 */
#include "framework/foundation/collections/PrimeHelper.h"

#include "lang/HashHelpers.h"

namespace KorvoCommon {

std::span<const std::int32_t> PrimeHelper::Primes() {
    return lang::HashHelpers::Primes();
}

bool PrimeHelper::IsPrime(std::int32_t candidate) {
    return lang::HashHelpers::IsPrime(candidate);
}

std::int32_t PrimeHelper::GetPrime(std::int32_t min) {
    return lang::HashHelpers::GetPrime(min);
}

// From 3 slots, the doubled 6 leads to 7.
std::int32_t PrimeHelper::ExpandPrime(std::int32_t oldSize) {
    return lang::HashHelpers::ExpandPrime(oldSize);
}

}  // namespace KorvoCommon
