/*
 * Keeps one lazily built instance of each resource in a static slot and rebuilds it when the slot
 * is empty or the engine object is no longer alive. The slot keeps ownership, so callers must not
 * delete the returned pointer.
 */
#include "extensions/RenderingUtils.h"

#include <memory>

namespace EngineExtensions {

namespace {
// There is one slot per type T, so a second resource of the same type would need separate storage.
template <class T>
std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
}
}  // namespace

engine::Mesh* RenderingUtils::quadMesh() {
    auto& _quadMesh = Slot<engine::Mesh>();
    if (!_quadMesh || !_quadMesh->IsTrackedAlive()) {
        auto mesh = std::make_unique<engine::Mesh>("Quad");
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->SetUVs({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
        // Both triangles share the diagonal between vertices 0 and 1 and wind the same way, so
        // they face the same side. Normals are computed afterwards because they depend on this
        // order.
        mesh->SetTriangles({0, 1, 2, 1, 0, 3});
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        _quadMesh = std::move(mesh);
    }
    return _quadMesh.get();
}

engine::Texture2D* RenderingUtils::transparentTexture() {
    auto& _transparentTexture = Slot<engine::Texture2D>();
    if (!_transparentTexture || !_transparentTexture->IsTrackedAlive()) {
        auto texture = std::make_unique<engine::Texture2D>(1, 1, engine::TextureFormat::ARGB32, false);
        texture->SetPixel(0, 0, engine::Color(0, 0, 0, 0));
        texture->Apply(false, true);
        _transparentTexture = std::move(texture);
    }
    return _transparentTexture.get();
}

}  // namespace EngineExtensions
