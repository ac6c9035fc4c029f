#pragma once
// Scalar math with the component engine's semantics: clamped lerps, angle
// helpers, rounding halves to even, checked float-to-int conversion. Every
// computation stays in 32-bit float where the engine computes in float; the
// transcendental functions go through double and back, as the engine's do.

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Converts to int32 the way every float-to-int conversion in Korvo must: the value
// is truncated toward zero, NaN gives 0 and values beyond the int32 range clamp to
// its limits (never undefined behaviour).
int32_t CheckedToInt(float value) noexcept;
int32_t CheckedToInt(double value) noexcept;

struct Mathf {
    static constexpr float PI = 3.14159274F;
    static constexpr float Deg2Rad = PI * 2.0F / 360.0F;
    static constexpr float Rad2Deg = 1.0F / Deg2Rad;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive (denormal) float, 1.4e-45: the game's "float epsilon".
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // True when a and b differ by less than a millionth of the larger magnitude
    // (or by less than 8 × Epsilon near zero).
    static bool Approximately(float a, float b) noexcept;

    static float Abs(float f) noexcept;
    // |value|; the one value without a positive counterpart, INT32_MIN, saturates to INT32_MAX.
    static int32_t Abs(int32_t value) noexcept;
    static float Min(float a, float b) noexcept { return a < b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) noexcept { return a < b ? a : b; }
    static float Max(float a, float b) noexcept { return a > b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) noexcept { return a > b ? a : b; }
    // Smallest / largest of a list; an empty list gives 0.
    static float Min(std::initializer_list<float> values) noexcept;
    static int32_t Min(std::initializer_list<int32_t> values) noexcept;
    static float Max(std::initializer_list<float> values) noexcept;
    static int32_t Max(std::initializer_list<int32_t> values) noexcept;

    // 1 for zero and positive values, -1 for negative ones (and NaN).
    static float Sign(float f) noexcept { return f >= 0.0F ? 1.0F : -1.0F; }
    static float Clamp(float value, float min, float max) noexcept;
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) noexcept;
    static float Clamp01(float value) noexcept;

    // a + (b - a) * t with t clamped to [0, 1].
    static float Lerp(float a, float b, float t) noexcept { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) noexcept { return a + (b - a) * t; }
    // Where value lies between a and b as a fraction in [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value) noexcept;
    // Lerp of angles in degrees along the shorter way round.
    static float LerpAngle(float a, float b, float t) noexcept;
    // Moves current toward target by at most maxDelta (a negative delta moves away).
    static float MoveTowards(float current, float target, float maxDelta) noexcept;
    static float MoveTowardsAngle(float current, float target, float maxDelta) noexcept;
    // Hermite interpolation between from and to, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t) noexcept;
    // Critically damped spring toward target; currentVelocity is read and updated.
    // deltaTime is explicit: this layer has no clock of its own. A zero deltaTime leaves
    // the value where it is and the velocity finite.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) noexcept;
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime) noexcept;
    // t wrapped into [0, length].
    static float Repeat(float t, float length) noexcept;
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length) noexcept;
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) noexcept;

    static float Floor(float f) noexcept;
    static float Ceil(float f) noexcept;
    // Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) noexcept;
    // As Floor/Ceil/Round, then a checked conversion (NaN -> 0, out of range clamps).
    static int32_t FloorToInt(float f) noexcept;
    static int32_t CeilToInt(float f) noexcept;
    static int32_t RoundToInt(float f) noexcept;

    static float Sqrt(float f) noexcept;
    static float Pow(float f, float p) noexcept;
    static float Exp(float power) noexcept;
    static float Log(float f) noexcept;
    static float Log(float f, float p) noexcept;
    static float Log10(float f) noexcept;
    static float Sin(float f) noexcept;
    static float Cos(float f) noexcept;
    static float Tan(float f) noexcept;
    static float Asin(float f) noexcept;
    static float Acos(float f) noexcept;
    static float Atan(float f) noexcept;
    static float Atan2(float y, float x) noexcept;

    // True for 1, 2, 4, ... (not for zero or negative values).
    static bool IsPowerOfTwo(int32_t value) noexcept;
    // Smallest power of two >= value; 0 for values <= 0 (as the engine's unsigned arithmetic
    // gives). Above 2^30 no such int32 exists: the result saturates to INT32_MAX.
    static int32_t NextPowerOfTwo(int32_t value) noexcept;
    // The nearer of the powers of two around value; halfway goes up.
    static int32_t ClosestPowerOfTwo(int32_t value) noexcept;

    // Deterministic 2D gradient noise in [0, 1] (0.5 at integer lattice points).
    // Smooth and repeatable across runs, but its values do not match any other
    // engine's noise bit for bit.
    static float PerlinNoise(float x, float y) noexcept;

    // sRGB transfer curve, as used for colour space conversion.
    static float GammaToLinearSpace(float value) noexcept;
    static float LinearToGammaSpace(float value) noexcept;
};

}  // namespace engine
