#pragma once
// UIVertex and VertexHelper: the mesh a UI graphic builds for drawing. A
// vertex carries a position, a colour of bytes, four texture-coordinate
// channels, a normal and a tangent; triangles index the vertices. Graphics
// fill a VertexHelper in their mesh hook (Graphic::OnPopulateMesh); it keeps
// its storage between rebuilds, so a rebuild of a same-sized mesh allocates
// nothing.

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0F, 0.0F, -1.0F};
    Vector4 tangent{1.0F, 0.0F, 0.0F, -1.0F};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    // The default vertex: at the origin, white, zero texture coordinates,
    // normal (0, 0, -1), tangent (1, 0, 0, -1).
    static const UIVertex simpleVert;
};

inline const UIVertex UIVertex::simpleVert{};

class VertexHelper {
public:
    // Empties the mesh (keeping its storage).
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
    int32_t currentIndexCount() const { return static_cast<int32_t>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    // A default vertex with this position, colour and first texture coordinate.
    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
        UIVertex v = UIVertex::simpleVert;
        v.position = position;
        v.color = color;
        v.uv0 = uv0;
        vertices_.push_back(v);
    }
    void AddTriangle(int32_t idx0, int32_t idx1, int32_t idx2) {
        indices_.push_back(idx0);
        indices_.push_back(idx1);
        indices_.push_back(idx2);
    }
    // Four vertices and the triangles (0, 1, 2) and (2, 3, 0) from the first.
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        const int32_t start = currentVertCount();
        for (const UIVertex& v : quad)
            vertices_.push_back(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }

    const UIVertex& GetUIVertex(int32_t i) const { return vertices_.at(static_cast<std::size_t>(i)); }
    void SetUIVertex(const UIVertex& vertex, int32_t i) {
        vertices_.at(static_cast<std::size_t>(i)) = vertex;
    }

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int32_t> indices_;
};

}  // namespace engine
