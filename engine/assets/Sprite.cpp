/*
 * Derives a sprite's inner texture frame, size in units and mesh from its rect, border, pivot and
 * outer UV. The mesh is the quad EnsureMesh builds on first read or the one SetMesh supplies;
 * hasMesh_ keeps the first from overwriting the second.
 */
#include "engine/assets/Sprite.h"

#include "lang/Exceptions.h"

namespace engine {

// Borders become fractions of the rect: with width 100, left border 10 and outer u from 0.5 to 1,
// the inner left edge is 0.5 + 0.5 * 0.1 = 0.55. A side of zero length gets no inset, which avoids
// dividing by zero.
Vector4 Sprite::innerUV() const {
    const float w = rect_.width();
    const float h = rect_.height();
    const float du = outerUV_.z - outerUV_.x;
    const float dv = outerUV_.w - outerUV_.y;
    const float left = w > 0.0F ? border_.x / w : 0.0F;
    const float right = w > 0.0F ? border_.z / w : 0.0F;
    const float bottom = h > 0.0F ? border_.y / h : 0.0F;
    const float top = h > 0.0F ? border_.w / h : 0.0F;
    return {outerUV_.x + du * left, outerUV_.y + dv * bottom, outerUV_.z - du * right, outerUV_.w - dv * top};
}

Vector2 Sprite::boundsSize() const {
    const float ppu = pixelsPerUnit_ > 0.0F ? pixelsPerUnit_ : 100.0F;
    return {rect_.width() / ppu, rect_.height() / ppu};
}

void Sprite::EnsureMesh() const {
    if (hasMesh_) return;
    hasMesh_ = true;
    const Vector2 size = boundsSize();
    // Puts the pivot at the origin: a width of 2 with pivot 0.25 spans -0.5 to 1.5.
    const Vector2 low(-pivot_.x * size.x, -pivot_.y * size.y);
    const Vector2 high(low.x + size.x, low.y + size.y);
    vertices_ = {low, Vector2(low.x, high.y), high, Vector2(high.x, low.y)};
    uv_ = {Vector2(outerUV_.x, outerUV_.y), Vector2(outerUV_.x, outerUV_.w), Vector2(outerUV_.z, outerUV_.w),
           Vector2(outerUV_.z, outerUV_.y)};
    triangles_ = {0, 1, 2, 2, 3, 0};
}

const std::vector<Vector2>& Sprite::vertices() const {
    EnsureMesh();
    return vertices_;
}

const std::vector<Vector2>& Sprite::uv() const {
    EnsureMesh();
    return uv_;
}

const std::vector<uint16_t>& Sprite::triangles() const {
    EnsureMesh();
    return triangles_;
}

void Sprite::SetMesh(std::vector<Vector2> vertices, std::vector<Vector2> uv,
                     std::vector<uint16_t> triangles) {
    // Both checks come before any member changes, so a throw leaves the previous mesh whole.
    if (vertices.size() != uv.size())
        throw lang::ArgumentException("A sprite mesh needs one texture coordinate per vertex.", "uv");
    for (uint16_t index : triangles)
        if (index >= vertices.size())
            throw lang::ArgumentOutOfRangeException("triangles", "A triangle names a vertex the mesh lacks.");
    vertices_ = std::move(vertices);
    uv_ = std::move(uv);
    triangles_ = std::move(triangles);
    hasMesh_ = true;
}

}  // namespace engine
