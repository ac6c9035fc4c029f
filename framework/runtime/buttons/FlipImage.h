#pragma once
// FlipImage: a UI image that can mirror its picture horizontally and
// vertically: its mesh hook builds the image's mesh and then moves every
// vertex across the centre of the image's own rectangle (texture coordinates
// stay, so the picture is mirrored). Changing a flag rebuilds the mesh.

#include "engine/ui/Image.h"

class FlipImage : public engine::Image {
public:
    FlipImage() = default;
    FlipImage(const FlipImage&) = default;

    // The alpha below which the picture does not take hits, applied at creation
    // when a sprite is set (placeholder sprites count as readable).
    float alphaHit = 0.F;

    bool FlipHorizontal() const { return flipHor; }
    void SetFlipHorizontal(bool value);
    bool FlipVertical() const { return flipVer; }
    void SetFlipVertical(bool value);

protected:
    void Awake() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    bool flipHor = false;
    bool flipVer = false;
};
