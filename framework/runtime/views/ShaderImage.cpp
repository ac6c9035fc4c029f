/*
 * Chooses the mesh builder by image type and hands it a prototype vertex carrying the extra
 * values. OnPopulateMesh passes the filled type to GenerateSlicedFilledSprite, which trims each of
 * the nine cells at one fill line and adds it as a quad. Positions and texture coordinates are cut
 * by the same fraction, so the art is cropped, not stretched.
 */
#include "framework/runtime/views/ShaderImage.h"

#include <algorithm>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/ui/ImageMesh.h"

using engine::ImageMesh;
using engine::Vector2;

engine::UIVertex ShaderImage::Prototype() const {
    engine::UIVertex v = engine::UIVertex::simpleVert;
    v.color = engine::Color32(color());
    v.uv1 = uv1;
    v.uv2 = uv2;
    v.uv3 = uv3;
    v.normal = engine::Vector3(normal.x, normal.y, normal.z);
    v.tangent = tangent;
    return v;
}

void ShaderImage::OnPopulateMesh(engine::VertexHelper& vh) {
    if (sprite() == nullptr) {
        engine::Image::OnPopulateMesh(vh);
        return;
    }
    switch (type()) {
        case Type::Simple:
            if (useSpriteMesh())
                ImageMesh::SpriteMesh(vh, *this, preserveAspect());
            else
                ImageMesh::Simple(vh, *this, preserveAspect(), Prototype());
            break;
        case Type::Sliced:
            ImageMesh::Sliced(vh, *this, Prototype());
            break;
        case Type::Tiled:
            engine::Image::OnPopulateMesh(vh);
            break;
        case Type::Filled:
            GenerateSlicedFilledSprite(vh, Prototype());
            break;
    }
}

void ShaderImage::GenerateSlicedFilledSprite(engine::VertexHelper& vh, const engine::UIVertex& proto) const {
    const FillMethod method = fillMethod();
    const bool horizontal = method == FillMethod::Horizontal;
    if (!hasBorder() || (!horizontal && method != FillMethod::Vertical)) {
        ImageMesh::Filled(vh, *this, preserveAspect(), proto);
        return;
    }
    const float amount = fillAmount();
    // Below this threshold the method adds no quads at all.
    if (amount < 0.001F) return;
    ImageMesh::NineSlice g;
    if (!ImageMesh::BuildNineSlice(*this, g)) return;
    const engine::Rect r = GetPixelAdjustedRect();
    const float line = horizontal ? r.x() + r.width() * amount : r.y() + r.height() * amount;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter() && x == 1 && y == 1) continue;
            Vector2 posMin(g.x[x], g.y[y]);
            Vector2 posMax(g.x[x + 1], g.y[y + 1]);
            Vector2 uvMin(g.u[x], g.v[y]);
            Vector2 uvMax(g.u[x + 1], g.v[y + 1]);
            // References into posMax and uvMax: writing through them trims the quad's far edge on
            // the fill axis only.
            float& cutPos = horizontal ? posMax.x : posMax.y;
            float& cutUv = horizontal ? uvMax.x : uvMax.y;
            const float start = horizontal ? posMin.x : posMin.y;
            const float length = cutPos - start;
            // Skips cells without extent, such as those of a zero-width border, before the
            // division below; the negated test also catches NaN.
            if (!(length > 0.F)) continue;
            const float t = (line - start) / length;
            if (!(t > 0.F)) continue;
            // With a line at 50, a cell from 20 to 80 gets t = 30 / 60 = 0.5 and ends at 50; a
            // cell from 0 to 20 gets 2.5, capped to 1, and stays whole.
            const float cut = std::min(t, 1.F);
            const float uvStart = horizontal ? uvMin.x : uvMin.y;
            cutPos = start + length * cut;
            cutUv = uvStart + cut * (cutUv - uvStart);
            ImageMesh::AddQuad(vh, proto, posMin, posMax, uvMin, uvMax);
        }
    }
}
