#pragma once
// RGBA colour of bytes. Conversion from Color clamps each channel to [0, 1] and
// rounds channel × 255 half to even; conversion to Color divides by 255.

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // From a Color: byte = round(clamp01(channel) * 255), halves to even; NaN gives 0.
    Color32(const Color& c) noexcept;  // NOLINT: implicit as in the engine
    // To a Color: channel / 255.
    operator Color() const noexcept {  // NOLINT: implicit as in the engine
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }

    // Channel 0..3 (r, g, b, a); any other index throws lang::IndexOutOfRangeException.
    uint8_t operator[](int index) const;
    uint8_t& operator[](int index);

    // "RGBA(r, g, b, a)", e.g. "RGBA(255, 0, 0, 255)".
    std::string ToString() const;

    // Per channel a + (b - a) * t truncated to a byte, t clamped to [0, 1].
    static Color32 Lerp(const Color32& a, const Color32& b, float t) noexcept;
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t) noexcept;
};

// Exact channel equality.
inline bool operator==(const Color32& x, const Color32& y) noexcept {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline bool operator!=(const Color32& x, const Color32& y) noexcept {
    return !(x == y);
}

}  // namespace engine
