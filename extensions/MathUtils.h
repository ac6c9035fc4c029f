#pragma once
// Vector, angle, geometry, rounding, combinatorics and camera-framing helpers, and
// the Fixed helpers. Angles are degrees where the name says angle or Euler angle and
// radians where it says radians; 2D directions measure the angle from +y,
// counter-clockwise (so +x is -90 degrees).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "extensions/Fixed.h"
#include "extensions/MultiArray.h"
#include "extensions/SystemRandom.h"

namespace EngineExtensions {

class MathUtils {
public:
    MathUtils() = delete;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Rect = engine::Rect;

    static constexpr float Sqrt2 = 1.4142135f;
    static constexpr float Sqrt3 = 1.7320508f;
    static constexpr float TwoPi = 6.2831855f;
    static constexpr float HalfPi = 1.5707964f;
    static constexpr float OneMillionth = 0.000001f;
    static constexpr float Million = 1000000.f;

    // The shared general generator.
    static SystemRandom& random();

    // --- vectors -----------------------------------------------------------------
    static Vector3 Add(const Vector3& a, float b) { return {a.x + b, a.y + b, a.z + b}; }
    static Vector3 Sub(const Vector3& a, float b) { return {a.x - b, a.y - b, a.z - b}; }
    static Vector2 Add(const Vector2& a, float b) { return {a.x + b, a.y + b}; }
    static Vector2 Sub(const Vector2& a, float b) { return {a.x - b, a.y - b}; }
    static Vector2 Clamp01(const Vector2& v) { return Clamp(v, 0.f, 1.f); }
    static Vector3 Clamp01(const Vector3& v) { return Clamp(v, 0.f, 1.f); }
    static Vector2 Clamp(const Vector2& v, float min, float max) {
        return {C(v.x, min, max), C(v.y, min, max)};
    }
    static Vector3 Clamp(const Vector3& v, float min, float max) {
        return {C(v.x, min, max), C(v.y, min, max), C(v.z, min, max)};
    }
    // Component-wise; a component below its min gives the min even when min > max.
    static Vector2 Clamp(const Vector2& v, const Vector2& min, const Vector2& max) {
        return {C(v.x, min.x, max.x), C(v.y, min.y, max.y)};
    }
    static Vector3 Clamp(const Vector3& v, const Vector3& min, const Vector3& max) {
        return {C(v.x, min.x, max.x), C(v.y, min.y, max.y), C(v.z, min.z, max.z)};
    }
    static float Cross(const Vector2& lhs, const Vector2& rhs) { return lhs.x * rhs.y - lhs.y * rhs.x; }
    // Zero when onNormal . onNormal is below the smallest positive float.
    static Vector2 Project(const Vector2& vector, const Vector2& onNormal);
    static Vector2 Rotate(const Vector2& vector, float radians);
    // t clamped to [0, 1].
    static Rect Lerp(const Rect& a, const Rect& b, float t);

    // --- scalars -----------------------------------------------------------------
    static double Exp2(double n);
    static float Linear01(float value, float min, float max) { return (value - min) / (max - min); }
    static float Linear01Clamped(float value, float min, float max) {
        return C(Linear01(value, min, max), 0.f, 1.f);
    }
    static float Linear(float value, float min, float max, float outputMin, float outputMax) {
        return Linear01(value, min, max) * (outputMax - outputMin) + outputMin;
    }
    static float LinearClamped(float value, float min, float max, float outputMin, float outputMax) {
        return Linear01Clamped(value, min, max) * (outputMax - outputMin) + outputMin;
    }
    // 123456 with 2 digits gives 120000, 0.012345 with 3 gives 0.0123 (halves to even).
    static double RoundToSignificantDigits(double value, int32_t digits);
    static float RoundToSignificantDigitsFloat(float value, int32_t digits);

    // --- angles ------------------------------------------------------------------
    static float VectorToEulerAngle(const Vector2& v);
    static float VectorToRadians(const Vector2& v);
    static Vector2 EulerAngleToDirection(float angle);
    static Vector2 RadiansToDirection(float radians);
    static void SinCos(float angle, float& sin, float& cos);

    // --- geometry ----------------------------------------------------------------
    // Points on an edge count as inside.
    static bool IsPointInTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c);
    static Vector3 ProjectOnPlane(const Vector3& point, const Vector3& planePoint,
                                  const Vector3& planeNormal);
    // True when the ray heads toward the plane (from either side); otherwise false
    // with `result` = origin (also for a ray parallel to or starting on the plane).
    static bool RayIntersectPlane(const Vector3& rayOrigin, const Vector3& rayDirection,
                                  const Vector3& planePoint, const Vector3& planeNormal, Vector3& result);
    static float ClosestPointOnLineFactor(const Vector2& point, const Vector2& origin,
                                          const Vector2& direction);
    static float ClosestPointOnLineFactor(const Vector3& point, const Vector3& origin,
                                          const Vector3& direction);
    static Vector2 ClosestPointOnLine(const Vector2& point, const Vector2& origin, const Vector2& direction);
    static Vector3 ClosestPointOnLine(const Vector3& point, const Vector3& origin, const Vector3& direction);
    static float ClosestPointOnRayFactor(const Vector2& point, const Vector2& origin,
                                         const Vector2& direction);
    static float ClosestPointOnRayFactor(const Vector3& point, const Vector3& origin,
                                         const Vector3& direction);
    static Vector2 ClosestPointOnRay(const Vector2& point, const Vector2& origin, const Vector2& direction);
    static Vector3 ClosestPointOnRay(const Vector3& point, const Vector3& origin, const Vector3& direction);
    static float ClosestPointOnSegmentFactor(const Vector2& point, const Vector2& start, const Vector2& end);
    static float ClosestPointOnSegmentFactor(const Vector3& point, const Vector3& start, const Vector3& end);
    static Vector2 ClosestPointOnSegment(const Vector2& point, const Vector2& start, const Vector2& end);
    static Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& start, const Vector3& end);
    static Vector3 ClosestPointInCircle(const Vector3& point, const Vector3& center, const Vector3& normal,
                                        float radius);
    static Vector2 ClosestPointInRect(const Vector2& point, const Rect& rect);
    static Vector3 ClosestPointInSphere(const Vector3& point, const Vector3& center, float radius);
    static Vector3 ClosestPointInBounds(const Vector3& point, const Vector3& boundsMin,
                                        const Vector3& boundsMax);
    // 0 inside the sector (apart from the elevation out of its plane); outside, the
    // angular distance to its nearest edge. Degrees.
    static float AngleBetweenVectorAndSector(const Vector3& vector, const Vector3& sectorNormal,
                                             const Vector3& sectorDirection, float sectorAngle);
    static void ClosestPointBetweenSegments(const Vector3& startA, const Vector3& endA, const Vector3& startB,
                                            const Vector3& endB, Vector3& pointA, Vector3& pointB);
    // The arcs shared by two angular sectors (degrees): 0, 1 or 2. A negative result
    // half range marks an arc that does not exist.
    static int32_t GetSectorIntersection(float direction1, float halfRange1, float direction2,
                                         float halfRange2, float& resultDirection1, float& resultHalfRange1,
                                         float& resultDirection2, float& resultHalfRange2);

    // --- camera framing ----------------------------------------------------------
    static void DollyZoom(float cameraFOV, float worldSize, float& distance);
    static void DollyZoom(float& cameraFOV, float worldSize, float distance);
    // The same with the distance camera.forward . (worldPoint - camera.position).
    static void DollyZoom(float& cameraFOV, float worldSize, const engine::Transform* camera,
                          const Vector3& worldPoint);

    // --- combinatorics, matrices, text -------------------------------------------
    // Every permutation of array[start..end] in place (the same array every call).
    template <class T>
    static void Permute(std::vector<T>& array, int32_t start, int32_t end,
                        const std::function<void(std::vector<T>&)>& action);
    // Every increasing choice of `count` values below `number`, in lexicographic order
    // (one reused array). Nothing when number < count; count below 1 raises
    // ArgumentOutOfRangeException.
    static void Combining(int32_t number, int32_t count,
                          const std::function<void(const std::vector<int32_t>&)>& action);
    // The multiset form: item k at most amounts[k] times; every non-decreasing choice,
    // in lexicographic order. Nothing when the amounts add up to less than count.
    static void Combining(const std::vector<int32_t>& amounts, int32_t count,
                          const std::function<void(const std::vector<int32_t>&)>& action);
    // The ordered (Bayer) dithering matrix of a power-of-two size above 1; any other
    // size logs "Size of ordered dithering matrix must be larger than 1 and be power
    // of 2." as an error and gives none.
    static std::optional<MultiArray<int32_t>> CreateOrderedDitheringMatrix(int32_t size);
    // Spreadsheet column letters: 1 A, 26 Z, 27 AA, 702 ZZ; none for num <= 0.
    static std::optional<std::string> FormatBase26Excel(int32_t num);

    // --- Fixed -------------------------------------------------------------------
    static Fixed Sqrt(Fixed value);
    static Fixed Min(Fixed a, Fixed b) { return a.rawValue <= b.rawValue ? a : b; }
    static Fixed Max(Fixed a, Fixed b) { return a.rawValue >= b.rawValue ? a : b; }
    static Fixed Clamp(Fixed value, Fixed min, Fixed max) {
        if (value <= min) return min;
        if (value < max) return value;
        return max;
    }
    // |raw|, wrapping for the minimum as 32-bit negation does.
    static Fixed Abs(Fixed value) {
        return Fixed::FromRaw(value.rawValue < 0
                                  ? static_cast<int32_t>(0u - static_cast<uint32_t>(value.rawValue))
                                  : value.rawValue);
    }
    // To the nearest whole number, halves away from zero.
    static Fixed Round(Fixed value);

private:
    static float C(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
};

template <class T>
void MathUtils::Permute(std::vector<T>& array, int32_t start, int32_t end,
                        const std::function<void(std::vector<T>&)>& action) {
    if (start == end) {
        action(array);
        return;
    }
    if (start < 0 || end < start || static_cast<std::size_t>(end) >= array.size())
        throw lang::ArgumentOutOfRangeException("end");
    for (int32_t i = start; i <= end; ++i) {
        std::swap(array[static_cast<std::size_t>(start)], array[static_cast<std::size_t>(i)]);
        Permute(array, start + 1, end, action);
        std::swap(array[static_cast<std::size_t>(start)], array[static_cast<std::size_t>(i)]);
    }
}

}  // namespace EngineExtensions
