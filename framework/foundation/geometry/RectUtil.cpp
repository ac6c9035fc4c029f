/*
 * Grows, scales and converts rectangles through their minimum and maximum edges. The pointer
 * overloads check for null, then assign the result of the matching value overload, so each formula
 * exists once. The camera conversions share one corner helper that collects converted points with
 * AddPoint.
 */
#include "framework/foundation/geometry/RectUtil.h"

#include <array>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "lang/Exceptions.h"

namespace Korvo::Engine {

using engine::Mathf;
using engine::Rect;

Rect RectUtil::AddRect(const Rect& self, const Rect& other) {
    return Rect::MinMaxRect(Mathf::Min(self.xMin(), other.xMin()), Mathf::Min(self.yMin(), other.yMin()),
                            Mathf::Max(self.xMax(), other.xMax()), Mathf::Max(self.yMax(), other.yMax()));
}

void RectUtil::AddRect(Rect* self, const Rect& other) {
    if (!self) throw lang::ArgumentNullException("self");
    *self = AddRect(*self, other);
}

// A point already inside changes nothing; one outside moves only the edges it lies beyond.
Rect RectUtil::AddPoint(const Rect& self, engine::Vector2 point) {
    return Rect::MinMaxRect(Mathf::Min(self.xMin(), point.x), Mathf::Min(self.yMin(), point.y),
                            Mathf::Max(self.xMax(), point.x), Mathf::Max(self.yMax(), point.y));
}

void RectUtil::AddPoint(Rect* self, engine::Vector2 point) {
    if (!self) throw lang::ArgumentNullException("self");
    *self = AddPoint(*self, point);
}

// The position scales too, so the rectangle grows away from the coordinate origin, not around its
// own center: (2, 3, 4, 5) at rate 2 becomes (4, 6, 8, 10).
Rect RectUtil::MulRate(const Rect& self, float rate) {
    return {self.x() * rate, self.y() * rate, self.width() * rate, self.height() * rate};
}

void RectUtil::MulRate(Rect* self, float rate) {
    if (!self) throw lang::ArgumentNullException("self");
    *self = MulRate(*self, rate);
}

namespace {

// All four corners are converted because a turned camera can make any of them the extreme one. The
// z of each converted point is dropped.
template <class Convert>
Rect BoundsOfCorners(const Rect& self, Convert&& convert) {
    const std::array<engine::Vector3, 4> corners{
        engine::Vector3(self.xMin(), self.yMin(), 0.0f), engine::Vector3(self.xMax(), self.yMin(), 0.0f),
        engine::Vector3(self.xMin(), self.yMax(), 0.0f), engine::Vector3(self.xMax(), self.yMax(), 0.0f)};
    Rect out;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector3 p = convert(corners[i]);
        // The first point seeds a zero-size rectangle; merging it into the default one instead
        // would let that rectangle's own position count towards the bounds.
        out = i == 0 ? Rect(p.x, p.y, 0.0f, 0.0f) : RectUtil::AddPoint(out, engine::Vector2(p.x, p.y));
    }
    return out;
}

}  // namespace

Rect RectUtil::ScreenToWorldRect(const Rect& self, const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    // The main camera lookup can itself yield null, so the pointer is tested again before the
    // lambda captures and dereferences it.
    if (!camera) return Rect();
    return BoundsOfCorners(self,
                           [camera](const engine::Vector3& p) { return camera->ScreenToWorldPoint(p); });
}

Rect RectUtil::WorldToScreenRect(const Rect& self, const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return Rect();
    return BoundsOfCorners(self,
                           [camera](const engine::Vector3& p) { return camera->WorldToScreenPoint(p); });
}

}  // namespace Korvo::Engine
