#pragma once
// SpriteRenderer: draws a sprite with a tint (state only).

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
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

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
