#pragma once
// Per-renderer overrides of shader properties, applied over the renderer's material
// when it draws (see Renderer::SetPropertyBlock / GetPropertyBlock). Every setter and
// getter takes a property id or a property name.

#include <cstdint>
#include <string_view>

#include "engine/render/ShaderPropertySheet.h"

namespace engine {

class MaterialPropertyBlock {
public:
#define KORVO_BLOCK_PROPERTY(Kind, Type)                       \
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
    KORVO_BLOCK_PROPERTY(Float, float)
    KORVO_BLOCK_PROPERTY(Int, int32_t)
    KORVO_BLOCK_PROPERTY(Color, Color)
    KORVO_BLOCK_PROPERTY(Vector, Vector4)
    KORVO_BLOCK_PROPERTY(Matrix, Matrix4x4)
#undef KORVO_BLOCK_PROPERTY

    bool HasProperty(int32_t id) const {
        return sheet_.HasProperty(id);
    }
    bool HasProperty(std::string_view name) const {
        return HasProperty(Shader::PropertyToID(name));
    }
    bool isEmpty() const {
        return sheet_.isEmpty();
    }
    // Removes every override.
    void Clear() {
        sheet_.Clear();
    }

    const ShaderPropertySheet& sheet() const {
        return sheet_;
    }
    ShaderPropertySheet& sheet() {
        return sheet_;
    }

private:
    ShaderPropertySheet sheet_;
};

}  // namespace engine
