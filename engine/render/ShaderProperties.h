#pragma once
// The property surface that materials and material property blocks share: every
// setter and getter by property id or by property name, over one ShaderPropertySheet.

#include <cstdint>
#include <string_view>

#include "engine/render/ShaderPropertySheet.h"

namespace engine {

class ShaderProperties {
public:
#define KORVO_SHADER_PROPERTY(Kind, Type)                      \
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
    KORVO_SHADER_PROPERTY(Float, float)
    KORVO_SHADER_PROPERTY(Int, int32_t)
    KORVO_SHADER_PROPERTY(Color, Color)
    KORVO_SHADER_PROPERTY(Vector, Vector4)
    KORVO_SHADER_PROPERTY(Matrix, Matrix4x4)
#undef KORVO_SHADER_PROPERTY

    bool HasProperty(int32_t id) const {
        return sheet_.HasProperty(id);
    }
    bool HasProperty(std::string_view name) const {
        return HasProperty(Shader::PropertyToID(name));
    }

    const ShaderPropertySheet& sheet() const {
        return sheet_;
    }
    ShaderPropertySheet& sheet() {
        return sheet_;
    }

protected:
    // Only as the part of a material or a block (never sliced off on its own).
    ShaderProperties() = default;
    ShaderProperties(const ShaderProperties&) = default;
    ShaderProperties& operator=(const ShaderProperties&) = default;
    ~ShaderProperties() = default;

private:
    ShaderPropertySheet sheet_;
};

}  // namespace engine
