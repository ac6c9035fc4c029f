#pragma once
// MeshRenderer: a renderer that draws with several materials, one per slot, and
// keeps a property block per material slot besides the renderer's own block.
// Slot 0 is the base renderer's shared material.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    // The materials in slot order (destroyed ones read null).
    std::vector<Material*> sharedMaterials() const {
        std::vector<Material*> out;
        GetSharedMaterials(out);
        return out;
    }
    // Lists the materials into `out` (replacing its contents).
    void GetSharedMaterials(std::vector<Material*>& out) const;
    // Replaces the materials; slot 0 also becomes the shared material.
    void SetSharedMaterials(const std::vector<Material*>& materials);

    // The block of material slot `materialIndex` (cleared when none was set);
    // a negative index throws lang::ArgumentOutOfRangeException.
    void GetPropertyBlock(MaterialPropertyBlock& properties, int32_t materialIndex) const;
    void SetPropertyBlock(const MaterialPropertyBlock& properties, int32_t materialIndex);
    using Renderer::GetPropertyBlock;
    using Renderer::SetPropertyBlock;

private:
    std::vector<Ref<Material>> materials_;
    std::map<int32_t, MaterialPropertyBlock> slotBlocks_;
};

}  // namespace engine
