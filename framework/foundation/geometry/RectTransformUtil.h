#pragma once
// World rectangles of UI rectangles and size-delta shortcuts.

#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Korvo::Engine {

class RectTransformUtil {
public:
    RectTransformUtil() = delete;

    // The rectangle from the world position of the local rect's minimum corner to that of
    // its maximum corner; correct only without rotation.
    static engine::Rect GetAABBWorldRect(const engine::RectTransform& self);
    // GetAABBWorldRect when the world rotation is the identity (dot above 0.999999),
    // otherwise the bounding rectangle of the four world corners.
    static engine::Rect GetWorldRect(const engine::RectTransform& self);
    // The point lies in GetWorldRect: minimum edges included, maximum edges excluded.
    static bool ContainWorldPoint(const engine::RectTransform& self, engine::Vector2 worldPoint);
    // Replace one component of the size delta.
    static void SetSizeX(engine::RectTransform& self, float x);
    static void SetSizeY(engine::RectTransform& self, float y);
};

}  // namespace Korvo::Engine
