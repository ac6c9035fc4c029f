#pragma once
// SpriteRenderer: draws a sprite with a tint (state only).

#include <cmath>
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    // The sprite drawn (none by default); shared with the asset loader.
    Sprite* sprite() const { return sprite_.get(); }
    const std::shared_ptr<Sprite>& spritePtr() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite_ = std::move(value); }

    // The tint (white by default).
    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }

    // The size the picture is drawn at, in local units: the one set with SetSize (a sliced or
    // tiled picture), else the sprite's own size (zero without a sprite).
    Vector2 size() const {
        if (hasSize_) return size_;
        return sprite_ ? sprite_->boundsSize() : Vector2::zero;
    }
    void SetSize(const Vector2& value) {
        size_ = value;
        hasSize_ = true;
    }
    // The drawn picture's world box, centred on the object (its scale applied, rotation not).
    Bounds bounds() const {
        const Vector2 drawn = size();
        const Vector3 scale = transform()->lossyScale();
        return Bounds(transform()->position(), Vector3(std::fabs(drawn.x * scale.x), std::fabs(drawn.y * scale.y), 0.0F));
    }

private:
    Vector2 size_;
    bool hasSize_ = false;
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
