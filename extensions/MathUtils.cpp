/*
 * Vector, plane, segment, sector and camera geometry sits here beside combination listing,
 * dithering matrices, letter numbering and fixed-point rounding. The closest-point functions build
 * on each other: a line factor is worked out first, then restricted for rays and segments, then
 * turned back into a point, and the segment-to-segment search reuses the result. Zero-length
 * directions and normals mostly get a fallback value, while a null camera or a bad count throws,
 * and the matrix and letter builders return an empty optional. Apart from one shared random
 * generator and a pooled string builder, results depend only on the arguments.
 */
#include "extensions/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/LogConsole.h"
#include "engine/math/Mathf.h"
#include "extensions/CommonPool.h"
#include "extensions/RuntimeUtils.h"

namespace EngineExtensions {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// Rodrigues rotation of v around the unit axis k by `radians`.
Vector3 RotateAround(const Vector3& v, const Vector3& k, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    const Vector3 kxv = Vector3::Cross(k, v);
    const double kdv = Vector3::Dot(k, v);
    return Vector3(static_cast<float>(v.x * c + kxv.x * s + k.x * kdv * (1 - c)),
                   static_cast<float>(v.y * c + kxv.y * s + k.y * kdv * (1 - c)),
                   static_cast<float>(v.z * c + kxv.z * s + k.z * kdv * (1 - c)));
}

// Returns degrees from 0 to 180. Vectors whose lengths multiply to almost nothing count as aligned
// and give 0, which avoids dividing by zero. The clamp matters because rounding can push the
// cosine of parallel vectors just past 1, where acos returns NaN.
double AngleBetween(const Vector3& a, const Vector3& b) {
    const double la = a.magnitude(), lb = b.magnitude();
    if (la * lb < 1e-15) return 0.0;
    const double cosine = std::clamp(static_cast<double>(Vector3::Dot(a, b)) / (la * lb), -1.0, 1.0);
    return std::acos(cosine) * (180.0 / 3.14159265358979323846);
}
}  // namespace

// The generator is built on the first call and then shared by every caller, so one caller's draws
// change what the next one gets. C++ guarantees a single construction across threads, but nothing
// here locks its later use.
SystemRandom& MathUtils::random() {
    static SystemRandom generator;
    return generator;
}

// Dividing by the squared length means onNormal need not be a unit vector. Projecting (3, 4) on
// (2, 0) gives d = 4 and a dot product of 6, so the result is (2, 0) * 1.5 = (3, 0). A normal that
// is too short yields zero instead of a huge quotient.
Vector2 MathUtils::Project(const Vector2& vector, const Vector2& onNormal) {
    const float d = Vector2::Dot(onNormal, onNormal);
    if (d < engine::Mathf::Epsilon) return Vector2::zero;
    return onNormal * (Vector2::Dot(vector, onNormal) / d);
}

// Positive angles turn x toward y: (1, 0) turned by half of pi becomes (0, 1).
Vector2 MathUtils::Rotate(const Vector2& v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

engine::Rect MathUtils::Lerp(const Rect& a, const Rect& b, float t) {
    t = C(t, 0.f, 1.f);
    return Rect(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t,
                a.width() + (b.width() - a.width()) * t, a.height() + (b.height() - a.height()) * t);
}

// Uses 2^n = e^(n ln 2), the constant being ln 2, so results carry floating-point rounding even
// for whole n.
double MathUtils::Exp2(double n) {
    return std::exp(n * 0.69314718055994530942);
}

double MathUtils::RoundToSignificantDigits(double value, int32_t digits) {
    // log10 of zero is minus infinity, and turning that or a NaN into an int is undefined, so
    // these values leave before the digit count is taken.
    if (value == 0.0 || !std::isfinite(value)) return value;
    // b counts the digits before the decimal point: 1234 gives 4, 12.3 gives 2, and 0.01234 gives
    // -1 because of its leading zero after the point.
    const int b = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    if (digits >= b) {
        const int decimals = std::min(digits - b, 15);
        const double p = std::pow(10.0, decimals);
        // Rounds at a decimal place: 0.01234 to 2 digits has b = -1, so decimals = 3, and 12.34
        // becomes 12, then 0.012. In the default rounding mode nearbyint sends ties to the even
        // neighbour, so 2.5 to one digit gives 2.
        return std::nearbyint(value * p) / p;
    }
    // Fewer digits are wanted than stand before the point, so whole places are rounded away: 1234
    // to 2 digits divides by 100, rounds 12.34 to 12 and returns 1200.
    const double p = std::pow(10.0, b - digits);
    return p * std::nearbyint(value / p);
}

float MathUtils::RoundToSignificantDigitsFloat(float value, int32_t digits) {
    return static_cast<float>(RoundToSignificantDigits(static_cast<double>(value), digits));
}

// Angles start at the +y axis and grow counter-clockwise, hence the swapped atan2 arguments and
// the minus sign: (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives -90. EulerAngleToDirection
// uses the same convention, so the two must change together.
float MathUtils::VectorToEulerAngle(const Vector2& v) {
    return -std::atan2(v.x, v.y) * kRadToDeg;
}
float MathUtils::VectorToRadians(const Vector2& v) {
    return -std::atan2(v.x, v.y);
}
Vector2 MathUtils::EulerAngleToDirection(float angle) {
    return RadiansToDirection(angle * kDegToRad);
}
// Inverse of VectorToRadians up to length: the result is a unit vector, with 0 giving (0, 1).
Vector2 MathUtils::RadiansToDirection(float r) {
    return Vector2(-std::sin(r), std::cos(r));
}
void MathUtils::SinCos(float angle, float& sin, float& cos) {
    const float a = angle * kDegToRad;
    sin = std::sin(a);
    cos = std::cos(a);
}

bool MathUtils::IsPointInTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    // Each product tells on which side of one edge p lies. Mixed signs mean outside; testing for a
    // mixture rather than for one sign makes the winding order irrelevant, and a zero, meaning p
    // is in line with an edge, does not reject the point. For (0,0), (4,0), (0,4) and p = (1,1)
    // the products are 4, 8 and 4, so p is inside.
    const float c1 = Cross(a - p, b - p), c2 = Cross(b - p, c - p), c3 = Cross(c - p, a - p);
    const bool negative = c1 < 0 || c2 < 0 || c3 < 0;
    const bool positive = c1 > 0 || c2 > 0 || c3 > 0;
    return !(negative && positive);
}

Vector3 MathUtils::ProjectOnPlane(const Vector3& point, const Vector3& planePoint, const Vector3& n) {
    const float nn = Vector3::Dot(n, n);
    if (nn == 0.f) return point;
    // The division by nn cancels the length of n, so any non-zero normal works.
    return point + n * (Vector3::Dot(planePoint - point, n) / nn);
}

bool MathUtils::RayIntersectPlane(const Vector3& origin, const Vector3& direction, const Vector3& planePoint,
                                  const Vector3& n, Vector3& result) {
    const float e = Vector3::Dot(direction, n);
    const float f = Vector3::Dot(origin - planePoint, n);
    // Opposite signs mean the ray starts on one side and heads toward the other. From (0,5,0)
    // along (0,-1,0) to the plane y = 0 with normal (0,1,0), e = -1 and f = 5, so the hit is 5
    // directions ahead at the origin. A parallel ray, one heading away and one starting on the
    // plane all fail the test.
    if (e * f < 0) {
        result = origin - direction * (f / e);
        return true;
    }
    // The output is written on a miss too, so only the return value tells a hit from a miss.
    result = origin;
    return false;
}

// The factor counts in lengths of direction, not in world units: for point (3, 4), origin (0, 0)
// and direction (2, 0) it is 6 / 4 = 1.5. A zero direction gives 0, so the point functions built
// on it return the origin.
float MathUtils::ClosestPointOnLineFactor(const Vector2& point, const Vector2& origin,
                                          const Vector2& direction) {
    const float dd = Vector2::Dot(direction, direction);
    return dd == 0.f ? 0.f : Vector2::Dot(point - origin, direction) / dd;
}
float MathUtils::ClosestPointOnLineFactor(const Vector3& point, const Vector3& origin,
                                          const Vector3& direction) {
    const float dd = Vector3::Dot(direction, direction);
    return dd == 0.f ? 0.f : Vector3::Dot(point - origin, direction) / dd;
}
Vector2 MathUtils::ClosestPointOnLine(const Vector2& point, const Vector2& origin, const Vector2& direction) {
    return origin + direction * ClosestPointOnLineFactor(point, origin, direction);
}
Vector3 MathUtils::ClosestPointOnLine(const Vector3& point, const Vector3& origin, const Vector3& direction) {
    return origin + direction * ClosestPointOnLineFactor(point, origin, direction);
}
float MathUtils::ClosestPointOnRayFactor(const Vector2& point, const Vector2& origin,
                                         const Vector2& direction) {
    // A negative factor lies behind the ray's start, so such points map to the origin.
    return std::max(0.f, ClosestPointOnLineFactor(point, origin, direction));
}
float MathUtils::ClosestPointOnRayFactor(const Vector3& point, const Vector3& origin,
                                         const Vector3& direction) {
    return std::max(0.f, ClosestPointOnLineFactor(point, origin, direction));
}
Vector2 MathUtils::ClosestPointOnRay(const Vector2& point, const Vector2& origin, const Vector2& direction) {
    return origin + direction * ClosestPointOnRayFactor(point, origin, direction);
}
Vector3 MathUtils::ClosestPointOnRay(const Vector3& point, const Vector3& origin, const Vector3& direction) {
    return origin + direction * ClosestPointOnRayFactor(point, origin, direction);
}
float MathUtils::ClosestPointOnSegmentFactor(const Vector2& point, const Vector2& start, const Vector2& end) {
    return C(ClosestPointOnLineFactor(point, start, end - start), 0.f, 1.f);
}
float MathUtils::ClosestPointOnSegmentFactor(const Vector3& point, const Vector3& start, const Vector3& end) {
    return C(ClosestPointOnLineFactor(point, start, end - start), 0.f, 1.f);
}
Vector2 MathUtils::ClosestPointOnSegment(const Vector2& point, const Vector2& start, const Vector2& end) {
    return start + (end - start) * ClosestPointOnSegmentFactor(point, start, end);
}
Vector3 MathUtils::ClosestPointOnSegment(const Vector3& point, const Vector3& start, const Vector3& end) {
    return start + (end - start) * ClosestPointOnSegmentFactor(point, start, end);
}

Vector3 MathUtils::ClosestPointInCircle(const Vector3& point, const Vector3& center, const Vector3& normal,
                                        float radius) {
    // The point is first dropped onto the circle's plane, then pulled in to the rim if it is too
    // far out. With centre (0,0,0), normal (0,0,1) and radius 5, (6,8,3) becomes (6,8,0) at
    // distance 10 and ends at (3,4,0). A zero normal skips the projection, which makes the shape
    // act as a sphere.
    const Vector3 p = ProjectOnPlane(point, center, normal);
    const Vector3 offset = p - center;
    const float d = offset.magnitude();
    if (d > radius) return center + offset * (radius / d);
    return p;
}

Vector2 MathUtils::ClosestPointInRect(const Vector2& point, const Rect& rect) {
    return Vector2(C(point.x, rect.xMin(), rect.xMin() + rect.width()),
                   C(point.y, rect.yMin(), rect.yMin() + rect.height()));
}

Vector3 MathUtils::ClosestPointInSphere(const Vector3& point, const Vector3& center, float radius) {
    const Vector3 offset = point - center;
    // Comparing squares leaves the square root to points outside the sphere.
    const float sq = offset.sqrMagnitude();
    if (sq <= radius * radius) return point;
    return center + offset * (radius / std::sqrt(sq));
}

Vector3 MathUtils::ClosestPointInBounds(const Vector3& point, const Vector3& mn, const Vector3& mx) {
    return Vector3(C(point.x, mn.x, mx.x), C(point.y, mn.y, mx.y), C(point.z, mn.z, mx.z));
}

float MathUtils::AngleBetweenVectorAndSector(const Vector3& vector, const Vector3& sectorNormal,
                                             const Vector3& sectorDirection, float sectorAngle) {
    Vector3 projected = vector;
    if (sectorNormal.sqrMagnitude() >= engine::Mathf::Epsilon)
        projected = Vector3::ProjectOnPlane(vector, sectorNormal);
    // Turn the sector's direction toward the projection by at most half the sector.
    const double limit = sectorAngle * 0.5;
    // Measured against the projection, while the final angle uses the original vector, so a tilt
    // out of the sector's plane still counts. In the plane, a vector 60 degrees off the direction
    // of a 90 degree sector is compared with the edge at 45 and gives 15.
    const double between = AngleBetween(sectorDirection, projected);
    Vector3 turned = sectorDirection;
    if (projected.sqrMagnitude() > 0 && sectorDirection.sqrMagnitude() > 0) {
        if (between <= limit) {
            // The projection lies within the sector, so it is itself the nearest direction.
            turned = projected.normalized() * sectorDirection.magnitude();
        } else {
            Vector3 axis = Vector3::Cross(sectorDirection, projected);
            // Opposite vectors have no usable cross product, so the turn goes around the sector's
            // normal. If that is zero as well, the direction stays unturned.
            if (axis.sqrMagnitude() < 1e-12f) axis = sectorNormal;
            if (axis.sqrMagnitude() > 0)
                turned = RotateAround(sectorDirection, axis.normalized(),
                                      limit * (3.14159265358979323846 / 180.0));
        }
    }
    return static_cast<float>(AngleBetween(vector, turned));
}

void MathUtils::ClosestPointBetweenSegments(const Vector3& startA, const Vector3& endA, const Vector3& startB,
                                            const Vector3& endB, Vector3& pointA, Vector3& pointB) {
    // Minimises the distance between startA + u * s and startB + v * t as if both were endless
    // lines. For A from (0,0,0) to (2,0,0) and B from (1,-1,1) to (1,1,1), den is 16 and s and t
    // are both 0.5, giving (1,0,0) and (1,0,1).
    const Vector3 u = endA - startA, v = endB - startB, w = startA - startB;
    const float a = Vector3::Dot(u, u), b = Vector3::Dot(u, v), c = Vector3::Dot(v, v);
    const float d = Vector3::Dot(u, w), e = Vector3::Dot(v, w);
    const float den = a * c - b * b;
    const float s = (b * e - c * d) / den;
    const float t = (a * e - d * b) / den;
    // Stores the nearer of two candidate pairs; on a tie the second pair wins.
    auto pick = [&](const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2) {
        if ((a1 - b1).sqrMagnitude() < (a2 - b2).sqrMagnitude()) {
            pointA = a1;
            pointB = b1;
        } else {
            pointA = a2;
            pointB = b2;
        }
    };
    // den is zero for parallel lines or a segment without length. The divisions above then give
    // infinity or NaN, which this test catches in place of a check on den.
    if (!std::isfinite(s) || !std::isfinite(t)) {
        pick(startA, ClosestPointOnSegment(startA, startB, endB), endA,
             ClosestPointOnSegment(endA, startB, endB));
        return;
    }
    const bool sIn = s >= 0 && s <= 1, tIn = t >= 0 && t <= 1;
    const Vector3 endOfA = s < 0 ? startA : endA;
    const Vector3 endOfB = t < 0 ? startB : endB;
    if (sIn && tIn) {
        pointA = startA + u * s;
        pointB = startB + v * t;
    } else if (!sIn && tIn) {
        // With only s out of range, the best pair must use the end of A that s overshot. That end
        // is stored first because the search on B starts from it.
        pointA = endOfA;
        pointB = ClosestPointOnSegment(pointA, startB, endB);
    } else if (sIn && !tIn) {
        pointB = endOfB;
        pointA = ClosestPointOnSegment(pointB, startA, endA);
    } else {
        // Both factors are out of range, so the best pair uses the overshot end of either A or B;
        // both candidates are worked out and compared.
        pick(ClosestPointOnSegment(endOfB, startA, endA), endOfB, endOfA,
             ClosestPointOnSegment(endOfA, startB, endB));
    }
}

int32_t MathUtils::GetSectorIntersection(float direction1, float halfRange1, float direction2,
                                         float halfRange2, float& resultDirection1, float& resultHalfRange1,
                                         float& resultDirection2, float& resultHalfRange2) {
    float d = direction2 - direction1;
    // Takes the offset the short way round: directions 350 and 10 give -340, which wraps to 20.
    // Offsets above 180 then become negative.
    d -= 360.f * std::floor(d / 360.f);
    d = C(d, 0.f, 360.f);
    if (d > 180.f) d -= 360.f;
    // Swapping the sectors makes the second one lie d degrees ahead of the first, with d from 0 to
    // 180, which the formulas below rely on.
    if (d < 0) {
        RuntimeUtils::Swap(direction1, direction2);
        RuntimeUtils::Swap(halfRange1, halfRange2);
        d = -d;
    }
    resultDirection2 = resultHalfRange2 = 0.f;
    // Sector 2 holds all of sector 1 when its half range covers the offset plus the other half
    // range, so the overlap is sector 1 itself. The mirrored case follows.
    if (halfRange2 >= d + halfRange1) {
        resultDirection1 = direction1;
        resultHalfRange1 = halfRange1;
        return 1;
    }
    if (halfRange1 >= d + halfRange2) {
        resultDirection1 = direction2;
        resultHalfRange1 = halfRange2;
        return 1;
    }
    // Overlap on the near side. Directions 350 and 10 with half ranges 20 and 30 give (50 - 20) /
    // 2 = 15 around 15 + 10 - 30 = -5, which is 355: result directions are not wrapped.
    resultHalfRange1 = (halfRange1 + halfRange2 - d) * 0.5f;
    resultDirection1 = resultHalfRange1 + direction2 - halfRange2;
    // Wide sectors can meet again on the far side, across the remaining 360 - d degrees.
    // Directions 0 and 180 with half ranges 100 and 120 overlap around 80 and 280, each with half
    // range 20.
    resultHalfRange2 = (halfRange1 + halfRange2 - (360.f - d)) * 0.5f;
    resultDirection2 = halfRange2 + direction2 - resultHalfRange2;
    // A negative half range means no overlap, while sectors that merely touch count with 0. As d
    // is at most 180, the first overlap is never the smaller, so a count of 1 refers to the first
    // result.
    return (resultHalfRange1 >= 0 ? 1 : 0) + (resultHalfRange2 >= 0 ? 1 : 0);
}

void MathUtils::DollyZoom(float cameraFOV, float worldSize, float& distance) {
    // Half the size over the tangent of half the angle: a size of 10 at 90 degrees needs distance
    // 5. The next overload solves the same relation for the angle.
    distance = worldSize * 0.5f / std::tan(cameraFOV * 0.5f * kDegToRad);
}
void MathUtils::DollyZoom(float& cameraFOV, float worldSize, float distance) {
    cameraFOV = 2.f * std::atan(worldSize * 0.5f / distance) * kRadToDeg;
}

void MathUtils::DollyZoom(float& cameraFOV, float worldSize, const engine::Transform* camera,
                          const Vector3& worldPoint) {
    if (!camera) throw lang::ArgumentNullException("camera");
    // Uses the depth along the camera's forward axis, not the straight-line distance, so moving
    // the point sideways leaves the angle unchanged.
    DollyZoom(cameraFOV, worldSize, Vector3::Dot(camera->forward(), worldPoint - camera->position()));
}

void MathUtils::Combining(int32_t number, int32_t count,
                          const std::function<void(const std::vector<int32_t>&)>& action) {
    if (count < 1) throw lang::ArgumentOutOfRangeException("count");
    if (number < count) return;
    std::vector<int32_t> c(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        c[static_cast<std::size_t>(i)] = i;
    while (true) {
        // The same vector is passed each time and changed afterwards, so an action that keeps a
        // combination must copy it.
        action(c);
        int32_t i = count - 1;
        // Finds the rightmost position that can still grow; position i tops out at number - count
        // + i. With number 4 and count 2, {0, 3} has its last position full, so the first grows
        // and the rest restart just above it, giving {1, 2}. When none can grow, the listing is
        // complete.
        while (i >= 0 && c[static_cast<std::size_t>(i)] == number - count + i)
            --i;
        if (i < 0) return;
        ++c[static_cast<std::size_t>(i)];
        for (int32_t j = i + 1; j < count; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
    }
}

void MathUtils::Combining(const std::vector<int32_t>& amounts, int32_t count,
                          const std::function<void(const std::vector<int32_t>&)>& action) {
    if (count < 1) throw lang::ArgumentOutOfRangeException("count");
    // Summed in 64 bits so that large amounts cannot overflow. All amounts are checked before the
    // first action runs.
    int64_t total = 0;
    for (int32_t a : amounts) {
        if (a < 1) throw lang::ArgumentOutOfRangeException("amounts");
        total += a;
    }
    if (total < count) return;
    const auto n = static_cast<int32_t>(amounts.size());
    std::vector<int32_t> chosen(static_cast<std::size_t>(count));
    std::vector<int32_t> used(amounts.size(), 0);
    // Depth-first over positions, each taking an item no smaller than the previous.
    std::function<void(int32_t, int32_t)> fill = [&](int32_t pos, int32_t from) {
        if (pos == count) {
            action(chosen);
            return;
        }
        for (int32_t k = from; k < n; ++k) {
            if (used[static_cast<std::size_t>(k)] >= amounts[static_cast<std::size_t>(k)]) continue;
            ++used[static_cast<std::size_t>(k)];
            chosen[static_cast<std::size_t>(pos)] = k;
            // Passing k rather than k + 1 lets an item repeat while copies remain, and never going
            // back below k keeps reorderings out. Amounts {2, 1} with count 2 give {0, 0} and {0,
            // 1}.
            fill(pos + 1, k);
            // Gives the copy back, so the next choice at this position sees the counts it started
            // with.
            --used[static_cast<std::size_t>(k)];
        }
    };
    fill(0, 0);
}

std::optional<MultiArray<int32_t>> MathUtils::CreateOrderedDitheringMatrix(int32_t size) {
    // A power of two has a single bit set, so clearing its lowest bit leaves zero; the doubling
    // loop below can reach only such sizes.
    if (size <= 1 || (size & (size - 1)) != 0) {
        engine::Debug::LogError("Size of ordered dithering matrix must be larger than 1 and be power of 2.");
        return std::nullopt;
    }
    MultiArray<int32_t> m({1, 1});
    for (int32_t n = 1; n < size; n *= 2) {
        MultiArray<int32_t> next({2 * n, 2 * n});
        for (int32_t r = 0; r < n; ++r) {
            for (int32_t c = 0; c < n; ++c) {
                const int32_t v = m.At(r, c);
                // Each cell spreads over the four quadrants, with successive values placed
                // diagonally opposite so that close thresholds lie far apart. A cell of 0 yields
                // the rows 0 3 and 2 1.
                next.At(r, c) = 4 * v;
                next.At(n + r, n + c) = 4 * v + 1;
                next.At(n + r, c) = 4 * v + 2;
                next.At(r, n + c) = 4 * v + 3;
            }
        }
        m = std::move(next);
    }
    return m;
}

std::optional<std::string> MathUtils::FormatBase26Excel(int32_t num) {
    if (num <= 0) return std::nullopt;
    std::string* builder = nullptr;
    // The scope has to outlive the loop, since the return statement still reads the pooled
    // builder.
    auto scope = StringBuilderPool::global().Spawn(builder);
    int32_t q = num;
    while (true) {
        const int32_t r = q % 26;
        q /= 26;
        if (r != 0) {
            builder->push_back(static_cast<char>(r + 64));
            if (q == 0) break;
        } else {
            // There is no zero digit, so remainder 0 is written as Z and one is borrowed from the
            // quotient. For 52, q is 2: Z is written, q drops to 1 and gives A, and reading
            // backwards makes AZ. For 26, q is 1, so nothing remains after the borrow.
            builder->push_back('Z');
            if (q == 1) break;
            --q;
        }
    }
    return std::string(builder->rbegin(), builder->rend());
}

Fixed MathUtils::Sqrt(Fixed value) {
    // Raw values count thousandths, so the raw root is sqrt(raw * 1000): 2.0 is raw 2000, x is
    // 2000000 and the result is 1414, or 1.414. Widening before multiplying avoids 32-bit
    // overflow. Zero and negative input give zero.
    const int64_t x = static_cast<int64_t>(value.rawValue) * 1000;
    if (x <= 0) return Fixed::zero();
    const auto r = static_cast<int64_t>(std::nearbyint(std::sqrt(static_cast<double>(x))));
    int64_t best = 0;
    int64_t bestError = x;
    // The floating-point root is only a first guess; integer squares of it and its neighbours
    // decide which comes closest to x.
    for (int64_t c = r - 1; c <= r + 1; ++c) {
        if (c < 0) continue;
        const int64_t error = c * c > x ? c * c - x : x - c * c;
        if (error < bestError) {
            best = c;
            bestError = error;
        }
    }
    return Fixed::FromRaw(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(best))));
}

Fixed MathUtils::Round(Fixed value) {
    const int64_t raw = value.rawValue;
    // Rounds the magnitude and restores the sign afterwards, so halves move away from zero: 2500
    // becomes 3000, -2500 becomes -3000 and 2499 becomes 2000.
    const int64_t magnitude = ((raw < 0 ? -raw : raw) + 500) / 1000 * 1000;
    const int64_t rounded = raw < 0 ? -magnitude : magnitude;
    return Fixed::FromRaw(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(rounded))));
}

}  // namespace EngineExtensions
