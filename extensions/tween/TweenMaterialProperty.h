#pragma once
// TweenMaterialProperty: animates one shader property of a renderer through
// property blocks (the materials themselves are left alone): a colour or vector
// as four components, a float or range as the first one. With the mask -1 the
// renderer's own block is written; otherwise the block of every selected
// material slot (bit i selects slot i; only the first 32 slots can be).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "extensions/tween/TweenFromTo.h"

namespace EngineExtensions::Tween {

class TweenMaterialProperty final : public TweenFromTo<engine::Vector4> {
public:
    enum class Type : int32_t { Color = 0, Vector = 1, Float = 2, Range = 3 };

    engine::Ref<engine::Renderer> target;

    const std::string& propertyName() const { return _propertyName; }
    Type propertyType() const { return _propertyType; }
    // Stores both and forgets the cached property id.
    void SetProperty(std::string name, Type type);
    // The shader property id of the name, looked up once; -1 without a name.
    int32_t propertyID();

    int32_t materialMask() const { return _materialMask; }
    bool allMaterialSelected() const { return _materialMask == -1; }
    bool noneMaterialSelected() const { return _materialMask == 0; }
    void SelectAllMaterials() { _materialMask = -1; }
    void DeselectAllMaterials() { _materialMask = 0; }
    bool IsMaterialSelected(int32_t materialIndex) const;
    void SetMaterialSelected(int32_t materialIndex, bool selected);

    // Writes from + (to − from) × factor; nothing without a name or a target.
    void Interpolate(float factor) override;
    KORVO_TWEEN_ANIMATION_CLONE(TweenMaterialProperty)

private:
    static constexpr int32_t kMaxMaterials = 32;

    int32_t _materialMask = -1;
    std::string _propertyName;
    Type _propertyType = Type::Color;
    int32_t _propertyID = -1;
    // Scratch list of the renderer's materials (main thread only).
    static std::vector<engine::Material*> _materials;
};

}  // namespace EngineExtensions::Tween
