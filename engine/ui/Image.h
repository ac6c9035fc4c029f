#pragma once
// Image: a UI graphic that shows a sprite, optionally filled to a fraction.
// Headless sprites carry no pixels: they count as opaque everywhere, so the
// alpha hit threshold only tells apart "always hit" (at most 1) from "never"
// (above 1); without a sprite every point hits.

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
    void SetSprite(std::shared_ptr<Sprite> value) { sprite_ = std::move(value); }

    Type type() const { return type_; }
    void SetType(Type value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value) { fillMethod_ = value; }
    // Shown fraction for the Filled type, kept within [0, 1] (1 by default).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    int32_t fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int32_t value) { fillOrigin_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    // Sprite pixels per canvas unit are multiplied by this (1 by default; above 0).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f; }
    // The least sprite alpha a point needs to be hit (0 by default: every point).
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

    // Sizes the rectangle to the sprite's size in canvas units: its pixels
    // times the canvas's reference pixels per unit over the sprite's pixels per
    // unit, divided by the multiplier. Nothing without a sprite.
    void SetNativeSize() override;

    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    int32_t fillOrigin_ = 0;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.f;
    float alphaHitTestMinimumThreshold_ = 0.f;
};

}  // namespace engine
