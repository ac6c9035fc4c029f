/*
 * Names layer numbers as compile-time constants in a class that cannot be instantiated; 4 and 5
 * have no name here.
 */
#pragma once
// LayerDef: the fixed layer numbers.

#include <cstdint>

class LayerDef {
public:
    LayerDef() = delete;
    static constexpr int32_t Default = 0;
    static constexpr int32_t TransparentFX = 1;
    static constexpr int32_t IgonreRaycast = 2;
    static constexpr int32_t Player = 3;
    static constexpr int32_t Ground = 6;
    static constexpr int32_t Enemy = 7;
    static constexpr int32_t NoPhysics = 8;
};
