#pragma once
// A material: a shader (by name) and its property values by id or name. Renderers
// draw with their material overridden by their property block.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/ShaderPropertySheet.h"

namespace engine {

class Material : public Object {
public:
    explicit Material(std::string shaderName, std::string name = {});
    // A copy of another material's shader and values (a new object).
    Material(const Material& source);

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string name) { shaderName_ = std::move(name); }
    int32_t renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int32_t queue) { renderQueue_ = queue; }

#define KORVO_MATERIAL_PROPERTY(Kind, Type)                    \
    void Set##Kind(int32_t id, const Type& value) {            \
        sheet_.Set##Kind(id, value);                           \
    }                                                          \
    void Set##Kind(std::string_view name, const Type& value) { \
        Set##Kind(Shader::PropertyToID(name), value);          \
    }                                                          \
    Type Get##Kind(int32_t id) const {                         \
        return sheet_.Get##Kind(id);                           \
    }                                                          \
    Type Get##Kind(std::string_view name) const {              \
        return Get##Kind(Shader::PropertyToID(name));          \
    }
    KORVO_MATERIAL_PROPERTY(Float, float)
    KORVO_MATERIAL_PROPERTY(Int, int32_t)
    KORVO_MATERIAL_PROPERTY(Color, Color)
    KORVO_MATERIAL_PROPERTY(Vector, Vector4)
    KORVO_MATERIAL_PROPERTY(Matrix, Matrix4x4)
#undef KORVO_MATERIAL_PROPERTY

    // "_Color" and "_MainTex" placement, as the engine's shortcuts do.
    Color color() const {
        return GetColor("_Color");
    }
    void SetColor(const Color& value) {
        SetColor("_Color", value);
    }
    Vector2 mainTextureOffset() const {
        return sheet_.GetTextureOffset("_MainTex");
    }
    void SetMainTextureOffset(const Vector2& v) {
        sheet_.SetTextureOffset("_MainTex", v);
    }
    Vector2 mainTextureScale() const {
        return sheet_.GetTextureScale("_MainTex");
    }
    void SetMainTextureScale(const Vector2& v) {
        sheet_.SetTextureScale("_MainTex", v);
    }

    bool HasProperty(int32_t id) const {
        return sheet_.HasProperty(id);
    }
    bool HasProperty(std::string_view name) const {
        return HasProperty(Shader::PropertyToID(name));
    }
    // Copies the shader and every value of `source`.
    void CopyPropertiesFromMaterial(const Material& source);

    const ShaderPropertySheet& sheet() const {
        return sheet_;
    }
    ShaderPropertySheet& sheet() {
        return sheet_;
    }

private:
    std::string shaderName_;
    int32_t renderQueue_ = 2000;
    ShaderPropertySheet sheet_;
};

}  // namespace engine
