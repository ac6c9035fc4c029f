#pragma once
// Mesh data: vertices, texture coordinates, colours, triangles, normals and bounds.
// Headless: held exactly, never drawn.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh : public Object {
public:
    explicit Mesh(std::string name = {});

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // Three vertex indexes per triangle; an index outside the vertices or a count
    // that is not a multiple of 3 raises ArgumentException and changes nothing.
    void SetTriangles(std::vector<int32_t> triangles);
    int32_t vertexCount() const { return static_cast<int32_t>(vertices_.size()); }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Per-vertex normals: the normalised sum of the faces' normals around each vertex.
    void RecalculateNormals();
    // The box around every vertex (empty at the origin without vertices).
    void RecalculateBounds();
    // Drops every array.
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    std::vector<int32_t> triangles_;
    Bounds bounds_;
};

}  // namespace engine
