#pragma once
// Colour helpers: perceived brightness, grey level, packing to and from 32-bit ARGB
// and a hue wheel.

#include <cstdint>

#include "engine/math/Color.h"

namespace EngineExtensions {

class ColorUtils {
public:
    ColorUtils() = delete;

    // sqrt(0.25 r^2 + 0.68 g^2 + 0.07 b^2).
    static float GetPerceivedBrightness(const engine::Color& color);
    // The colour with luminance `grayscale`: scaled, or (when scaling would pass 1)
    // scaled to a full largest channel and blended toward white. Alpha kept.
    static engine::Color SetGrayscaleLDR(const engine::Color& color, float grayscale);
    // r, g and b multiplied; alpha unchanged.
    static void RGBMultiply(engine::Color& color, float factor);
    // (a << 24) | (r << 16) | (g << 8) | b, each channel clamped to [0, 1], times 255,
    // rounded half to even.
    static int32_t ColorToInt(const engine::Color& c) { return static_cast<int32_t>(ColorToUInt(c)); }
    static uint32_t ColorToUInt(const engine::Color& c);
    // The four bytes over 255, alpha from the top byte.
    static engine::Color IntToColor(int32_t argb) { return UIntToColor(static_cast<uint32_t>(argb)); }
    static engine::Color UIntToColor(uint32_t argb);
    // Full saturation and value: 0 red, 1/3 green, 2/3 blue.
    static engine::Color HueToColor(float hue);
};

}  // namespace EngineExtensions
