#pragma once
// FPSAnalytics: a frame-rate counter for inspection. Enabling it zeroes its
// counts; every frame it adds the engine's unscaled frame time and one frame,
// and counts a lag frame when that time is above one thirtieth of a second.
// Disabling keeps the counts.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"

class FPSAnalytics : public engine::MonoBehaviour {
public:
    // One thirtieth of a second in single precision: a frame this long is not a lag.
    static constexpr float kLagThreshold = 0.033333335F;

    int32_t totalFrame = 0;
    int32_t lagFrame = 0;
    float totalTime = 0.0F;

    // One frame of `dt` unscaled seconds (the frame hook passes the engine's).
    void Count(float dt) {
        totalTime += dt;
        totalFrame += 1;
        if (dt > kLagThreshold) lagFrame += 1;
    }

protected:
    void OnEnable() override {
        totalFrame = 0;
        lagFrame = 0;
        totalTime = 0.0F;
    }
    void Update() override;
};
