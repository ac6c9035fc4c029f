#include "extensions/ColorUtils.h"

#include <algorithm>
#include <cmath>

namespace EngineExtensions {

using engine::Color;

namespace {
uint32_t Channel(float v) {
    const float c = std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f);
    return static_cast<uint32_t>(std::nearbyint(c * 255.f));
}
float Hue(float x) {
    float y = std::fmod(std::fmod(x, 1.f) + 1.f, 1.f) * 6.f;
    if (y < 1.f) return y;
    if (y < 3.f) return 1.f;
    if (y < 4.f) return 4.f - y;
    return 0.f;
}
}  // namespace

float ColorUtils::GetPerceivedBrightness(const Color& c) {
    return std::sqrt(0.25f * c.r * c.r + 0.68f * c.g * c.g + 0.07f * c.b * c.b);
}

Color ColorUtils::SetGrayscaleLDR(const Color& color, float grayscale) {
    const float l = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    if (l < 0.001f) return Color(grayscale, grayscale, grayscale, color.a);
    const float k = grayscale / l;
    const float m = std::max({color.r, color.g, color.b});
    if (k <= 1.f || m * k <= 1.f) return Color(color.r * k, color.g * k, color.b * k, color.a);
    const float i = 1.f / m;
    const float s = (1.f - grayscale) / (1.f - l * i);
    auto blend = [&](float c) { return 1.f - (1.f - c * i) * s; };
    return Color(blend(color.r), blend(color.g), blend(color.b), color.a);
}

void ColorUtils::RGBMultiply(Color& color, float factor) {
    color.r *= factor;
    color.g *= factor;
    color.b *= factor;
}

uint32_t ColorUtils::ColorToUInt(const Color& c) {
    return (Channel(c.a) << 24) | (Channel(c.r) << 16) | (Channel(c.g) << 8) | Channel(c.b);
}

Color ColorUtils::UIntToColor(uint32_t argb) {
    return Color(static_cast<float>((argb >> 16) & 0xFF) / 255.f,
                 static_cast<float>((argb >> 8) & 0xFF) / 255.f, static_cast<float>(argb & 0xFF) / 255.f,
                 static_cast<float>((argb >> 24) & 0xFF) / 255.f);
}

Color ColorUtils::HueToColor(float hue) {
    return Color(Hue(hue + 1.f / 3.f), Hue(hue), Hue(hue - 1.f / 3.f), 1.f);
}

}  // namespace EngineExtensions
