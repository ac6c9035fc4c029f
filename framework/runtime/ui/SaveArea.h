#pragma once
// SaveArea: fits its UI rectangle's anchors into the device's safe area once,
// before its first frame (later changes of the safe area are not followed),
// keeping minimum margins in pixels and, on the right and top, optionally
// stopping at the host's menu button. Edges that are switched off stay at the
// parent's edge.

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"

class SaveArea : public engine::MonoBehaviour {
public:
    SaveArea() = default;
    SaveArea(const SaveArea&) = default;

    bool top = true;
    bool bottom = true;
    bool left = true;
    bool right = true;
    // Least margin of each edge, in pixels.
    float minTop = 0.f;
    float minBottom = 0.f;
    float minLeft = 0.f;
    float minRight = 0.f;
    // How far the right (x) and top (y) edges may reach past the menu button's
    // edge toward their margin line: 0 stops at the button, 1 ignores it.
    engine::Vector2 menuButtonOffset{1.f, 1.f};

    // Fits the anchors now.
    void Fit();

    void Start() override { Fit(); }
};
