#pragma once
// A colour gradient: colour keys and alpha keys on [0, 1], blended or fixed.
// A plain value: copying it copies the keys.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.f;
    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& color_, float time_) : color(color_), time(time_) {}
    bool operator==(const GradientColorKey& o) const { return color.Equals(o.color) && time == o.time; }
};

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;
    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
    bool operator==(const GradientAlphaKey&) const = default;
};

// Blend: linear between neighbouring keys; Fixed: the first key at or after the time.
enum class GradientMode : int32_t { Blend = 0, Fixed = 1 };

class Gradient {
public:
    // White and opaque: one colour key and one alpha key at 0 and 1.
    Gradient();

    // The colour at `time` (clamped to the keys).
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
        SetColorKeys(std::move(colorKeys));
        SetAlphaKeys(std::move(alphaKeys));
    }
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
