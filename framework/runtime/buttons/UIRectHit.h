#pragma once
// UIRectHit: whether a screen point falls on a UI rectangle. The pointer's ray
// (from the camera through the point, or straight along z for an overlay
// canvas when there is no camera) is met with the rectangle's plane, and the
// meeting point is tested against its rect in its own space.

#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

class UIRectHit {
public:
    UIRectHit() = delete;

    // False for a null rectangle and for a ray along the rectangle's plane.
    static bool RectangleContainsScreenPoint(const engine::RectTransform* rect,
                                             const engine::Vector2& screenPoint,
                                             const engine::Camera* camera = nullptr);
};
