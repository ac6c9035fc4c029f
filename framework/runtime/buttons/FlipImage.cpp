/*
 * Both setters store a flag and mark the vertices dirty; OnPopulateMesh later reads the flags and
 * mirrors the vertices the base image has just built.
 */
#include "framework/runtime/buttons/FlipImage.h"

#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"

void FlipImage::Awake() {
    if (sprite() != nullptr) SetAlphaHitTestMinimumThreshold(alphaHit);
}

void FlipImage::SetFlipHorizontal(bool value) {
    flipHor = value;
    SetVerticesDirty();
}

void FlipImage::SetFlipVertical(bool value) {
    flipVer = value;
    SetVerticesDirty();
}

void FlipImage::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Image::OnPopulateMesh(vh);
    if (!flipHor && !flipVer) return;
    const engine::RectTransform* rt = rectTransform();
    const engine::Vector2 centre = rt != nullptr ? rt->rect().center() : engine::Vector2();
    for (int32_t i = 0; i < vh.currentVertCount(); ++i) {
        engine::UIVertex v = vh.GetUIVertex(i);
        // Reflects about the centre: with centre.x 50, a vertex at 20 moves to 2 * 50 - 20 = 80,
        // and one at 50 stays.
        if (flipHor) v.position.x = 2.F * centre.x - v.position.x;
        if (flipVer) v.position.y = 2.F * centre.y - v.position.y;
        vh.SetUIVertex(v, i);
    }
}
