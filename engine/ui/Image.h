#pragma once
// Image: a UI graphic that shows a sprite, optionally sliced, tiled or filled
// to a fraction. Headless sprites carry no pixels: they count as opaque
// everywhere, so the alpha hit threshold only tells apart "always hit" (at
// most 1) from "never" (above 1); without a sprite every point hits.
//
// Its mesh (Graphic::mesh) is built by type from the steps of ImageMesh: the
// sprite's quad (or its own mesh with useSpriteMesh), nine slices, tiles, or
// the filled quad cut horizontally, vertically or radially. Without a sprite
// it is the graphic's plain quad. Every setter that changes the mesh marks it
// out of date.

#include <cstdint>
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Image : public Graphic, public ICanvasRaycastFilter {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Image() = default;
    Image(const Image&) = default;

    // The sprite shown (none by default); shared with the asset loader.
    Sprite* sprite() const { return sprite_.get(); }
    const std::shared_ptr<Sprite>& spritePtr() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> value) {
        sprite_ = std::move(value);
        SetVerticesDirty();
    }

    Type type() const { return type_; }
    void SetType(Type value) { Change(type_, value); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value) { Change(fillMethod_, value); }
    // Shown fraction for the Filled type, kept within [0, 1] (1 by default).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value) { Change(fillAmount_, Mathf::Clamp01(value)); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { Change(fillClockwise_, value); }
    // The side or corner a fill starts from: for horizontal 0 left, 1 right; for
    // vertical 0 bottom, 1 top; for radial fills 0 to 3 (bottom, left, top, right
    // for 180°; bottom left, top left, top right, bottom right for 90° and 360°).
    int32_t fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int32_t value) { Change(fillOrigin_, value); }
    // Whether the centre slice of a sliced image is drawn (true by default).
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { Change(fillCenter_, value); }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { Change(preserveAspect_, value); }
    // Whether a simple image is drawn with the sprite's own mesh rather than its quad.
    bool useSpriteMesh() const { return useSpriteMesh_; }
    void SetUseSpriteMesh(bool value) { Change(useSpriteMesh_, value); }
    // Sprite pixels per canvas unit are multiplied by this (1 by default; above 0).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) {
        Change(pixelsPerUnitMultiplier_, value > 0.01f ? value : 0.01f);
    }
    // Sprite pixels per canvas unit: the sprite's pixels per unit over the
    // canvas's reference pixels per unit, times the multiplier.
    float multipliedPixelsPerUnit() const;
    // The least sprite alpha a point needs to be hit (0 by default: every point).
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }
    // Whether the sprite has a border (a sliced image without one is drawn simple).
    bool hasBorder() const;

    // Sizes the rectangle to the sprite's size in canvas units: its pixels
    // times the canvas's reference pixels per unit over the sprite's pixels per
    // unit, divided by the multiplier. Nothing without a sprite.
    void SetNativeSize() override;

    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        SetVerticesDirty();
    }

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    int32_t fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    bool useSpriteMesh_ = false;
    float pixelsPerUnitMultiplier_ = 1.f;
    float alphaHitTestMinimumThreshold_ = 0.f;
};

}  // namespace engine
