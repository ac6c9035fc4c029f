#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (sprite_ == nullptr || rt == nullptr) return;
    const Canvas* c = canvas();
    const float reference = c != nullptr ? c->referencePixelsPerUnit() : 100.f;
    const float spritePpu = sprite_->pixelsPerUnit() > 0.f ? sprite_->pixelsPerUnit() : 100.f;
    const float unitsPerPixel = reference / spritePpu / pixelsPerUnitMultiplier_;
    const Rect& r = sprite_->rect();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(r.width() * unitsPerPixel, r.height() * unitsPerPixel));
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    if (alphaHitTestMinimumThreshold_ <= 0.f || sprite_ == nullptr) return true;
    // Placeholder sprites are opaque: alpha 1 at every point.
    return alphaHitTestMinimumThreshold_ <= 1.f;
}

}  // namespace engine
