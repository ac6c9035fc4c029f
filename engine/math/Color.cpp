/*
 * Implements channel access, colour space conversion, blending and the HSV conversions. RGBToHSV
 * picks the dominant channel and leaves the arithmetic to a helper; HSVToRGB reverses it by
 * splitting the hue into six sectors.
 */
#include "engine/math/Color.h"

#include "engine/math/Components.h"
#include "engine/math/FloatText.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// This order defines both the channel indices and the order in ToString.
constexpr float Color::*kComponents[] = {&Color::r, &Color::g, &Color::b, &Color::a};

std::string IndexMessage(int index) {
    return "Invalid Color index(" + std::to_string(index) + ")!";
}

}  // namespace

float Color::operator[](int index) const {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

float& Color::operator[](int index) {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

Color Color::linear() const noexcept {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const noexcept {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

float Color::maxColorComponent() const noexcept {
    return Mathf::Max(Mathf::Max(r, g), b);
}

std::string Color::ToString() const {
    return detail::ComponentsText("RGBA", *this, kComponents, [](float c) { return FormatFixed(c, 3); });
}

Color Color::Lerp(const Color& a, const Color& b, float t) noexcept {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// A t outside [0, 1] extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
Color Color::LerpUnclamped(const Color& a, const Color& b, float t) noexcept {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {

// The offset places the dominant channel on a hue circle of six parts: red 0, green 2, blue 4. The
// other two channels shift the hue by up to one part either way. For (1, 0.5, 0) V is 1, S is 1
// and H is 0.5 / 6, about 0.083.
void RGBToHSVHelper(float offset, float dominant, float colorOne, float colorTwo, float& H, float& S,
                    float& V) noexcept {
    V = dominant;
    if (V != 0.0F) {
        float small = colorOne > colorTwo ? colorTwo : colorOne;
        float diff = V - small;
        // No difference means a grey, which would divide by zero below.
        if (diff != 0.0F) {
            S = diff / V;
            H = offset + ((colorOne - colorTwo) / diff);
        } else {
            S = 0.0F;
            H = offset + (colorOne - colorTwo);
        }
        H /= 6.0F;
        // Red with more blue than green comes out negative: (1, 0, 0.5) gives -0.083, wrapped to
        // about 0.917.
        if (H < 0.0F) H += 1.0F;
    } else {
        S = 0.0F;
        H = 0.0F;
    }
}

}  // namespace

void Color::RGBToHSV(const Color& c, float& H, float& S, float& V) noexcept {
    // The comparisons are strict, so ties fall through: greys and yellow (1, 1, 0) take the red
    // branch, cyan (0, 1, 1) the green one.
    if (c.b > c.g && c.b > c.r)
        RGBToHSVHelper(4.0F, c.b, c.r, c.g, H, S, V);
    else if (c.g > c.r)
        RGBToHSVHelper(2.0F, c.g, c.b, c.r, H, S, V);
    else
        RGBToHSVHelper(0.0F, c.r, c.g, c.b, H, S, V);
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) noexcept {
    // Starting from white sets alpha to 1; only r, g and b change afterwards.
    Color result = white;
    if (S == 0.0F) {
        result.r = result.g = result.b = V;
    } else if (V == 0.0F) {
        result.r = result.g = result.b = 0.0F;
    } else {
        result.r = result.g = result.b = 0.0F;
        float hToFloor = H * 6.0F;
        int32_t sector = Mathf::FloorToInt(hToFloor);
        float t = hToFloor - static_cast<float>(sector);
        // var1 is the lowest channel, var2 falls across the sector and var3 rises. For H = 0.75, S
        // = V = 1 the scaled hue is 4.5, so sector 4, t = 0.5 and the result is (0.5, 0, 1).
        float var1 = V * (1.0F - S);
        float var2 = V * (1.0F - S * t);
        float var3 = V * (1.0F - S * (1.0F - t));
        auto set = [&result](float r, float g, float b) {
            result.r = r;
            result.g = g;
            result.b = b;
        };
        switch (sector) {
            case 0:
                set(V, var3, var1);
                break;
            case 1:
                set(var2, V, var1);
                break;
            case 2:
                set(var1, V, var3);
                break;
            case 3:
                set(var1, var2, V);
                break;
            case 4:
                set(var3, var1, V);
                break;
            case 5:
                set(V, var1, var2);
                break;
            // Here t is 0, so var3 equals var1 and the colour matches that of H = 0.
            case 6:
                set(V, var3, var1);
                break;  // H == 1
            case -1:
                set(V, var1, var2);
                break;  // H slightly below 0
            default:
                break;  // hue out of range: black
        }
        if (!hdr) {
            result.r = Mathf::Clamp(result.r, 0.0F, 1.0F);
            result.g = Mathf::Clamp(result.g, 0.0F, 1.0F);
            result.b = Mathf::Clamp(result.b, 0.0F, 1.0F);
        }
    }
    return result;
}

}  // namespace engine
