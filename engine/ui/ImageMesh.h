#pragma once
// ImageMesh: the mesh steps of UI images, shared by Image and the images
// that build on it (they pass a prototype vertex that carries their extra
// channels; each written vertex is the prototype with its position and first
// texture coordinate set). Every step appends to a mesh the caller has
// cleared, needs the image's sprite, and writes quads as four vertices
// (bottom left, top left, top right, bottom right) with the triangles
// (0, 1, 2) and (2, 3, 0) from the quad's first vertex.
//
// Units: the image's rectangle is in canvas units; sprite borders and padding
// are pixels, divided by the image's multiplied pixels per unit.

#include <array>
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Image;

class ImageMesh {
public:
    ImageMesh() = delete;

    // Corners: bottom left, top left, top right, bottom right.
    using Quad = std::array<Vector2, 4>;

    // The lines of a nine-slice grid: x and y from the outer edge inside the
    // padding, the two borders, to the far outer edge; u and v the matching
    // texture lines (outer, inner, inner, outer).
    struct NineSlice {
        std::array<float, 4> x{};
        std::array<float, 4> y{};
        std::array<float, 4> u{};
        std::array<float, 4> v{};
    };

    // The box the sprite's opaque part is drawn in (x0, y0, x1, y1): the
    // adjusted rectangle (shrunk to the sprite's aspect when asked) less the
    // sprite's padding in proportion.
    static Vector4 DrawingDimensions(const Image& image, bool preserveAspect);
    // Shrinks `rect` to the aspect of `spriteSize`, moving it by the pivot's share.
    static void PreserveSpriteAspectRatio(Rect& rect, const Vector2& spriteSize, const Vector2& pivot);
    // Borders scaled from the own rectangle to the adjusted one, and shrunk so
    // that two opposite borders fit into the adjusted size.
    static Vector4 AdjustedBorders(Vector4 border, const Rect& adjustedRect, const Rect& originalRect);
    // The nine-slice grid of the image's adjusted rectangle; false when the
    // sprite has no border (nothing is written then).
    static bool BuildNineSlice(const Image& image, NineSlice& grid);

    static void AddQuad(VertexHelper& vh, const UIVertex& proto, const Vector2& posMin, const Vector2& posMax,
                        const Vector2& uvMin, const Vector2& uvMax);
    static void AddQuad(VertexHelper& vh, const UIVertex& proto, const Quad& xy, const Quad& uv);

    // The drawing box with the sprite's outer texture rectangle.
    static void Simple(VertexHelper& vh, const Image& image, bool preserveAspect, const UIVertex& proto);
    // The sprite's own mesh fitted to the rectangle; default vertices (no extra channels).
    static void SpriteMesh(VertexHelper& vh, const Image& image, bool preserveAspect);
    // Nine quads (columns, then rows), the centre left out without fill-centre;
    // the simple step without aspect when the sprite has no border.
    static void Sliced(VertexHelper& vh, const Image& image, const UIVertex& proto);
    // Tiles of the sprite's size from the rectangle's lower left corner, the
    // last row and column cut (the border is not treated apart); default vertices.
    static void Tiled(VertexHelper& vh, const Image& image);
    // The drawing box filled by the image's fill method, amount, origin and
    // direction; nothing below an amount of 0.001.
    static void Filled(VertexHelper& vh, const Image& image, bool preserveAspect, const UIVertex& proto);
    // Cuts a quad (and its texture coordinates alike) for a radial fill of
    // `fill` around `corner`; false when nothing of it is shown.
    static bool RadialCut(Quad& xy, Quad& uv, float fill, bool invert, int32_t corner);
};

}  // namespace engine
