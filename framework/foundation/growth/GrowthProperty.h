#pragma once
// A levelled numeric property for idle-style growth. Value and upgrade cost are exact big
// integers in fixed point with four decimal places (a float f enters as floor(f * 10000)),
// so they grow past any machine number:
//   Value       = 1000^Power * F(BaseValue) + 1000^GrowthPower * F(Growth) * (Level - 1)
//   ConsumeCost = 1000^Power * F(BaseValue) * F(Growth)^n / 10000^n,  n = Level - BaseLevel
// (F(f) = floor(f * 10000), the division truncating once at the end). Every setter
// recomputes Value at once; ConsumeCost is computed on each read.

#include <cstdint>

#include "lang/BigInteger.h"

class GrowthProperty {
public:
    static const lang::BigInteger& PowerBase();

    // floor(value * 10000) as a big integer, for any finite float (also beyond the int32
    // range). NaN and infinities throw lang::OverflowException.
    static lang::BigInteger FloatToBigInt(float value);

    std::int32_t Level() const { return m_level; }
    void SetLevel(std::int32_t value);
    float Growth() const { return m_growth; }
    void SetGrowth(float value);
    std::int32_t GrowthPower() const { return m_growthPower; }
    void SetGrowthPower(std::int32_t value);
    float BaseValue() const { return m_baseValue; }
    void SetBaseValue(float value);
    std::int32_t BaseLevel() const { return m_baseLevel; }
    void SetBaseLevel(std::int32_t value);
    std::int32_t Power() const { return m_power; }
    void SetPower(std::int32_t value);

    // The value last computed by a setter (0 until one ran).
    const lang::BigInteger& Value() const { return m_value; }
    // The cost of the next level. A level below the base level throws
    // lang::ArgumentOutOfRangeException ("exponent"); a negative power does too.
    lang::BigInteger ConsumeCost() const;

private:
    void Recompute();

    std::int32_t m_level = 0;
    float m_growth = 0.0f;
    std::int32_t m_growthPower = 0;
    float m_baseValue = 0.0f;
    std::int32_t m_baseLevel = 0;
    std::int32_t m_power = 0;
    lang::BigInteger m_value;
};
