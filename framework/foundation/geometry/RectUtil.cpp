#include "framework/foundation/geometry/RectUtil.h"

#include "engine/math/Mathf.h"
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

Rect RectUtil::AddPoint(const Rect& self, engine::Vector2 point) {
    return Rect::MinMaxRect(Mathf::Min(self.xMin(), point.x), Mathf::Min(self.yMin(), point.y),
                            Mathf::Max(self.xMax(), point.x), Mathf::Max(self.yMax(), point.y));
}

void RectUtil::AddPoint(Rect* self, engine::Vector2 point) {
    if (!self) throw lang::ArgumentNullException("self");
    *self = AddPoint(*self, point);
}

Rect RectUtil::MulRate(const Rect& self, float rate) {
    return {self.x() * rate, self.y() * rate, self.width() * rate, self.height() * rate};
}

void RectUtil::MulRate(Rect* self, float rate) {
    if (!self) throw lang::ArgumentNullException("self");
    *self = MulRate(*self, rate);
}

}  // namespace Korvo::Engine
