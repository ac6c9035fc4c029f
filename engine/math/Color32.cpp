/*
 * Converts float colours to bytes, blends byte colours, and gives indexed and text access to their
 * channels. Both indexers and ToString use one table of member pointers, so they agree on the
 * order r, g, b, a. Lerp only clamps t and hands over to LerpUnclamped, which blends in float and
 * saturates back to a byte.
 */
#include "engine/math/Color32.h"

#include "engine/math/Components.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) noexcept {
    // Clamp01 lets NaN through, and RoundToInt then makes it 0. A channel of 0.5 gives 127.5,
    // which rounds to the even 128.
    return static_cast<uint8_t>(Mathf::Clamp(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0F), 0, 255));
}

// a + (b - a) * t truncated toward zero, kept within a byte for extrapolated t.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) noexcept {
    // The difference may be negative: from 200 to 100, t = 0.25 gives 175.
    float v = static_cast<float>(a) + static_cast<float>(static_cast<int>(b) - static_cast<int>(a)) * t;
    return static_cast<uint8_t>(Mathf::Clamp(CheckedToInt(v), 0, 255));
}

constexpr uint8_t Color32::*kComponents[] = {&Color32::r, &Color32::g, &Color32::b, &Color32::a};

std::string IndexMessage(int index) {
    return "Invalid Color32 index(" + std::to_string(index) + ")!";
}

}  // namespace

Color32::Color32(const Color& c) noexcept : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

uint8_t Color32::operator[](int index) const {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

uint8_t& Color32::operator[](int index) {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

std::string Color32::ToString() const {
    return detail::ComponentsText("RGBA", *this, kComponents, [](int32_t c) { return std::to_string(c); });
}

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t) noexcept {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t) noexcept {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

}  // namespace engine
