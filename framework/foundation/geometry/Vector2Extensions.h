#pragma once
// Operations on a caller's 2D vector; the forms whose names begin with Self change it in
// place. Rotations turn clockwise (y grows upwards).

#include <array>

#include "engine/math/Vector2.h"

namespace KorvoCommon {

class Vector2Extensions {
public:
    Vector2Extensions() = delete;

    // Right, up, left, down.
    static constexpr std::array<engine::Vector2, 4> s_Vectors_WSAD{
        engine::Vector2{1.0f, 0.0f}, engine::Vector2{0.0f, 1.0f}, engine::Vector2{-1.0f, 0.0f},
        engine::Vector2{0.0f, -1.0f}};
    // Right, up-right, up, up-left, left, down-left, down, down-right.
    static constexpr std::array<engine::Vector2, 8> s_Vectors_WSADDiagonal{
        engine::Vector2{1.0f, 0.0f},  engine::Vector2{0.70710677f, 0.70710677f},
        engine::Vector2{0.0f, 1.0f},  engine::Vector2{-0.70710677f, 0.70710677f},
        engine::Vector2{-1.0f, 0.0f}, engine::Vector2{-0.70710677f, -0.70710677f},
        engine::Vector2{0.0f, -1.0f}, engine::Vector2{0.70710677f, -0.70710677f}};

    static void SelfMultiply(engine::Vector2& vec, float mult);
    // Both components divided by `div`; the zero vector when div is 0.
    static void SelfDivide(engine::Vector2& vec, float div);
    static engine::Vector2 Divide(engine::Vector2 vec, float div);
    // Rotates by `angle` radians clockwise: x' = cos x + sin y, y' = cos y - sin x.
    static void SelfRotate(engine::Vector2& vec, float angle);
    // The same rotation with `angle` in degrees.
    static engine::Vector2 Rotate(engine::Vector2 vec, float angle);
    static void SelfScaleX(engine::Vector2& vec, float scale) { vec.x *= scale; }
    static engine::Vector2 ScaleX(engine::Vector2 vec, float scale) { return {vec.x * scale, vec.y}; }
    // The table direction with the greatest dot product with `vec`; ties keep the earlier
    // entry and the zero vector gives right.
    static engine::Vector2 Snap2WSAD(engine::Vector2 vec);
    static engine::Vector2 Snap2WSADDiagonal(engine::Vector2 vec);
    static engine::Vector2 Disc2SquareMapping(engine::Vector2 vec);
};

}  // namespace KorvoCommon
