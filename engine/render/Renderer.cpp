/*
 * Resolves which material a renderer uses and which property values result. The shared reference
 * is the single source for both: once material() has made a private copy, that reference points at
 * the copy.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace engine {

// instance_ is not copied, so the new renderer makes its own on its first material() call.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      enabled_(other.enabled_),
      sharedMaterial_(other.sharedMaterial_),
      block_(other.block_),
      sortingOrder_(other.sortingOrder_),
      sortingLayerName_(other.sortingLayerName_) {}

bool Renderer::isVisible() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

Material* Renderer::material() {
    Material* shared = sharedMaterial_.Get();
    if (instance_ && shared == instance_.get()) return instance_.get();
    if (!shared) return nullptr;
    auto copy = std::make_unique<Material>(*shared);
    copy->SetName(shared->name() + " (Instance)");
    // This destroys any earlier instance, so pointers to it must not be kept across a material
    // change.
    instance_ = std::move(copy);
    sharedMaterial_ = instance_.get();
    return instance_.get();
}

ShaderPropertySheet Renderer::EffectiveProperties() const {
    ShaderPropertySheet sheet;
    if (const Material* m = sharedMaterial_.Get()) sheet = m->sheet();
    // The block goes on last so that its values win.
    sheet.Overlay(block_.sheet());
    return sheet;
}

}  // namespace engine
