#pragma once
// Layers: 32 numbered layers (0..31) with names, shared by 2D and 3D physics and
// by everything that filters objects by layer. The engine names layers 0
// "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the game
// names its own (SetLayerName at start-up). A LayerMask is a set of layers as bits.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t bits) : value(bits) {}    // NOLINT: implicit as in the engine
    constexpr operator int32_t() const { return value; }  // NOLINT: implicit as in the engine

    static constexpr int32_t kLayerCount = 32;
    // Every layer.
    static constexpr int32_t kAllLayers = -1;
    // The layers that queries use when none is given (all but "Ignore Raycast").
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);

    constexpr bool Contains(int32_t layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<uint32_t>(value) >> layer & 1u) != 0;
    }

    // The layer with this name, or -1.
    static int32_t NameToLayer(std::string_view layerName);
    // The name of a layer; empty for an unnamed one or one outside 0..31.
    static std::string LayerToName(int32_t layer);
    // The mask of the named layers; unknown names are left out.
    static int32_t GetMask(std::initializer_list<std::string_view> layerNames);

    // Names a layer (an empty name removes it). Throws lang::ArgumentOutOfRangeException
    // outside 0..31.
    static void SetLayerName(int32_t layer, std::string name);
    // Back to the engine's own names only (tests, start-up).
    static void ResetLayerNames();
};

}  // namespace engine
