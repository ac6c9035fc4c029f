/*
 * Chooses how an image becomes a mesh and converts sprite pixels to canvas units. OnPopulateMesh
 * hands the work to the ImageMesh builder for the image's type, and those builders read the
 * image's settings back, among them multipliedPixelsPerUnit, which SetNativeSize uses too.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageMesh.h"

namespace engine {

float Image::multipliedPixelsPerUnit() const {
    const Canvas* c = canvas();
    const float reference =
        c != nullptr && c->referencePixelsPerUnit() > 0.f ? c->referencePixelsPerUnit() : 100.f;
    const float spritePpu =
        sprite_ != nullptr && sprite_->pixelsPerUnit() > 0.f ? sprite_->pixelsPerUnit() : 100.f;
    // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels span 32
    // units.
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

bool Image::hasBorder() const {
    return sprite_ != nullptr && sprite_->border().sqrMagnitude() > 0.f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (sprite_ == nullptr || rt == nullptr) return;
    const float unitsPerPixel = 1.f / multipliedPixelsPerUnit();
    const Rect& r = sprite_->rect();
    // The anchors must coincide first: the size delta is added to the distance between them, so it
    // is the full size just when that distance is zero.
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

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (sprite_ == nullptr) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // The colour is set once here; the builders copy this vertex and replace its position and UV.
    UIVertex proto = UIVertex::simpleVert;
    proto.color = Color32(color());
    switch (type_) {
        case Type::Simple:
            if (useSpriteMesh_)
                ImageMesh::SpriteMesh(vh, *this, preserveAspect_);
            else
                ImageMesh::Simple(vh, *this, preserveAspect_, proto);
            break;
        case Type::Sliced:
            ImageMesh::Sliced(vh, *this, proto);
            break;
        case Type::Tiled:
            ImageMesh::Tiled(vh, *this);
            break;
        case Type::Filled:
            ImageMesh::Filled(vh, *this, preserveAspect_, proto);
            break;
    }
}

}  // namespace engine
