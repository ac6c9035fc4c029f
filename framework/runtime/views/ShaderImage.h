#pragma once
// ShaderImage: a UI image whose vertices carry five more values for a custom
// material's shader: three texture-coordinate channels, a normal and a
// tangent, the same on every vertex of the image. It draws the engine image's
// simple, sliced and filled geometry with them, and fills a sliced image
// along its slices: a nine-slice picture filled horizontally or vertically is
// cut cell by cell at the fill line (always from the left or bottom), so its
// borders keep their art, where the plain filled image would squeeze it.
//
// The sprite's own mesh, the tiled type and an image without a sprite are the
// engine image's geometry, without the extra values. Changing the five fields
// does not rebuild the mesh; they appear at the next rebuild.

#include "engine/math/Vector4.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

class ShaderImage : public engine::Image {
public:
    ShaderImage() = default;
    ShaderImage(const ShaderImage&) = default;

    engine::Vector4 uv1{0.F, 0.F, 0.F, 0.F};      // second texture coordinate
    engine::Vector4 uv2{0.F, 0.F, 0.F, 0.F};      // third texture coordinate
    engine::Vector4 uv3{0.F, 0.F, 0.F, 0.F};      // fourth texture coordinate
    engine::Vector4 normal{0.F, 0.F, -1.F, 0.F};  // x, y and z are written
    engine::Vector4 tangent{1.F, 0.F, 0.F, -1.F};

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    // The vertex every written vertex starts from: colour and the five values.
    engine::UIVertex Prototype() const;
    // The filled type: sliced and cut at the fill line when the sprite has a
    // border and the fill is horizontal or vertical, otherwise the plain fill.
    void GenerateSlicedFilledSprite(engine::VertexHelper& vh, const engine::UIVertex& proto) const;
};
