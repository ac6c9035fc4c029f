#include "framework/runtime/buttons/FlipImage.h"

#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"

using engine::Vector2;
using engine::Vector3;

FlipImage::FlipImage(const FlipImage& other)
    : engine::Graphic(other),
      alphaHit(other.alphaHit),
      sprite_(other.sprite_),
      flipHor(other.flipHor),
      flipVer(other.flipVer) {}

void FlipImage::Awake() {
    if (sprite_) alphaHitTestMinimumThreshold_ = alphaHit;
}

void FlipImage::SetSprite(engine::Sprite* value) {
    sprite_ = value;
    SetVerticesDirty();
}

void FlipImage::SetFlipHorizontal(bool value) {
    flipHor = value;
    SetVerticesDirty();
}

void FlipImage::SetFlipVertical(bool value) {
    flipVer = value;
    SetVerticesDirty();
}

const std::vector<FlipImage::Vertex>& FlipImage::mesh() {
    if (dirty_) Rebuild();
    return mesh_;
}

void FlipImage::Rebuild() {
    dirty_ = false;
    const auto* rt = dynamic_cast<const engine::RectTransform*>(transform());
    const engine::Rect r = rt ? rt->rect() : engine::Rect();
    mesh_ = {
        {Vector3(r.xMin(), r.yMin(), 0.F), Vector2(0.F, 0.F)},
        {Vector3(r.xMin(), r.yMax(), 0.F), Vector2(0.F, 1.F)},
        {Vector3(r.xMax(), r.yMax(), 0.F), Vector2(1.F, 1.F)},
        {Vector3(r.xMax(), r.yMin(), 0.F), Vector2(1.F, 0.F)},
    };
    if (!flipHor && !flipVer) return;
    const Vector2 centre = r.center();
    for (Vertex& v : mesh_) {
        if (flipHor) v.position.x = 2.F * centre.x - v.position.x;
        if (flipVer) v.position.y = 2.F * centre.y - v.position.y;
    }
}
