#pragma once
// Small transform helpers.

#include "engine/core/Transform.h"

namespace Korvo::Engine {

class TransformUtil {
public:
    TransformUtil() = delete;

    // Local scale becomes (scale, scale, scale); an absent transform is ignored.
    static void SetLocalScale(::engine::Transform* self, float scale) {
        if (self) self->SetLocalScale(::engine::Vector3(scale, scale, scale));
    }
};

}  // namespace Korvo::Engine
