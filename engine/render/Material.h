#pragma once
// A material: a shader (by name) and its property values by id or name. Renderers
// draw with their material overridden by their property block.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Material : public Object, public ShaderProperties {
public:
    explicit Material(std::string shaderName, std::string name = {});
    // A copy of another material's shader and values (a new object).
    Material(const Material& source);

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string name) { shaderName_ = std::move(name); }
    int32_t renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int32_t queue) { renderQueue_ = queue; }

    using ShaderProperties::SetColor;

    // "_Color" and "_MainTex" placement, as the engine's shortcuts do.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    Vector2 mainTextureOffset() const { return sheet().GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& v) { sheet().SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return sheet().GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& v) { sheet().SetTextureScale("_MainTex", v); }

    // Copies the shader and every value of `source`.
    void CopyPropertiesFromMaterial(const Material& source);

private:
    std::string shaderName_;
    int32_t renderQueue_ = 2000;
};

}  // namespace engine
