#pragma once
// 2D vector helpers: the four grid directions, quarter turns, cross products, point in
// polygon tests and projection. Coordinates follow the engine: y grows upwards.

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace Korvo::Engine {

class VectorUtil {
public:
    VectorUtil() = delete;

    // Up (0, 1), right (1, 0), down (0, -1), left (-1, 0).
    static constexpr std::array<engine::Vector2Int, 4> V2IntCross{
        engine::Vector2Int{0, 1}, engine::Vector2Int{1, 0}, engine::Vector2Int{0, -1},
        engine::Vector2Int{-1, 0}};

    // The index of `v2` in V2IntCross, or -1.
    static std::int32_t GetV2IntCrossIdx(engine::Vector2Int v2);
    // (x, y) -> (-y, x): a quarter turn counter-clockwise.
    static engine::Vector2 Rotate90(engine::Vector2 v2) { return {-v2.y, v2.x}; }
    // (x, y) -> (y, -x): a quarter turn clockwise.
    static engine::Vector2 RotateN90(engine::Vector2 v2) { return {v2.y, -v2.x}; }
    static float Cross(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }

    // PointInPolygon over the three corners (kept in a scratch triangle: main thread only).
    static bool PointInTriangle(engine::Vector2 point, engine::Vector2 tri1, engine::Vector2 tri2,
                                engine::Vector2 tri3);
    // Convex polygon test in either winding: every edge sees the point on one side;
    // points on an edge count as inside; an empty polygon gives true.
    static bool PointInPolygon(engine::Vector2 point, std::span<const engine::Vector2> polygon);
    // Even-odd test for any simple polygon; points on an edge count as inside; fewer
    // than 2 vertices give false.
    static bool InPolygon(engine::Vector2 point, std::span<const engine::Vector2> polygon);

    // Sign of x (-1, 0, 1), 0 when |x| <= 1e-10 / 1e-5.
    static std::int32_t SqrDcmp(double x);
    static std::int32_t Dcmp(double x);
    // dot(vector, onNormal) / |onNormal|^2, the factor that scales onNormal to the
    // projection; 0 when |onNormal|^2 is below the smallest positive float.
    static float Project(engine::Vector2 vector, engine::Vector2 onNormal);
    // A point with both components drawn from the global generator's float range [0, 1].
    static engine::Vector2 RandomVector2();

private:
    static inline std::array<engine::Vector2, 3> temp{};
};

}  // namespace Korvo::Engine
