#pragma once
// A decimal fixed-point number with exactly three digits after the point, for
// values that must add up without binary rounding. The raw value is the number
// times 1000 in 32 bits: -2147483.648 to 2147483.647.
//
// Sums, differences, negation and products wrap on overflow as 32-bit integers do
// (computed in unsigned arithmetic, so the wrap is well defined). Products and
// quotients round their magnitude half up; dividing by zero gives zero.
// Text forms never use a locale: "1.5", "-0.25", "50%"; parsing is invariant
// ("3.14" means the same on every machine).
//
// Conversions to int, float and double are explicit here (an implicit conversion
// to float would make `fixed + 1` ambiguous in C++); from int it is implicit.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace EngineExtensions {

struct Fixed {
    // The number times 1000.
    int32_t rawValue = 0;

    constexpr Fixed() = default;
    // value x 1000, wrapping on overflow.
    constexpr Fixed(int32_t intValue) : rawValue(FromIntRaw(intValue)) {}
    // value x 1000 in double precision (a float is widened first), rounded half to
    // even; NaN gives 0 and values beyond the range clamp to its ends.
    explicit Fixed(float floatValue) : rawValue(RoundToRaw(static_cast<double>(floatValue) * 1000.0)) {}
    explicit Fixed(double doubleValue) : rawValue(RoundToRaw(doubleValue * 1000.0)) {}

    static constexpr Fixed FromRaw(int32_t raw) {
        Fixed f;
        f.rawValue = raw;
        return f;
    }
    static constexpr Fixed zero() { return FromRaw(0); }
    static constexpr Fixed one() { return FromRaw(1000); }
    static constexpr Fixed minusOne() { return FromRaw(-1000); }
    static constexpr Fixed epsilon() { return FromRaw(1); }
    static constexpr Fixed minValue() { return FromRaw(INT32_MIN); }
    static constexpr Fixed maxValue() { return FromRaw(INT32_MAX); }

    // raw x 0.001 rounded half to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
    int32_t intValue() const;
    void SetIntValue(int32_t value) { rawValue = FromIntRaw(value); }
    // raw x 0.001 in double (narrowed for float).
    float floatValue() const { return static_cast<float>(rawValue * 0.001); }
    void SetFloatValue(float value) { *this = Fixed(value); }
    double doubleValue() const { return rawValue * 0.001; }
    void SetDoubleValue(double value) { *this = Fixed(value); }

    explicit operator int32_t() const { return intValue(); }
    explicit operator float() const { return floatValue(); }
    explicit operator double() const { return doubleValue(); }

    friend constexpr Fixed operator+(Fixed a, Fixed b) {
        return FromRaw(Wrap(U(a.rawValue) + U(b.rawValue)));
    }
    friend constexpr Fixed operator-(Fixed a, Fixed b) {
        return FromRaw(Wrap(U(a.rawValue) - U(b.rawValue)));
    }
    friend constexpr Fixed operator-(Fixed a) { return FromRaw(Wrap(0u - U(a.rawValue))); }
    // (|a| |b| + 500) / 1000 in 64 bits, signed back, cut to 32 bits.
    friend Fixed operator*(Fixed a, Fixed b);
    // (|a| 1000 + |b| / 2) / |b| in 64 bits, signed back, cut to 32 bits; 0 when b is 0.
    friend Fixed operator/(Fixed a, Fixed b);
    Fixed& operator+=(Fixed o) { return *this = *this + o; }
    Fixed& operator-=(Fixed o) { return *this = *this - o; }
    Fixed& operator*=(Fixed o) { return *this = *this * o; }
    Fixed& operator/=(Fixed o) { return *this = *this / o; }

    friend constexpr bool operator==(Fixed a, Fixed b) { return a.rawValue == b.rawValue; }
    friend constexpr auto operator<=>(Fixed a, Fixed b) { return a.rawValue <=> b.rawValue; }
    bool Equals(Fixed other) const { return rawValue == other.rawValue; }
    int32_t GetHashCode() const { return rawValue; }

    // "1.5", "0.001", "2000", "-0.25", "0".
    std::string ToString() const { return ToString(false); }
    // The value times 100 with "%": "50%", "0.1%", "0%".
    std::string ToPercentageString() const { return ToString(true); }

    // Parses a plain number ("3.14159" gives 3.142) or a percentage ("12.5%" gives
    // 0.125), keeping the low 32 bits of the rounded raw value. A text that is not a
    // number raises FormatException; an empty or all-blank text IndexOutOfRangeException.
    static Fixed Parse(std::string_view text);
    // The same without errors: false with 0 for a blank or non-numeric text, or when
    // the rounded raw value does not fit in 32 bits.
    static bool TryParse(std::string_view text, Fixed& result);

private:
    static constexpr uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
    static constexpr int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
    static constexpr int32_t FromIntRaw(int32_t v) { return Wrap(U(v) * 1000u); }
    static int32_t RoundToRaw(double scaled);
    std::string ToString(bool percentage) const;
};

}  // namespace EngineExtensions

template <>
struct std::hash<EngineExtensions::Fixed> {
    std::size_t operator()(EngineExtensions::Fixed f) const noexcept {
        return std::hash<int32_t>()(f.rawValue);
    }
};
