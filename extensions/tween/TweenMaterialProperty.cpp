/*
 * Each sample computes one four-component value and writes it into a property block borrowed from
 * a pool. The mask then decides where the block goes: to the renderer as a whole, or to each
 * selected material slot in turn. The property id is resolved on first use and kept until
 * SetProperty changes the name.
 */
#include "extensions/tween/TweenMaterialProperty.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "extensions/BitUtils.h"
#include "extensions/CommonPool.h"

namespace EngineExtensions::Tween {

// Shared by all instances, so its capacity is reused between samples. It holds entries only while
// slots are being counted.
std::vector<engine::Material*> TweenMaterialProperty::_materials;

namespace {

void SetValue(engine::MaterialPropertyBlock& block, int32_t id, TweenMaterialProperty::Type type,
              const engine::Vector4& value) {
    switch (type) {
        case TweenMaterialProperty::Type::Color:
        case TweenMaterialProperty::Type::Vector:
            block.SetVector(id, value);
            break;
        case TweenMaterialProperty::Type::Float:
        case TweenMaterialProperty::Type::Range:
            // Only x is used here; y, z and w of `from` and `to` have no effect.
            block.SetFloat(id, value.x);
            break;
    }
}

}  // namespace

void TweenMaterialProperty::SetProperty(std::string name, Type type) {
    _propertyName = std::move(name);
    _propertyType = type;
    _propertyID = -1;
}

int32_t TweenMaterialProperty::propertyID() {
    // -1 means not looked up yet, so an empty name is tested again on each call and stays -1.
    if (_propertyID == -1 && !_propertyName.empty())
        _propertyID = engine::Shader::PropertyToID(_propertyName);
    return _propertyID;
}

bool TweenMaterialProperty::IsMaterialSelected(int32_t materialIndex) const {
    return BitUtils::GetBit(_materialMask, materialIndex);
}

// Clearing bit 0 of the mask -1 leaves every slot but the first selected, which moves later
// samples from the renderer's block to the slot blocks.
void TweenMaterialProperty::SetMaterialSelected(int32_t materialIndex, bool selected) {
    BitUtils::SetBit(_materialMask, materialIndex, selected);
}

void TweenMaterialProperty::Interpolate(float factor) {
    const int32_t id = propertyID();
    engine::Renderer* renderer = target.Get();
    if (id == -1 || renderer == nullptr) return;

    const engine::Vector4 value = from + (to - from) * factor;
    engine::MaterialPropertyBlock* block = nullptr;
    auto scope = MaterialPropertyBlockPool::global().Spawn(block);  // given back at the end, also on error

    if (_materialMask == -1) {
        // Loads the existing block before changing one property, so that the other overrides in it
        // survive the write back.
        renderer->GetPropertyBlock(*block);
        SetValue(*block, id, _propertyType, value);
        renderer->SetPropertyBlock(*block);
        return;
    }

    auto* multi = dynamic_cast<engine::MeshRenderer*>(renderer);
    if (multi != nullptr) {
        multi->GetSharedMaterials(_materials);
    } else {
        // A plain renderer has one material slot, whose block is the renderer's own.
        _materials.clear();
        if (engine::Material* m = renderer->sharedMaterial()) _materials.push_back(m);
    }
    // Only the number of slots matters, so the list is emptied at once and keeps no material
    // pointers. The cap matches the 32 bits of the mask.
    const int32_t count = std::min(static_cast<int32_t>(_materials.size()), kMaxMaterials);
    _materials.clear();
    for (int32_t i = 0; i < count; ++i) {
        // Mask 5 (binary 101) writes slots 0 and 2.
        if (!BitUtils::GetBit(_materialMask, i)) continue;
        if (multi != nullptr) {
            multi->GetPropertyBlock(*block, i);
            SetValue(*block, id, _propertyType, value);
            multi->SetPropertyBlock(*block, i);
        } else {
            renderer->GetPropertyBlock(*block);
            SetValue(*block, id, _propertyType, value);
            renderer->SetPropertyBlock(*block);
        }
    }
}

}  // namespace EngineExtensions::Tween
