/*
 * Derives axis-aligned world rectangles from a transform and edits its size one axis at a time.
 * The point test relies on GetWorldRect, which picks between a two-corner shortcut and a scan of
 * all four corners.
 */
#include "framework/foundation/geometry/RectTransformUtil.h"

#include <array>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Korvo::Engine {

using engine::Rect;
using engine::Vector3;

Rect RectTransformUtil::GetAABBWorldRect(const engine::RectTransform& self) {
    const Rect local = self.rect();
    const Vector3 min = self.TransformPoint(Vector3(local.xMin(), local.yMin(), 0.0f));
    const Vector3 max = self.TransformPoint(Vector3(local.xMax(), local.yMax(), 0.0f));
    return Rect(min.x, min.y, max.x - min.x, max.y - min.y);
}

Rect RectTransformUtil::GetWorldRect(const engine::RectTransform& self) {
    // For unit quaternions the dot is the cosine of half the angle between them, so turns up to
    // about 0.16 degrees still take the shortcut. The negated identity, which is the same
    // rotation, fails the test but gets correct bounds from the corner scan.
    if (engine::Quaternion::Dot(self.rotation(), engine::Quaternion::identity) > 0.999999f) {
        return GetAABBWorldRect(self);
    }
    std::array<Vector3, 4> corners;
    self.GetWorldCorners(corners);
    // Starting from a real corner keeps unrelated points such as the origin out of the bounds.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = engine::Mathf::Min(xMin, c.x);
        xMax = engine::Mathf::Max(xMax, c.x);
        yMin = engine::Mathf::Min(yMin, c.y);
        yMax = engine::Mathf::Max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool RectTransformUtil::ContainWorldPoint(const engine::RectTransform& self, engine::Vector2 worldPoint) {
    const Rect r = GetWorldRect(self);
    // With half-open edges, a point on the border shared by two adjacent rectangles belongs to
    // just one of them.
    return worldPoint.x >= r.xMin() && worldPoint.x < r.xMax() && worldPoint.y >= r.yMin() &&
           worldPoint.y < r.yMax();
}

void RectTransformUtil::SetSizeX(engine::RectTransform& self, float x) {
    // The whole vector is read and written back so that the height part keeps its value.
    engine::Vector2 size = self.sizeDelta();
    size.x = x;
    self.SetSizeDelta(size);
}

void RectTransformUtil::SetSizeY(engine::RectTransform& self, float y) {
    engine::Vector2 size = self.sizeDelta();
    size.y = y;
    self.SetSizeDelta(size);
}

}  // namespace Korvo::Engine
