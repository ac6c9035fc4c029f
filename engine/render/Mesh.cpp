/*
 * Checks triangle indices on entry and derives normals and bounds from the stored arrays. Derived
 * data does not follow later edits: after changing vertices or triangles, call the Recalculate
 * methods again. Vertices must be set before triangles, because indices are checked against the
 * current vertex count.
 */
#include "engine/render/Mesh.h"

#include "lang/Exceptions.h"

namespace engine {

Mesh::Mesh(std::string name) : Object(std::move(name)) {}

void Mesh::SetTriangles(std::vector<int32_t> triangles) {
    if (triangles.size() % 3 != 0)
        throw lang::ArgumentException("Triangle index count must be a multiple of 3.", "triangles");
    for (int32_t i : triangles)
        if (i < 0 || i >= vertexCount())
            throw lang::ArgumentException("Triangle index out of the vertex range.", "triangles");
    triangles_ = std::move(triangles);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices_.size(), Vector3(0, 0, 0));
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const auto a = static_cast<std::size_t>(triangles_[t]);
        const auto b = static_cast<std::size_t>(triangles_[t + 1]);
        const auto c = static_cast<std::size_t>(triangles_[t + 2]);
        // Left unnormalised, the cross product grows with the face's area, so larger faces weigh
        // more in the sum.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (Vector3& n : sum)
        n = n.normalized();
    normals_ = std::move(sum);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 mn = vertices_[0], mx = vertices_[0];
    for (const Vector3& v : vertices_) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    // Corners (0,0,0) and (2,4,0) give centre (1,2,0) and full size (2,4,0).
    bounds_ = Bounds((mn + mx) * 0.5f, mx - mn);
}

// The bounds stay as they were.
void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    normals_.clear();
    triangles_.clear();
}

}  // namespace engine
