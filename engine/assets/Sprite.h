#pragma once
// Sprite: a placeholder picture. The headless engine draws nothing, so a
// sprite is its name, its rectangle in pixels, its pivot (a fraction of the
// rectangle), its border and its pixels per unit, described in the asset
// catalogue (see AssetDatabase), with what UI images build their meshes from:
// the transparent padding, the outer and inner texture rectangles, its bounds
// and its own mesh.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Sprite : public Object {
public:
    explicit Sprite(std::string name = "Sprite", Rect rect = Rect(0.0F, 0.0F, 100.0F, 100.0F),
                    Vector2 pivot = Vector2(0.5F, 0.5F), float pixelsPerUnit = 100.0F)
        : Object(std::move(name)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
    Sprite(const Sprite&) = default;

    // The rectangle in pixels.
    // The catalogue address it was loaded from (empty for a sprite made in code); its
    // picture is found by it.
    const std::string& address() const { return address_; }
    void SetAddress(std::string address) { address_ = std::move(address); }

    const Rect& rect() const { return rect_; }
    // The pivot in pixels from the rectangle's lower left corner.
    Vector2 pivot() const { return Vector2(pivot_.x * rect_.width(), pivot_.y * rect_.height()); }
    // The pivot as a fraction of the rectangle.
    const Vector2& normalizedPivot() const { return pivot_; }
    // Left, bottom, right, top border in pixels (for sliced images).
    const Vector4& border() const { return border_; }
    void SetBorder(const Vector4& border) { border_ = border; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Left, bottom, right, top transparent margins in pixels that the packed
    // picture leaves out (0 by default).
    const Vector4& padding() const { return padding_; }
    void SetPadding(const Vector4& padding) { padding_ = padding; }
    // The picture's texture rectangle (u0, v0, u1, v1); the whole texture by default.
    const Vector4& outerUV() const { return outerUV_; }
    void SetOuterUV(const Vector4& uv) { outerUV_ = uv; }
    // The texture rectangle inside the border: the outer one moved in by the
    // border's share of the picture's size.
    Vector4 innerUV() const;
    // Size of the picture in world units (rectangle / pixels per unit).
    Vector2 boundsSize() const;

    // The sprite's own mesh, in world units around the pivot, with texture
    // coordinates and triangles: the rectangle's quad unless SetMesh gave another.
    const std::vector<Vector2>& vertices() const;
    const std::vector<Vector2>& uv() const;
    const std::vector<uint16_t>& triangles() const;
    // Gives the sprite its own mesh; `vertices` and `uv` must be of one length.
    void SetMesh(std::vector<Vector2> vertices, std::vector<Vector2> uv, std::vector<uint16_t> triangles);

private:
    void EnsureMesh() const;

    std::string address_;
    Rect rect_;
    Vector2 pivot_;
    Vector4 border_{};
    float pixelsPerUnit_;
    Vector4 padding_{};
    Vector4 outerUV_{0.0F, 0.0F, 1.0F, 1.0F};
    mutable std::vector<Vector2> vertices_;
    mutable std::vector<Vector2> uv_;
    mutable std::vector<uint16_t> triangles_;
    mutable bool hasMesh_ = false;
};

}  // namespace engine
