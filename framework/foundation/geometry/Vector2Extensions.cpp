/*
 * Scales, divides, rotates and snaps 2D vectors. Snapping scans a direction table by dot product,
 * and the in-place division goes through Divide to share its zero check.
 */
#include "framework/foundation/geometry/Vector2Extensions.h"

#include <span>

#include "engine/math/Mathf.h"
#include "framework/foundation/geometry/MathUtility.h"

namespace KorvoCommon {

namespace {

// The table must not be empty, since its first entry is the fallback. The result is a table entry,
// so the length of `vec` is lost: (3, 4) snaps to up among four directions and to up-right among
// eight.
engine::Vector2 Snap(engine::Vector2 vec, std::span<const engine::Vector2> table) {
    float best = 0.0f;
    engine::Vector2 result = table.front();
    for (const auto& d : table) {
        const float dot = engine::Vector2::Dot(d, vec);
        // The strict comparison from 0 is what lets the first entry win for a zero vector and the
        // earlier one win a tie.
        if (dot > best) {
            best = dot;
            result = d;
        }
    }
    return result;
}

}  // namespace

void Vector2Extensions::SelfMultiply(engine::Vector2& vec, float mult) {
    vec.x *= mult;
    vec.y *= mult;
}

void Vector2Extensions::SelfDivide(engine::Vector2& vec, float div) {
    vec = Divide(vec, div);
}

engine::Vector2 Vector2Extensions::Divide(engine::Vector2 vec, float div) {
    if (div == 0.0f) return {0.0f, 0.0f};
    return {vec.x / div, vec.y / div};
}

void Vector2Extensions::SelfRotate(engine::Vector2& vec, float angle) {
    const float c = engine::Mathf::Cos(angle);
    const float s = engine::Mathf::Sin(angle);
    // Both results are computed before either is stored, because y still needs the old x. (0, 1)
    // turned by a quarter becomes (1, 0).
    const float x = c * vec.x + s * vec.y;
    const float y = c * vec.y - s * vec.x;
    vec.x = x;
    vec.y = y;
}

engine::Vector2 Vector2Extensions::Rotate(engine::Vector2 vec, float angle) {
    // The factor is pi / 180. `vec` is a by-value copy, so the caller's vector stays as it was.
    SelfRotate(vec, angle * 0.017453292f);
    return vec;
}

engine::Vector2 Vector2Extensions::Snap2WSAD(engine::Vector2 vec) {
    return Snap(vec, s_Vectors_WSAD);
}

engine::Vector2 Vector2Extensions::Snap2WSADDiagonal(engine::Vector2 vec) {
    return Snap(vec, s_Vectors_WSADDiagonal);
}

engine::Vector2 Vector2Extensions::Disc2SquareMapping(engine::Vector2 vec) {
    return MathUtility::Disk2SquareMapping(vec);
}

}  // namespace KorvoCommon
