#pragma once
// RectTransformUtility: screen points against UI rectangles. A null camera
// means a screen-overlay canvas, where world x and y are screen pixels; with a
// camera the screen point is a ray through the camera, met with the
// rectangle's plane in front of it.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // The ray of a screen point: from the camera's near plane along its view,
    // or, without a camera, along +z through (x, y, 0).
    static Ray ScreenPointToRay(const Camera* cam, const Vector2& screenPoint);
    // The world point where the screen point's ray meets the rectangle's
    // plane; false (and `worldPoint` untouched) when the ray runs along the
    // plane or, with a camera, meets it behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    // The same point in the rectangle's local space (x and y).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    // Whether the screen point lies in the rectangle (min edges in, max edges out).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* cam);
    // A world point to screen pixels (x and y); without a camera x and y as they are.
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
};

}  // namespace engine
