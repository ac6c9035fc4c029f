#pragma once
// Sprite: a placeholder picture. The headless engine draws nothing, so a
// sprite is its name, its rectangle in pixels, its pivot (a fraction of the
// rectangle), its border and its pixels per unit, described in the asset
// catalogue (see AssetDatabase).

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Sprite : public Object {
public:
    explicit Sprite(std::string name = "Sprite", Rect rect = Rect(0.0F, 0.0F, 100.0F, 100.0F),
                    Vector2 pivot = Vector2(0.5F, 0.5F), float pixelsPerUnit = 100.0F)
        : Object(std::move(name)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
    Sprite(const Sprite&) = default;

    // The rectangle in pixels.
    const Rect& rect() const { return rect_; }
    // The pivot in pixels from the rectangle's lower left corner.
    Vector2 pivot() const { return Vector2(pivot_.x * rect_.width(), pivot_.y * rect_.height()); }
    // The pivot as a fraction of the rectangle.
    const Vector2& normalizedPivot() const { return pivot_; }
    // Left, bottom, right, top border in pixels (for sliced images).
    const Vector4& border() const { return border_; }
    void SetBorder(const Vector4& border) { border_ = border; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    Rect rect_;
    Vector2 pivot_;
    Vector4 border_{};
    float pixelsPerUnit_;
};

}  // namespace engine
