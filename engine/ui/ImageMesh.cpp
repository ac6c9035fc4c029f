/*
 * Writes the quads and triangles of an image into a VertexHelper. Positions start from the image's
 * pixel adjusted rectangle and UVs from its sprite, and whatever cuts a position cuts the UV by
 * the same fraction, so the picture is cropped rather than squeezed. Quads list their corners as
 * lower left, upper left, upper right, lower right; the radial code depends on that order, since
 * it finds neighbours and opposites by adding to a corner's index. Boxes held in a Vector4 are
 * (xMin, yMin, xMax, yMax).
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// The most tiles a tiled image writes (four vertices each); larger tiles beyond.
constexpr int64_t kMaxTiles = 16250;

Vector2 PivotOf(const Image& image) {
    const RectTransform* rt = image.rectTransform();
    return rt != nullptr ? rt->pivot() : Vector2(0.5F, 0.5F);
}

// The rectangle before pixel adjustment, against which AdjustedBorders measures how far the
// adjustment stretched it.
Rect OwnRect(const Image& image) {
    const RectTransform* rt = image.rectTransform();
    return rt != nullptr ? rt->rect() : Rect();
}

UIVertex Plain(const Image& image) {
    UIVertex v = UIVertex::simpleVert;
    v.color = Color32(image.color());
    return v;
}

// Sets q to the part of `box` between the given fractions. Filled calls it with equal fractions
// for positions and UVs, which keeps the two in step.
void Lerp4(ImageMesh::Quad& q, const Vector4& box, float fx0, float fx1, float fy0, float fy1) {
    q[0].x = Mathf::Lerp(box.x, box.z, fx0);
    q[1].x = q[0].x;
    q[2].x = Mathf::Lerp(box.x, box.z, fx1);
    q[3].x = q[2].x;
    q[0].y = Mathf::Lerp(box.y, box.w, fy0);
    q[1].y = Mathf::Lerp(box.y, box.w, fy1);
    q[2].y = q[1].y;
    q[3].y = q[0].y;
}

// Cuts the quad along a ray from `corner`, whose angle is measured from the horizontal edge there.
// Without `invert` the wedge between that edge and the ray stays, with it the wedge between the
// ray and the vertical edge. Unit square, corner 0, 30°, no invert: sin / cos = 0.577, so corners
// 1 and 2 both land on (1, 0.577) and the quad becomes a triangle.
void RadialCutPoints(ImageMesh::Quad& xy, float cos, float sin, bool invert, int32_t corner) {
    const int32_t i0 = corner;
    const int32_t i1 = (corner + 1) % 4;
    const int32_t i2 = (corner + 2) % 4;
    const int32_t i3 = (corner + 3) % 4;
    // From an odd corner the next index is the horizontal neighbour, from an even one the vertical
    // neighbour, so the two branches swap the roles of i1 and i3.
    if ((corner & 1) == 1) {
        // Dividing by the larger of the two puts the ray's end on the quad's border: one fraction
        // becomes 1, the other tells how far along that side it leaves.
        if (sin > cos) {
            cos /= sin;
            sin = 1.0F;
            if (invert) {
                xy[i1].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i2].x = xy[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1.0F;
            if (!invert) {
                xy[i2].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i3].y = xy[i2].y;
            }
        } else {
            // At 45° the ray ends in the opposite corner, so both fractions are 1.
            cos = 1.0F;
            sin = 1.0F;
        }
        if (!invert)
            xy[i3].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
        else
            xy[i1].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
    } else {
        // This step moves i2 on one axis only, and the last step below reads i2 on the other axis,
        // so it still sees the uncut value.
        if (cos > sin) {
            sin /= cos;
            cos = 1.0F;
            if (!invert) {
                xy[i1].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i2].y = xy[i1].y;
            }
        } else if (sin > cos) {
            cos /= sin;
            sin = 1.0F;
            if (invert) {
                xy[i2].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i3].x = xy[i2].x;
            }
        } else {
            cos = 1.0F;
            sin = 1.0F;
        }
        if (invert)
            xy[i3].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
        else
            xy[i1].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
    }
}

}  // namespace

// Shrinks the side that is too long and shifts the rectangle so that its pivot point stays put. A
// 200 x 100 sprite in a 100 x 100 rectangle gets height 50, and with pivot.y 0.5 its lower edge
// rises by 25. The sprite's height must not be zero; the callers test its size first.
void ImageMesh::PreserveSpriteAspectRatio(Rect& rect, const Vector2& spriteSize, const Vector2& pivot) {
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width() / rect.height();
    if (spriteRatio > rectRatio) {
        const float oldHeight = rect.height();
        rect.SetHeight(rect.width() * (1.0F / spriteRatio));
        rect.SetY(rect.y() + (oldHeight - rect.height()) * pivot.y);
    } else {
        const float oldWidth = rect.width();
        rect.SetWidth(rect.height() * spriteRatio);
        rect.SetX(rect.x() + (oldWidth - rect.width()) * pivot.x);
    }
}

// The box the sprite's visible part covers, with its transparent padding left out. For a sprite
// 100 wide with padding 10 left and 20 right, the fractions are 0.1 and 0.8, so a rectangle from 0
// to 200 is drawn from 20 to 160. Without a sprite the whole rectangle is returned.
Vector4 ImageMesh::DrawingDimensions(const Image& image, bool preserveAspect) {
    const Sprite* sprite = image.sprite();
    const Vector4 padding = sprite != nullptr ? sprite->padding() : Vector4();
    const float w = sprite != nullptr ? static_cast<float>(Mathf::RoundToInt(sprite->rect().width())) : 0.0F;
    const float h = sprite != nullptr ? static_cast<float>(Mathf::RoundToInt(sprite->rect().height())) : 0.0F;
    Rect r = image.GetPixelAdjustedRect();
    const Vector4 f(w > 0.0F ? padding.x / w : 0.0F, h > 0.0F ? padding.y / h : 0.0F,
                    w > 0.0F ? (w - padding.z) / w : 1.0F, h > 0.0F ? (h - padding.w) / h : 1.0F);
    // The aspect ratio is that of the full sprite, padding included, so this must come before the
    // padding fractions are applied.
    if (preserveAspect && w > 0.0F && h > 0.0F) PreserveSpriteAspectRatio(r, Vector2(w, h), PivotOf(image));
    return {r.x() + r.width() * f.x, r.y() + r.height() * f.y, r.x() + r.width() * f.z,
            r.y() + r.height() * f.w};
}

// Fits the borders to the rectangle; components `axis` and `axis + 2` are the opposite sides of
// one axis. They first follow the pixel adjustment, then shrink together if they would overlap: 30
// + 30 in a width of 40 is scaled by 2/3 to 20 + 20, which leaves the middle no width.
Vector4 ImageMesh::AdjustedBorders(Vector4 border, const Rect& adjustedRect, const Rect& originalRect) {
    for (int axis = 0; axis <= 1; ++axis) {
        const float own = axis == 0 ? originalRect.width() : originalRect.height();
        const float adjusted = axis == 0 ? adjustedRect.width() : adjustedRect.height();
        if (own != 0.0F) {
            const float ratio = adjusted / own;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
        const float combined = border[axis] + border[axis + 2];
        if (adjusted < combined && combined != 0.0F) {
            const float ratio = adjusted / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

// Finds the four grid lines per axis and their UVs, paired by index. Returns false and leaves
// `grid` untouched when there is no sprite or no border.
bool ImageMesh::BuildNineSlice(const Image& image, NineSlice& grid) {
    const Sprite* sprite = image.sprite();
    if (sprite == nullptr || !image.hasBorder()) return false;
    const float ppu = image.multipliedPixelsPerUnit();
    const Rect r = image.GetPixelAdjustedRect();
    const Vector4 b = AdjustedBorders(sprite->border() / ppu, r, OwnRect(image));
    const Vector4 p = sprite->padding() / ppu;
    // Padding moves the outer lines in and borders place the inner ones: width 100 from 0, border
    // 10 and no padding gives 0, 10, 90, 100.
    grid.x = {r.x() + p.x, r.x() + b.x, r.x() + r.width() - b.z, r.x() + r.width() - p.z};
    grid.y = {r.y() + p.y, r.y() + b.y, r.y() + r.height() - b.w, r.y() + r.height() - p.w};
    const Vector4 outer = sprite->outerUV();
    const Vector4 inner = sprite->innerUV();
    grid.u = {outer.x, inner.x, inner.z, outer.z};
    grid.v = {outer.y, inner.y, inner.w, outer.w};
    return true;
}

void ImageMesh::AddQuad(VertexHelper& vh, const UIVertex& proto, const Vector2& posMin, const Vector2& posMax,
                        const Vector2& uvMin, const Vector2& uvMax) {
    const Quad xy{posMin, Vector2(posMin.x, posMax.y), posMax, Vector2(posMax.x, posMin.y)};
    const Quad uv{uvMin, Vector2(uvMin.x, uvMax.y), uvMax, Vector2(uvMax.x, uvMin.y)};
    AddQuad(vh, proto, xy, uv);
}

void ImageMesh::AddQuad(VertexHelper& vh, const UIVertex& proto, const Quad& xy, const Quad& uv) {
    UIVertex quad[4] = {proto, proto, proto, proto};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = Vector3(xy[i].x, xy[i].y, 0.0F);
        quad[i].uv0 = Vector4(uv[i].x, uv[i].y);
    }
    vh.AddUIVertexQuad(quad);
}

void ImageMesh::Simple(VertexHelper& vh, const Image& image, bool preserveAspect, const UIVertex& proto) {
    const Vector4 v = DrawingDimensions(image, preserveAspect);
    const Vector4 uv =
        image.sprite() != nullptr ? image.sprite()->outerUV() : Vector4(0.0F, 0.0F, 1.0F, 1.0F);
    AddQuad(vh, proto, Vector2(v.x, v.y), Vector2(v.z, v.w), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

// Fits the sprite's own vertices to the rectangle: dividing by the bounds and multiplying by the
// drawn size scales them, and the offset moves them from the sprite's pivot to the rectangle's.
void ImageMesh::SpriteMesh(VertexHelper& vh, const Image& image, bool preserveAspect) {
    const Sprite* sprite = image.sprite();
    if (sprite == nullptr) return;
    const Vector2 spriteSize(sprite->rect().width(), sprite->rect().height());
    const Vector2 spritePivot(spriteSize.x != 0.0F ? sprite->pivot().x / spriteSize.x : 0.0F,
                              spriteSize.y != 0.0F ? sprite->pivot().y / spriteSize.y : 0.0F);
    const Vector2 rectPivot = PivotOf(image);
    Rect r = image.GetPixelAdjustedRect();
    if (preserveAspect && spriteSize.x > 0.0F && spriteSize.y > 0.0F)
        PreserveSpriteAspectRatio(r, spriteSize, rectPivot);
    const Vector2 drawingSize(r.width(), r.height());
    const Vector2 bounds = sprite->boundsSize();
    // With rectangle pivot 0.5, sprite pivot 0 and a drawn width of 200 the offset is 100, so
    // vertices from 0 to the full bounds end up from -100 to 100.
    const Vector2 offset((rectPivot.x - spritePivot.x) * drawingSize.x,
                         (rectPivot.y - spritePivot.y) * drawingSize.y);
    const Color32 colour(image.color());
    const auto& vertices = sprite->vertices();
    const auto& uvs = sprite->uv();
    // Needs a UV for each vertex, as both lists are read with the same index.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float x = bounds.x != 0.0F ? vertices[i].x / bounds.x * drawingSize.x - offset.x : -offset.x;
        const float y = bounds.y != 0.0F ? vertices[i].y / bounds.y * drawingSize.y - offset.y : -offset.y;
        vh.AddVert(Vector3(x, y, 0.0F), colour, Vector4(uvs[i].x, uvs[i].y));
    }
    const auto& triangles = sprite->triangles();
    // Leftover indices that make no full triangle are ignored. The indices are passed on as they
    // are, with nothing added for vertices already in `vh`.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

// Adds up to nine quads, column by column from the lower left; slices without width or height are
// added too. An image without a border falls back to the simple quad, ignoring the aspect setting.
void ImageMesh::Sliced(VertexHelper& vh, const Image& image, const UIVertex& proto) {
    NineSlice g;
    if (!BuildNineSlice(image, g)) {
        Simple(vh, image, false, proto);
        return;
    }
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!image.fillCenter() && x == 1 && y == 1) continue;
            AddQuad(vh, proto, Vector2(g.x[x], g.y[y]), Vector2(g.x[x + 1], g.y[y + 1]),
                    Vector2(g.u[x], g.v[y]), Vector2(g.u[x + 1], g.v[y + 1]));
        }
    }
}

void ImageMesh::Tiled(VertexHelper& vh, const Image& image) {
    const Sprite* sprite = image.sprite();
    if (sprite == nullptr) return;
    const UIVertex proto = Plain(image);
    const float ppu = image.multipliedPixelsPerUnit();
    float tw = sprite->rect().width() / ppu;
    float th = sprite->rect().height() / ppu;
    const Rect r = image.GetPixelAdjustedRect();
    // Written as a negated test so that NaN is caught as well; a tile without size would keep the
    // loops below from advancing.
    if (!(tw > 0.0F) || !(th > 0.0F)) {
        Simple(vh, image, false, proto);
        return;
    }
    if (!(r.width() > 0.0F) || !(r.height() > 0.0F)) return;
    auto tiles = [&] {
        return static_cast<int64_t>(std::ceil(r.width() / tw)) *
               static_cast<int64_t>(std::ceil(r.height() / th));
    };
    // Doubling both sides keeps the tile's proportions and cuts the count to about a quarter. A
    // 1000 x 1000 rectangle with tiles of 5 has 200 * 200 = 40000, too many; tiles of 10 give
    // 10000 and the loop stops.
    while (tiles() > kMaxTiles) {
        tw *= 2.0F;
        th *= 2.0F;
    }
    const Vector4 uv = sprite->outerUV();
    for (float y0 = r.yMin(); y0 < r.yMax(); y0 += th) {
        const float y1 = std::min(y0 + th, r.yMax());
        // The last row is cropped, not squeezed: with 10 units left for a tile 40 high, it shows
        // the lower quarter of the UV range.
        const float v1 = uv.y + (uv.w - uv.y) * (y1 - y0) / th;
        for (float x0 = r.xMin(); x0 < r.xMax(); x0 += tw) {
            const float x1 = std::min(x0 + tw, r.xMax());
            const float u1 = uv.x + (uv.z - uv.x) * (x1 - x0) / tw;
            AddQuad(vh, proto, Vector2(x0, y0), Vector2(x1, y1), Vector2(uv.x, uv.y), Vector2(u1, v1));
        }
    }
}

// Draws the filled part of the sprite. Linear fills and full radial ones end as a single quad;
// partial radial fills are split into one, two or four pieces, each cut by RadialCut about a
// shared point. Amounts under 0.001 draw nothing.
void ImageMesh::Filled(VertexHelper& vh, const Image& image, bool preserveAspect, const UIVertex& proto) {
    const Sprite* sprite = image.sprite();
    if (sprite == nullptr) return;
    const float amount = image.fillAmount();
    if (amount < 0.001F) return;
    Vector4 v = DrawingDimensions(image, preserveAspect);
    const Vector4 outer = sprite->outerUV();
    float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
    const Image::FillMethod method = image.fillMethod();
    const int32_t origin = image.fillOrigin();
    // A linear fill shrinks one axis, from its far end when the origin is 1 (right or top).
    auto fillAxis = [amount, origin](float& lo, float& hi, float& tlo, float& thi) {
        const float fill = (thi - tlo) * amount;
        if (origin == 1) {
            // For a box from 0 to 100 and amount 0.25 this leaves 75 to 100, and the UV range
            // keeps its last quarter.
            lo = hi - (hi - lo) * amount;
            tlo = thi - fill;
        } else {
            hi = lo + (hi - lo) * amount;
            thi = tlo + fill;
        }
    };
    if (method == Image::FillMethod::Horizontal)
        fillAxis(v.x, v.z, tx0, tx1);
    else if (method == Image::FillMethod::Vertical)
        fillAxis(v.y, v.w, ty0, ty1);
    Quad xy{Vector2(v.x, v.y), Vector2(v.x, v.w), Vector2(v.z, v.w), Vector2(v.z, v.y)};
    Quad uv{Vector2(tx0, ty0), Vector2(tx0, ty1), Vector2(tx1, ty1), Vector2(tx1, ty0)};
    const bool radial = method != Image::FillMethod::Horizontal && method != Image::FillMethod::Vertical;
    if (!(amount < 1.0F && radial)) {
        AddQuad(vh, proto, xy, uv);
        return;
    }
    const bool clockwise = image.fillClockwise();
    const Vector4 tex(tx0, ty0, tx1, ty1);
    if (method == Image::FillMethod::Radial90) {
        // A single piece, the whole box, turning about the corner that `origin` names.
        if (RadialCut(xy, uv, amount, clockwise, origin)) AddQuad(vh, proto, xy, uv);
    } else if (method == Image::FillMethod::Radial180) {
        for (int32_t side = 0; side < 2; ++side) {
            float fx0 = 0.0F, fx1 = 1.0F, fy0 = 0.0F, fy1 = 1.0F;
            // Origins 2 and 3 swap the halves, so that side 0 is the first half of a clockwise
            // sweep for each origin from 0 to 3.
            const int32_t even = origin > 1 ? 1 : 0;
            if (origin == 0 || origin == 2) {
                if (side == even) {
                    fx0 = 0.0F;
                    fx1 = 0.5F;
                } else {
                    fx0 = 0.5F;
                    fx1 = 1.0F;
                }
            } else if (side == even) {
                fy0 = 0.5F;
                fy1 = 1.0F;
            } else {
                fy0 = 0.0F;
                fy1 = 0.5F;
            }
            // Both quads are rebuilt from the full box for each half, because RadialCut changes
            // them in place.
            Lerp4(xy, v, fx0, fx1, fy0, fy1);
            Lerp4(uv, tex, fx0, fx1, fy0, fy1);
            // Shares the amount between the halves in sweep order: clockwise at 0.75, side 0 gets
            // 1.5, clamped to a full 1, and side 1 gets 0.5. Counterclockwise, side 1 fills first.
            const float value = clockwise ? amount * 2.0F - static_cast<float>(side)
                                          : amount * 2.0F - static_cast<float>(1 - side);
            // The corner is the one both halves share, the middle of the origin's edge: for origin
            // 0 it is corner 3 of the left half and corner 0 of the right half.
            if (RadialCut(xy, uv, Mathf::Clamp01(value), clockwise, (side + origin + 3) % 4))
                AddQuad(vh, proto, xy, uv);
        }
    } else if (method == Image::FillMethod::Radial360) {
        // Quarters run clockwise from the lower left, the same order as the corners of a quad.
        for (int32_t quarter = 0; quarter < 4; ++quarter) {
            const float fx0 = quarter < 2 ? 0.0F : 0.5F;
            const float fx1 = quarter < 2 ? 0.5F : 1.0F;
            const float fy0 = (quarter == 0 || quarter == 3) ? 0.0F : 0.5F;
            const float fy1 = (quarter == 0 || quarter == 3) ? 0.5F : 1.0F;
            Lerp4(xy, v, fx0, fx1, fy0, fy1);
            Lerp4(uv, tex, fx0, fx1, fy0, fy1);
            // The quarter's place in the clockwise sweep; adding 4 before the second remainder
            // keeps it within 0 to 3 for a negative origin.
            const int32_t k = ((quarter + origin) % 4 + 4) % 4;
            // At amount 0.6 the sweep covers 2.4 quarters: clockwise, places 0 and 1 are full,
            // place 2 gets 0.4 and place 3 nothing.
            const float value =
                clockwise ? amount * 4.0F - static_cast<float>(k) : amount * 4.0F - static_cast<float>(3 - k);
            // The opposite corner of each quarter is the centre of the box, about which the sweep
            // turns.
            if (RadialCut(xy, uv, Mathf::Clamp01(value), clockwise, (quarter + 2) % 4))
                AddQuad(vh, proto, xy, uv);
        }
    }
}

// Cuts positions and UVs to a wedge covering `fill` of the quarter turn at `corner`. Filled passes
// its clockwise flag as `invert`. On false the quads are unchanged and there is nothing to draw,
// so the caller must not add them.
bool ImageMesh::RadialCut(Quad& xy, Quad& uv, float fill, bool invert, int32_t corner) {
    if (fill < 0.001F) return false;
    corner = (corner % 4 + 4) % 4;
    // A clockwise sweep starts at the vertical edge from an even corner but at the horizontal edge
    // from an odd one, so the meaning of `invert` flips.
    if ((corner & 1) == 1) invert = !invert;
    // An inverted full fill needs no shortcut: its angle becomes 0 and the cut leaves the quad
    // whole.
    if (!invert && fill > 0.999F) return true;
    float angle = Mathf::Clamp01(fill);
    // The inverted wedge hangs from the vertical edge while the angle counts from the horizontal
    // one: fill 0.25 puts the ray at 67.5°, leaving a wedge of 22.5°.
    if (invert) angle = 1.0F - angle;
    angle *= 90.0F * Mathf::Deg2Rad;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    RadialCutPoints(xy, cos, sin, invert, corner);
    RadialCutPoints(uv, cos, sin, invert, corner);
    return true;
}

}  // namespace engine
