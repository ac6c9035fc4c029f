/*
 * Samples a gradient whose colour and alpha keys form two separate tracks. The setters sort each
 * track by time, which Sample relies on when it scans for the surrounding keys. Evaluate runs
 * Sample over both tracks with the same mode and joins the results.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
// The value of keyed channels at `time` for either mode.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix) {
    using V = decltype(get(keys.front()));
    if (keys.empty()) return V{};
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            // With keys at 0, 0.5 and 1, time 0.3 takes the key at 0.5 unblended.
            if (mode == GradientMode::Fixed) return get(keys[i]);
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
            const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.f;
            return mix(get(keys[i - 1]), get(keys[i]), t);
        }
    }
    // Reached by a NaN time, which fails every comparison above.
    return get(keys.back());
}
}  // namespace

Gradient::Gradient()
    : colorKeys_{GradientColorKey(Color(1, 1, 1, 1), 0.f), GradientColorKey(Color(1, 1, 1, 1), 1.f)},
      alphaKeys_{GradientAlphaKey(1.f, 0.f), GradientAlphaKey(1.f, 1.f)} {}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    colorKeys_ = std::move(keys);
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    alphaKeys_ = std::move(keys);
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        colorKeys_, time, mode_, [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
    // Without colour keys Sample returns a value-initialised colour, so white replaces it here.
    if (colorKeys_.empty()) c = Color(1, 1, 1, 1);
    const float alpha = alphaKeys_.empty()
                            ? 1.f
                            : Sample(
                                  alphaKeys_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; },
                                  [](float a, float b, float t) { return a + (b - a) * t; });
    // Overwrites whatever alpha the colour keys carry; only the alpha track counts.
    c.a = alpha;
    return c;
}

}  // namespace engine
