#pragma once
// BonusDamageEstimate: the damage per second the boards on the map are expected to deal, which
// the shop page asks before it lets a battle start (a battle with nothing that can hurt the
// enemies is refused). The gameplay page's test ball measures it and installs itself as the
// source; without one, a coarse estimate is read off the map: every weapon board counts once
// per ball after the head (a lone head ball charges nothing, so it estimates 0).
//
// Main thread only.

#include <functional>

class BonusDamageEstimate {
public:
    using Source = std::function<float()>;

    BonusDamageEstimate() = delete;

    // The installed source's answer, else the map's coarse estimate (0 without a map).
    static float Current();
    // Installs the source (an empty one restores the map's estimate).
    static void SetSource(Source source) { source_() = std::move(source); }
    static bool HasSource() { return static_cast<bool>(source_()); }

    // Weapon boards on the current map × (ball count − 1), never below 0.
    static float FromMap();

private:
    static Source& source_() {
        static Source source;
        return source;
    }
};
