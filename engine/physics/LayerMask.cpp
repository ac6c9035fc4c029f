/*
 * Keeps one process-wide table of layer names and translates between names, layer numbers and bit
 * masks. The methods reach it through N() and hold its mutex while they read or write. GetMask
 * locks once per name, not for the whole mask.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <mutex>

#include "lang/Exceptions.h"

namespace engine {
namespace {

struct Names {
    std::mutex lock;
    std::array<std::string, LayerMask::kLayerCount> names;
    Names() { Reset(); }
    void Reset() {
        names.fill(std::string());
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
};

Names& N() {
    // Never deleted, so calls made while static objects are destroyed at exit still find the
    // table.
    static Names* n = new Names();
    return *n;
}

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view layerName) {
    auto& n = N();
    std::lock_guard<std::mutex> lock(n.lock);
    // Unnamed layers hold empty strings, so an empty name would match the first of them, layer 3
    // after a reset.
    if (layerName.empty()) return -1;
    for (int32_t i = 0; i < kLayerCount; ++i)
        if (n.names[static_cast<std::size_t>(i)] == layerName) return i;
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    auto& n = N();
    std::lock_guard<std::mutex> lock(n.lock);
    return n.names[static_cast<std::size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (auto name : layerNames) {
        int32_t layer = NameToLayer(name);
        // Unsigned, so layer 31 can be shifted too; "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) throw lang::ArgumentOutOfRangeException("layer");
    auto& n = N();
    std::lock_guard<std::mutex> lock(n.lock);
    n.names[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    auto& n = N();
    std::lock_guard<std::mutex> lock(n.lock);
    n.Reset();
}

}  // namespace engine
