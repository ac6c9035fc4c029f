/*
 * Finds grid directions, tests points against polygons and projects vectors. Both polygon tests
 * walk the edges from vertex j to vertex i, with j starting at the last vertex to close the
 * outline, and read signs through tolerant comparisons so that rounding noise counts as zero.
 */
#include "framework/foundation/geometry/VectorUtil.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "library/RandomSource.h"

namespace Korvo::Engine {

// Only exact unit steps match, so (2, 0) gives -1. Indices run clockwise; check for -1 before
// using one to index the table.
std::int32_t VectorUtil::GetV2IntCrossIdx(engine::Vector2Int v2) {
    for (std::size_t i = 0; i < V2IntCross.size(); ++i) {
        if (V2IntCross[i] == v2) return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool VectorUtil::PointInTriangle(engine::Vector2 point, engine::Vector2 tri1, engine::Vector2 tri2,
                                 engine::Vector2 tri3) {
    // The corners overwrite shared static storage, so two overlapping calls would mix their
    // triangles.
    temp[0] = tri1;
    temp[1] = tri2;
    temp[2] = tri3;
    return PointInPolygon(point, temp);
}

bool VectorUtil::PointInPolygon(engine::Vector2 point, std::span<const engine::Vector2> polygon) {
    const std::size_t n = polygon.size();
    if (n == 0) return true;
    std::int32_t first = 0;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const std::int32_t s = SqrDcmp(Cross(polygon[i] - polygon[j], point - polygon[j]));
        // A point in line with this edge says nothing about sides, so the other edges decide.
        if (s == 0) continue;
        if (first == 0) {
            first = s;
        } else if (s != first) {
            // For the triangle (0,0), (4,0), (0,4), point (5, 1) gives signs +, +, - and is
            // rejected here, while (1, 1) gives three pluses.
            return false;
        }
    }
    return true;
}

bool VectorUtil::InPolygon(engine::Vector2 point, std::span<const engine::Vector2> polygon) {
    const std::size_t n = polygon.size();
    if (n < 2) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Vector2 a = polygon[i] - point;
        const engine::Vector2 b = polygon[j] - point;
        // A zero cross product puts the point on the edge's line; a negative dot product means the
        // ends lie on opposite sides of it.
        if (SqrDcmp(Cross(a, b)) == 0 && SqrDcmp(engine::Vector2::Dot(a, b)) < 0) return true;
        const bool iAbove = Dcmp(polygon[i].y - point.y) > 0;
        const bool jAbove = Dcmp(polygon[j].y - point.y) > 0;
        // The ends must lie on different sides of the point's height, which skips horizontal edges
        // and keeps the divisor below non-zero.
        if (iAbove != jAbove) {
            const float x = polygon[i].x + (point.y - polygon[i].y) * (polygon[i].x - polygon[j].x) /
                                               (polygon[i].y - polygon[j].y);
            // Counts only crossings to the right of the point; an odd number means inside.
            if (Dcmp(point.x - x) < 0) inside = !inside;
        }
    }
    return inside;
}

// The tolerance is the square of Dcmp's, as cross and dot products multiply two lengths.
std::int32_t VectorUtil::SqrDcmp(double x) {
    if (std::fabs(x) <= 1e-10) return 0;
    return x > 0 ? 1 : -1;
}

std::int32_t VectorUtil::Dcmp(double x) {
    if (std::fabs(x) <= 1e-5) return 0;
    return x > 0 ? 1 : -1;
}

float VectorUtil::Project(engine::Vector2 vector, engine::Vector2 onNormal) {
    const float sqrMag = engine::Vector2::Dot(onNormal, onNormal);
    if (sqrMag < engine::Mathf::Epsilon) return 0.0f;
    return engine::Vector2::Dot(vector, onNormal) / sqrMag;
}

engine::Vector2 VectorUtil::RandomVector2() {
    const float x = Korvo::detail::RandomSource::Range(0.0f, 1.0f);
    const float y = Korvo::detail::RandomSource::Range(0.0f, 1.0f);
    return {x, y};
}

}  // namespace Korvo::Engine
