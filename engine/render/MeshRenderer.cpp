/*
 * Keeps a list of slot materials and per-slot property blocks beside the base renderer's single
 * material. Where list and base disagree on slot 0, the base wins on reading.
 */
#include "engine/render/MeshRenderer.h"

#include "lang/Exceptions.h"

namespace engine {

void MeshRenderer::GetSharedMaterials(std::vector<Material*>& out) const {
    out.clear();
    out.reserve(materials_.size());
    for (const Ref<Material>& m : materials_)
        out.push_back(m.Get());
    // Slot 0 follows the base renderer's shared material.
    if (out.empty()) {
        // With no list stored, a material assigned through the base still shows up as one slot.
        if (Material* shared = sharedMaterial()) out.push_back(shared);
    } else {
        // The base material may have been replaced since the list was stored, by material() for
        // example.
        out[0] = sharedMaterial();
    }
}

void MeshRenderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    materials_.assign(materials.begin(), materials.end());
    SetSharedMaterial(materials.empty() ? nullptr : materials[0]);
}

void MeshRenderer::GetPropertyBlock(MaterialPropertyBlock& properties, int32_t materialIndex) const {
    if (materialIndex < 0) throw lang::ArgumentOutOfRangeException("materialIndex");
    auto it = slotBlocks_.find(materialIndex);
    if (it == slotBlocks_.end()) {
        // Clearing stops the caller's earlier overrides from passing as this slot's.
        properties.Clear();
    } else {
        properties = it->second;
    }
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& properties, int32_t materialIndex) {
    if (materialIndex < 0) throw lang::ArgumentOutOfRangeException("materialIndex");
    slotBlocks_[materialIndex] = properties;
}

}  // namespace engine
