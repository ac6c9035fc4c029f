/*
 * Implements scalar helpers for float and int32 that keep no state between calls. The rounding
 * functions that return int32 all end in CheckedToInt, which gives NaN and out-of-range input a
 * defined result. The angle functions use Repeat or DeltaAngle to find the shorter way round and
 * then work as their linear counterparts do. SmoothDamp keeps its velocity in the caller's
 * variable, so one motion must pass the same variable on each step.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <functional>

namespace engine {

namespace {

template <typename F>
int32_t ToIntChecked(F value) noexcept {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(value)) return 0;
    // 2^31 is exact in both float and double, so these comparisons are exact.
    if (value >= static_cast<F>(2147483648.0)) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<F>(-2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The first value that no later one beats (`beats(later, best)`); zero for an empty list.
template <typename T, typename Beats>
T Extreme(std::initializer_list<T> values, Beats beats) noexcept {
    if (values.size() == 0) return T{};
    // Among equal values the earliest stays. NaN wins no comparison and loses none, so a leading
    // NaN is the result while a later one is skipped.
    T best = *values.begin();
    for (T v : values)
        if (beats(v, best)) best = v;
    return best;
}

// Ken Perlin's reference permutation, repeated so that lattice lookups never wrap.
constexpr uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask brings larger sums back into the table: 255 + 255 + 1 = 511 reads entry 255.
int Perm(int i) noexcept {
    return kPermutation[i & 255];
}

// Runs from 0 to 1 with zero slope and curvature at both ends, so the noise stays smooth across
// cell borders.
float Fade(float t) noexcept {
    return t * t * t * (t * (t * 6.0F - 15.0F) + 10.0F);
}

// Dot product of one of eight unit-length-ish lattice gradients with (x, y).
float Grad(int hash, float x, float y) noexcept {
    // The low three bits of the hash choose among four diagonal and four axis directions.
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

int32_t CheckedToInt(float value) noexcept {
    return ToIntChecked(value);
}
int32_t CheckedToInt(double value) noexcept {
    return ToIntChecked(value);
}

bool Mathf::Approximately(float a, float b) noexcept {
    // The Epsilon term is needed for two zeros: the relative term is then 0, and the strict
    // comparison would fail.
    return Abs(b - a) < Max(0.000001F * Max(Abs(a), Abs(b)), Epsilon * 8.0F);
}

float Mathf::Abs(float f) noexcept {
    return std::fabs(f);
}

int32_t Mathf::Abs(int32_t value) noexcept {
    // Negating INT32_MIN would overflow, so it is handled before the negation.
    if (value == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
    return value < 0 ? -value : value;
}

float Mathf::Min(std::initializer_list<float> values) noexcept {
    return Extreme(values, std::less<>());
}

int32_t Mathf::Min(std::initializer_list<int32_t> values) noexcept {
    return Extreme(values, std::less<>());
}

float Mathf::Max(std::initializer_list<float> values) noexcept {
    return Extreme(values, std::greater<>());
}

int32_t Mathf::Max(std::initializer_list<int32_t> values) noexcept {
    return Extreme(values, std::greater<>());
}

float Mathf::Clamp(float value, float min, float max) noexcept {
    // NaN fails both comparisons and is returned unchanged.
    if (value < min)
        value = min;
    else if (value > max)
        value = max;
    return value;
}

int32_t Mathf::Clamp(int32_t value, int32_t min, int32_t max) noexcept {
    if (value < min)
        value = min;
    else if (value > max)
        value = max;
    return value;
}

float Mathf::Clamp01(float value) noexcept {
    if (value < 0.0F) return 0.0F;
    if (value > 1.0F) return 1.0F;
    return value;
}

float Mathf::InverseLerp(float a, float b, float value) noexcept {
    // Also works when a is above b: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0F;
}

float Mathf::LerpAngle(float a, float b, float t) noexcept {
    // From 350 to 10 the difference -340 wraps to 20, so t = 0.5 gives 360. The result is not
    // wrapped back.
    float delta = Repeat(b - a, 360.0F);
    if (delta > 180.0F) delta -= 360.0F;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) noexcept {
    // Returning target itself makes the last step exact: from 0 to 10 by 3 the values are 3, 6, 9,
    // 10.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) noexcept {
    float deltaAngle = DeltaAngle(current, target);
    // Within reach the target is returned as given, not as the equivalent angle near current. A
    // negative maxDelta cannot pass both comparisons, so moving away goes on to the step below.
    if (-maxDelta < deltaAngle && deltaAngle < maxDelta) return target;
    // Uses the equivalent angle nearest to current so that the linear move takes the short way:
    // 350 toward 10 by 5 becomes 350 toward 370 and gives 355.
    target = current + deltaAngle;
    return MoveTowards(current, target, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) noexcept {
    t = Clamp01(t);
    // This is 3t^2 - 2t^3, with zero slope at both ends: 0.25 becomes 0.15625.
    t = -2.0F * t * t * t + 3.0F * t * t;
    return to * t + from * (1.0F - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) noexcept {
    // Critically damped spring, approximated as in Game Programming Gems 4, 1.10.
    smoothTime = Max(0.0001F, smoothTime);
    float omega = 2.0F / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x by a fraction, with no call to the exponential function.
    float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    float change = current - target;
    // Kept because target is replaced below by a point at most maxChange away, while the overshoot
    // test needs the real one.
    float originalTo = target;
    // Limiting the distance is how maxSpeed takes effect: 10 with a smoothTime of 0.5 lets change
    // span at most 5.
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    // Must be computed before currentVelocity is overwritten, since the new velocity and the
    // output both build on the old one.
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target. The velocity there is (output - originalTo) / deltaTime,
    // i.e. zero; written as 0 so that a zero deltaTime (a paused clock) leaves 0, not NaN.
    if ((originalTo - current > 0.0F) == (output > originalTo)) {
        // Both sides true means an overshoot on the way up; both false means the target was
        // reached or passed on the way down, or current was already there and output is not above
        // it.
        output = originalTo;
        currentVelocity = 0.0F;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) noexcept {
    // The target moves to within half a turn of current, so the result may leave the 0 to 360
    // range: 350 toward 10 heads for 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) noexcept {
    // Floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp catches
    // rounding that lands just outside the range.
    return Clamp(t - Floor(t / length) * length, 0.0F, length);
}

float Mathf::PingPong(float t, float length) noexcept {
    // A full period is there and back, hence twice the length: with length 3, t = 4 gives 3 - 1 =
    // 2.
    t = Repeat(t, length * 2.0F);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) noexcept {
    float delta = Repeat(target - current, 360.0F);
    // Above half a turn the other way is shorter: from 10 to 350, 340 becomes -20. Exactly 180
    // stays positive.
    if (delta > 180.0F) delta -= 360.0F;
    return delta;
}

float Mathf::Floor(float f) noexcept {
    return std::floor(f);
}
float Mathf::Ceil(float f) noexcept {
    return std::ceil(f);
}
// nearbyint uses the current rounding mode, which Korvo never changes from round-to-nearest-even.
float Mathf::Round(float f) noexcept {
    return std::nearbyint(f);
}
int32_t Mathf::FloorToInt(float f) noexcept {
    // Flooring first matters for negative input: -0.5 gives -1, where CheckedToInt alone truncates
    // to 0.
    return CheckedToInt(Floor(f));
}
int32_t Mathf::CeilToInt(float f) noexcept {
    return CheckedToInt(Ceil(f));
}
int32_t Mathf::RoundToInt(float f) noexcept {
    return CheckedToInt(Round(f));
}

// The engine evaluates these in double and narrows the result; so do we, so that
// the last bit agrees with it rather than with the float versions of libm.
float Mathf::Sqrt(float f) noexcept {
    return static_cast<float>(std::sqrt(static_cast<double>(f)));
}
float Mathf::Pow(float f, float p) noexcept {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
float Mathf::Exp(float power) noexcept {
    return static_cast<float>(std::exp(static_cast<double>(power)));
}
float Mathf::Log(float f) noexcept {
    return static_cast<float>(std::log(static_cast<double>(f)));
}
float Mathf::Log(float f, float p) noexcept {
    // Change of base, with both logarithms and the division in double so that rounding to float
    // happens once.
    return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
}
float Mathf::Log10(float f) noexcept {
    return static_cast<float>(std::log10(static_cast<double>(f)));
}
float Mathf::Sin(float f) noexcept {
    return static_cast<float>(std::sin(static_cast<double>(f)));
}
float Mathf::Cos(float f) noexcept {
    return static_cast<float>(std::cos(static_cast<double>(f)));
}
float Mathf::Tan(float f) noexcept {
    return static_cast<float>(std::tan(static_cast<double>(f)));
}
float Mathf::Asin(float f) noexcept {
    return static_cast<float>(std::asin(static_cast<double>(f)));
}
float Mathf::Acos(float f) noexcept {
    return static_cast<float>(std::acos(static_cast<double>(f)));
}
float Mathf::Atan(float f) noexcept {
    return static_cast<float>(std::atan(static_cast<double>(f)));
}
float Mathf::Atan2(float y, float x) noexcept {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

bool Mathf::IsPowerOfTwo(int32_t value) noexcept {
    // Subtracting 1 flips the lowest set bit and those below it, so 8 & 7 is 0 but 6 & 5 is 4. The
    // sign test comes first and keeps INT32_MIN - 1 from overflowing.
    return value > 0 && (value & (value - 1)) == 0;
}

int32_t Mathf::NextPowerOfTwo(int32_t value) noexcept {
    if (value <= 0) return 0;
    // Starting one lower keeps exact powers unchanged. The shifts then copy the highest set bit
    // into all lower ones: 5 becomes 4, then 7, and the final + 1 gives 8.
    uint32_t v = static_cast<uint32_t>(value) - 1U;
    v |= v >> 16;
    v |= v >> 8;
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    // Above 2^30 the next power does not fit: saturate rather than wrap to a negative value.
    if (v >= 0x7FFFFFFFU) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v + 1U);
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value) noexcept {
    if (value <= 0) return 0;
    // NextPowerOfTwo saturates above 2^30 to a value that is no power of two, so such input must
    // not reach it.
    if (value > 0x40000000) return 0x40000000;
    int32_t nextPower = NextPowerOfTwo(value);
    int32_t prevPower = nextPower >> 1;
    // For 5 the distances to 4 and 8 are 1 and 3, giving 4; 6 is halfway and gives 8. An exact
    // power equals nextPower and is returned.
    if (value - prevPower < nextPower - value) return prevPower;
    return nextPower;
}

float Mathf::PerlinNoise(float x, float y) noexcept {
    // NaN and infinities belong to no cell, so they get the middle value.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5F;
    float fx = std::floor(x);
    float fy = std::floor(y);
    // The lattice repeats every 256 cells; reduce in double so huge inputs stay defined.
    int xi = static_cast<int>(std::fmod(static_cast<double>(fx), 256.0) + 256.0) & 255;
    // Adding 256 lifts the negative remainders of fmod: cell -1 becomes 255, while 3 becomes 259
    // and the mask restores 3.
    int yi = static_cast<int>(std::fmod(static_cast<double>(fy), 256.0) + 256.0) & 255;
    float xf = x - fx;
    float yf = y - fy;
    float u = Fade(xf);
    float v = Fade(yf);
    // Hashes the four corners of the cell. Neighbouring cells get the same hash for a shared
    // corner, also where the lattice repeats, so the noise has no seams.
    int aa = Perm(Perm(xi) + yi);
    int ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi);
    int bb = Perm(Perm(xi + 1) + yi + 1);
    // Each gradient is paired with the offset from its own corner, hence the - 1 for the far
    // sides.
    float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0F, yf), u);
    float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0F), Grad(bb, xf - 1.0F, yf - 1.0F), u);
    float n = LerpUnclamped(x1, x2, v);  // within [-1, 1] for these gradients
    return Clamp01(n * 0.5F + 0.5F);
}

float Mathf::GammaToLinearSpace(float value) noexcept {
    // Zero and negative values take this straight part, so pow gets no negative base. The curve
    // and the plain 2.2 power meet at 1.
    if (value <= 0.04045F) return value / 12.92F;
    if (value < 1.0F) return std::pow((value + 0.055F) / 1.055F, 2.4F);
    return std::pow(value, 2.2F);
}

float Mathf::LinearToGammaSpace(float value) noexcept {
    // Negative input becomes 0 here, while GammaToLinearSpace keeps its sign. Between the straight
    // part and 1 the curve applies: 0.5 gives about 0.735.
    if (value <= 0.0F) return 0.0F;
    if (value <= 0.0031308F) return 12.92F * value;
    if (value < 1.0F) return 1.055F * std::pow(value, 0.4166667F) - 0.055F;
    return std::pow(value, 0.45454545F);
}

}  // namespace engine
