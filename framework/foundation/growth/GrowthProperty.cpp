/*
 * Computes growth values as big integers in fixed point, where 10000 stands for 1.0. Each setter
 * stores its field and recalculates the cached value, which grows linearly with level. ConsumeCost
 * is calculated on demand instead and grows exponentially from the base level.
 */
#include "framework/foundation/growth/GrowthProperty.h"

#include <fmt/format.h>

#include <cmath>

#include "lang/Exceptions.h"

const lang::BigInteger& GrowthProperty::PowerBase() {
    static const lang::BigInteger base(1000);
    return base;
}

lang::BigInteger GrowthProperty::FloatToBigInt(float value) {
    // The product is a float, so a large finite input can still become infinite here and be
    // rejected below, as NaN is.
    const float product = value * 10000.0f;
    if (!std::isfinite(product))
        throw lang::OverflowException("Value was either too large or too small for a BigInteger.");
    // Floor rounds towards negative infinity: 1.23456 becomes 12345, and -0.00005 becomes -1.
    const double floored = std::floor(static_cast<double>(product));
    // The limit lies below the int64 maximum, which keeps the cast defined.
    if (std::fabs(floored) < 9.0e18) return lang::BigInteger(static_cast<std::int64_t>(floored));
    // Every float beyond int64 is an integer; its exact decimal digits.
    return lang::BigInteger::Parse(fmt::format("{:.0f}", floored));
}

void GrowthProperty::SetLevel(std::int32_t value) {
    m_level = value;
    Recompute();
}
void GrowthProperty::SetGrowth(float value) {
    m_growth = value;
    Recompute();
}
void GrowthProperty::SetGrowthPower(std::int32_t value) {
    m_growthPower = value;
    Recompute();
}
void GrowthProperty::SetBaseValue(float value) {
    m_baseValue = value;
    Recompute();
}
void GrowthProperty::SetBaseLevel(std::int32_t value) {
    m_baseLevel = value;
    Recompute();
}
void GrowthProperty::SetPower(std::int32_t value) {
    m_power = value;
    Recompute();
}

void GrowthProperty::Recompute() {
    // Level 1 adds no growth. Widening first keeps the subtraction from overflowing at the lowest
    // int32 level.
    const lang::BigInteger steps = lang::BigInteger(static_cast<std::int64_t>(m_level) - 1);
    // With base 1.5, power 1, growth 0.5, growth power 0 and level 3 this is 1000 * 15000 + 5000 *
    // 2 = 15010000.
    m_value = lang::BigInteger::Pow(PowerBase(), m_power) * FloatToBigInt(m_baseValue) +
              lang::BigInteger::Pow(PowerBase(), m_growthPower) * FloatToBigInt(m_growth) * steps;
}

lang::BigInteger GrowthProperty::ConsumeCost() const {
    const std::int64_t n64 = static_cast<std::int64_t>(m_level) - m_baseLevel;
    if (n64 < 0) throw lang::ArgumentOutOfRangeException("exponent", "The level is below the base level.");
    if (n64 > INT32_MAX) throw lang::OverflowException("The level is too far above the base level.");
    const auto n = static_cast<std::int32_t>(n64);
    // Each growth factor carries its own 10000, so n of them are divided out, last, to lose
    // precision only once. Base 1, power 0, growth 1.5 and n = 2 give 22500, which is 2.25 in
    // fixed point.
    return lang::BigInteger::Pow(PowerBase(), m_power) * FloatToBigInt(m_baseValue) *
           lang::BigInteger::Pow(FloatToBigInt(m_growth), n) /
           lang::BigInteger::Pow(lang::BigInteger(10000), n);
}
