/*
 * Maps progress x to an eased value with a closed formula per Ease, and gives each Ease a display
 * name. Evaluate is stateless and does not clamp x; over 0 to 1 every curve runs from 0 to 1, up
 * to float rounding. Back and elastic curves leave that range on the way, so callers must accept
 * values below 0 or above 1.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBack1 = 1.70158f;
// Back constants: kBack1 sets how far the curve overshoots, kBack2 is the larger amount for the
// in-out form, and kBack3 is kBack1 + 1 so that kBack3 - kBack1 brings InBack to 1 at x = 1.
constexpr float kBack2 = kBack1 * 1.525f;
constexpr float kBack3 = kBack1 + 1.f;
// Angular steps of the elastic sines. With x scaled by 10, one swing takes 0.3 of the progress;
// with x scaled by 20 in the in-out form, kElastic5 makes it 0.225.
constexpr float kElastic4 = (2.f * kPi) / 3.f;
constexpr float kElastic5 = (2.f * kPi) / 4.5f;

// The math helpers compute in double and round to float once at the end.
float Pow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}
float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

// Four parabolas joined where they touch 1. As n1 equals d1 squared, the first reaches 1 at x = 1
// / 2.75. Each later piece shifts x to its own centre and adds its lowest height: 0.75, 0.9375,
// then 0.984375. The shifts and heights belong together; changing one alone opens a jump at a
// join.
float OutBounce(float x) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (x < 1.f / d1) return n1 * x * x;
    if (x < 2.f / d1) {
        x -= 1.5f / d1;
        return n1 * x * x + 0.75f;
    }
    if (x < 2.5f / d1) {
        x -= 2.25f / d1;
        return n1 * x * x + 0.9375f;
    }
    x -= 2.625f / d1;
    return n1 * x * x + 0.984375f;
}

// Indexed by the numeric value of Ease, so the order here must follow the enum's values.
constexpr std::array<std::string_view, 32> kNames = {
    "Linear",       "InSine",     "OutSine",     "InOutSine",
    "InQuad",       "OutQuad",    "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",     "OutQuart",
    "InOutQuart",   "InQuint",    "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo",   "InCirc",
    "OutCirc",      "InOutCirc",  "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",     "InOutBack",
    "InBounce",     "OutBounce",  "InOutBounce", "CustomAnimationCurve",
};

}  // namespace

std::string_view EaseUtility::Name(Ease ease) {
    const auto i = static_cast<int32_t>(ease);
    // Guards the index against values cast from outside the enum.
    if (i < 0 || i >= static_cast<int32_t>(kNames.size())) return "Ease(?)";
    return kNames[static_cast<std::size_t>(i)];
}

float EaseUtility::Evaluate(float x, Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return x;
        case Ease::InSine:
            return 1.f - Cos((x * kPi) / 2.f);
        case Ease::OutSine:
            return Sin((x * kPi) / 2.f);
        case Ease::InOutSine:
            return -(Cos(kPi * x) - 1.f) / 2.f;
        case Ease::InQuad:
            return x * x;
        case Ease::OutQuad:
            return 1.f - (1.f - x) * (1.f - x);
        case Ease::InOutQuad:
            // The in-out power curves play the ease-in at double speed to 0.5, then its mirror
            // image: here 0.25 gives 0.125 and 0.75 gives 0.875.
            return x < 0.5f ? 2.f * x * x : 1.f - Pow(-2.f * x + 2.f, 2.f) / 2.f;
        case Ease::InCubic:
            return x * x * x;
        case Ease::OutCubic:
            return 1.f - Pow(1.f - x, 3.f);
        case Ease::InOutCubic:
            return x < 0.5f ? 4.f * x * x * x : 1.f - Pow(-2.f * x + 2.f, 3.f) / 2.f;
        case Ease::InQuart:
            return x * x * x * x;
        case Ease::OutQuart:
            return 1.f - Pow(1.f - x, 4.f);
        case Ease::InOutQuart:
            return x < 0.5f ? 8.f * x * x * x * x : 1.f - Pow(-2.f * x + 2.f, 4.f) / 2.f;
        case Ease::InQuint:
            return x * x * x * x * x;
        case Ease::OutQuint:
            return 1.f - Pow(1.f - x, 5.f);
        case Ease::InOutQuint:
            return x < 0.5f ? 16.f * x * x * x * x * x : 1.f - Pow(-2.f * x + 2.f, 5.f) / 2.f;
        case Ease::InExpo:
            // The power never reaches zero: at x = 0 it would give 2^-10, about 0.001, so the
            // start is returned exactly. OutExpo has the same need at x = 1.
            return x == 0.f ? 0.f : Pow(2.f, 10.f * x - 10.f);
        case Ease::OutExpo:
            return x == 1.f ? 1.f : 1.f - Pow(2.f, -10.f * x);
        case Ease::InOutExpo:
            if (x == 0.f || x == 1.f) return x;
            return x < 0.5f ? Pow(2.f, 20.f * x - 10.f) / 2.f : (2.f - Pow(2.f, -20.f * x + 10.f)) / 2.f;
        case Ease::InCirc:
            // An x above 1 makes the root's argument negative and the result NaN.
            return 1.f - Sqrt(1.f - x * x);
        case Ease::OutCirc:
            return Sqrt(1.f - (x - 1.f) * (x - 1.f));
        case Ease::InOutCirc:
            return x < 0.5f ? (1.f - Sqrt(1.f - (2.f * x) * (2.f * x))) / 2.f
                            : (Sqrt(1.f - (-2.f * x + 2.f) * (-2.f * x + 2.f)) + 1.f) / 2.f;
        case Ease::InElastic:
            // The formula gives about -0.0005 at x = 0, so the end points are returned as they
            // are.
            if (x == 0.f || x == 1.f) return x;
            return -Pow(2.f, 10.f * x - 10.f) * Sin((x * 10.f - 10.75f) * kElastic4);
        case Ease::OutElastic:
            if (x == 0.f || x == 1.f) return x;
            return Pow(2.f, -10.f * x) * Sin((x * 10.f - 0.75f) * kElastic4) + 1.f;
        case Ease::InOutElastic:
            if (x == 0.f || x == 1.f) return x;
            // At x = 0.5 the sine's angle is -1.125 * kElastic5, a quarter turn back, so both
            // branches give 0.5 and meet.
            return x < 0.5f
                       ? -(Pow(2.f, 20.f * x - 10.f) * Sin((20.f * x - 11.125f) * kElastic5)) / 2.f
                       : (Pow(2.f, -20.f * x + 10.f) * Sin((20.f * x - 11.125f) * kElastic5)) / 2.f + 1.f;
        case Ease::InBack:
            // Dips below zero first: x = 0.5 gives about -0.088. OutBack mirrors this and gives
            // about 1.088 there.
            return kBack3 * x * x * x - kBack1 * x * x;
        case Ease::OutBack:
            return 1.f + kBack3 * Pow(x - 1.f, 3.f) + kBack1 * Pow(x - 1.f, 2.f);
        case Ease::InOutBack:
            return x < 0.5f
                       ? (Pow(2.f * x, 2.f) * ((kBack2 + 1.f) * 2.f * x - kBack2)) / 2.f
                       : (Pow(2.f * x - 2.f, 2.f) * ((kBack2 + 1.f) * (x * 2.f - 2.f) + kBack2) + 2.f) / 2.f;
        case Ease::InBounce:
            // OutBounce turned round in both time and value, so the small bounces come first.
            return 1.f - OutBounce(1.f - x);
        case Ease::OutBounce:
            return OutBounce(x);
        case Ease::InOutBounce:
            // Each half runs a full bounce at double speed: x = 0.25 uses OutBounce(0.5) =
            // 0.765625 and gives about 0.117.
            return x < 0.5f ? (1.f - OutBounce(1.f - 2.f * x)) / 2.f : (1.f + OutBounce(2.f * x - 1.f)) / 2.f;
        case Ease::CustomAnimationCurve:
            // No curve is passed in here, so progress comes back unchanged, as it does for values
            // outside the enum.
            return x;
    }
    return x;
}

}  // namespace engine
