#pragma once
// Renderer: the drawing state a game object carries: enabled, its material, a
// property block that overrides the material's values for this renderer only, and
// its sorting. Headless: nothing is drawn.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the material and copies the block and sorting.
    Renderer(const Renderer& other);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Enabled, and its object active in the hierarchy.
    bool isVisible() const;

    // The material as assigned (possibly shared with other renderers); null when
    // none or destroyed.
    Material* sharedMaterial() const { return sharedMaterial_.Get(); }
    void SetSharedMaterial(Material* material) { sharedMaterial_ = material; }
    // This renderer's own copy of its material, made from the shared one on first
    // access (named "<name> (Instance)") and used from then on; null without a material.
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    // Replaces the overrides with a copy of `properties` (an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& properties) { block_ = properties; }
    // Copies the current overrides into `properties` (cleared when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& properties) const { properties = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    // The values this renderer draws with: the material's, overridden by the block.
    ShaderPropertySheet EffectiveProperties() const;

    int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

private:
    bool enabled_ = true;
    Ref<Material> sharedMaterial_;
    std::unique_ptr<Material> instance_;
    MaterialPropertyBlock block_;
    int32_t sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

}  // namespace engine
