#pragma once
// Two rendering resources made on first use and made again when the engine has
// destroyed them: a unit quad mesh and a 1 x 1 transparent texture.

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace EngineExtensions {

class RenderingUtils {
public:
    RenderingUtils() = delete;

    // Vertices (-0.5, -0.5), (0.5, 0.5), (0.5, -0.5), (-0.5, 0.5) at z 0, texture
    // coordinates (0, 0), (1, 1), (1, 0), (0, 1), triangles 0 1 2 and 1 0 3, with
    // normals and bounds recomputed. The same mesh on later calls.
    static engine::Mesh* quadMesh();
    // One transparent black pixel (ARGB32, no mipmaps), applied and no longer readable.
    static engine::Texture2D* transparentTexture();
};

}  // namespace EngineExtensions
