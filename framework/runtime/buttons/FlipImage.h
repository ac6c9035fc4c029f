#pragma once
// FlipImage: a UI image that can mirror its picture horizontally and
// vertically by moving its mesh's vertices across the centre of its own
// rectangle (texture coordinates stay). The mesh is the simple quad of the
// rectangle, rebuilt when a flag, the sprite or the rectangle changes.
//
// This stands in for an image with a mesh-building hook until the engine's UI
// image has one; it then derives from that image and flips in its hook.

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

class FlipImage : public engine::Graphic {
public:
    struct Vertex {
        engine::Vector3 position;
        engine::Vector2 uv0;
    };

    FlipImage() = default;
    FlipImage(const FlipImage& other);

    // The alpha below which the picture does not take hits, applied at creation
    // when a sprite is set (placeholder sprites count as readable).
    float alphaHit = 0.F;
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }

    engine::Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(engine::Sprite* value);

    bool FlipHorizontal() const { return flipHor; }
    void SetFlipHorizontal(bool value);
    bool FlipVertical() const { return flipVer; }
    void SetFlipVertical(bool value);

    // The mesh in the rectangle's space: bottom left, top left, top right,
    // bottom right (rebuilt first when it is out of date); the vertex colour is
    // the graphic's colour.
    const std::vector<Vertex>& mesh();
    void SetVerticesDirty() { dirty_ = true; }

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    void Awake() override;

private:
    void Rebuild();

    engine::Ref<engine::Sprite> sprite_;
    bool flipHor = false;
    bool flipVer = false;
    float alphaHitTestMinimumThreshold_ = 0.F;
    std::vector<Vertex> mesh_;
    bool dirty_ = true;
};
