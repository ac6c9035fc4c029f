#pragma once
// RGBA colour of floats (usually in [0, 1], HDR values allowed) with the component
// engine's semantics: == is approximate as for Vector4, Lerp clamps t, the named
// colours have the engine's values (yellow is (1, 0.92156863, 0.015686275, 1)).

#include <string>

#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 0.0F;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0F) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Vector4& v)
        : r(v.x), g(v.y), b(v.z), a(v.w) {}                      // NOLINT: implicit as in the engine
    constexpr operator Vector4() const { return {r, g, b, a}; }  // NOLINT: implicit as in the engine

    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    // Channel 0..3 (r, g, b, a); any other index throws lang::IndexOutOfRangeException.
    float operator[](int index) const;
    float& operator[](int index);

    // Luminance 0.299 r + 0.587 g + 0.114 b.
    float grayscale() const noexcept { return 0.299F * r + 0.587F * g + 0.114F * b; }
    // r, g and b converted from gamma (sRGB) to linear space; alpha unchanged.
    Color linear() const noexcept;
    // r, g and b converted from linear to gamma (sRGB) space; alpha unchanged.
    Color gamma() const noexcept;
    // The largest of r, g and b.
    float maxColorComponent() const noexcept;
    // Exact channel equality (operator== is the approximate one).
    bool Equals(const Color& o) const noexcept { return r == o.r && g == o.g && b == o.b && a == o.a; }
    // "RGBA(r, g, b, a)" with three decimals, e.g. "RGBA(1.000, 0.000, 0.000, 1.000)".
    std::string ToString() const;

    // a + (b - a) * t per channel, t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t) noexcept;
    static Color LerpUnclamped(const Color& a, const Color& b, float t) noexcept;
    // Hue, saturation and value, each in [0, 1] for colours in [0, 1].
    static void RGBToHSV(const Color& rgbColor, float& H, float& S, float& V) noexcept;
    // Opaque colour of the given hue, saturation and value; hdr false clamps the result to [0, 1].
    static Color HSVToRGB(float H, float S, float V, bool hdr = true) noexcept;
};

inline constexpr Color Color::red{1.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color Color::green{0.0F, 1.0F, 0.0F, 1.0F};
inline constexpr Color Color::blue{0.0F, 0.0F, 1.0F, 1.0F};
inline constexpr Color Color::white{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color Color::black{0.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color Color::yellow{1.0F, 0.921568632F, 0.0156862754F, 1.0F};
inline constexpr Color Color::cyan{0.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color Color::magenta{1.0F, 0.0F, 1.0F, 1.0F};
inline constexpr Color Color::gray{0.5F, 0.5F, 0.5F, 1.0F};
inline constexpr Color Color::grey{0.5F, 0.5F, 0.5F, 1.0F};
inline constexpr Color Color::clear{0.0F, 0.0F, 0.0F, 0.0F};

inline Color operator+(const Color& a, const Color& b) noexcept {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color operator-(const Color& a, const Color& b) noexcept {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// Channel-wise product (tinting).
inline Color operator*(const Color& a, const Color& b) noexcept {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
inline Color operator*(const Color& a, float d) noexcept {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
}
inline Color operator*(float d, const Color& a) noexcept {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
}
inline Color operator/(const Color& a, float d) noexcept {
    return {a.r / d, a.g / d, a.b / d, a.a / d};
}
// Approximate, as Vector4 ==.
inline bool operator==(const Color& a, const Color& b) noexcept {
    return Vector4(a) == Vector4(b);
}
inline bool operator!=(const Color& a, const Color& b) noexcept {
    return !(a == b);
}

}  // namespace engine
