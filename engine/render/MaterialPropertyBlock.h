#pragma once
// Per-renderer overrides of shader properties, applied over the renderer's material
// when it draws (see Renderer::SetPropertyBlock / GetPropertyBlock). Every setter and
// getter takes a property id or a property name.

#include "engine/render/ShaderProperties.h"

namespace engine {

class MaterialPropertyBlock : public ShaderProperties {
public:
    bool isEmpty() const { return sheet().isEmpty(); }
    // Removes every override.
    void Clear() { sheet().Clear(); }
};

}  // namespace engine
