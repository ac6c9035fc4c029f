#pragma once
// FloatTween: a float interpolated linearly from `start` to `end` over
// `maxTime` seconds, stepped by its owner. A tween of length 0 (or less) is
// never running and reads its end value.

struct FloatTween {
    float start = 0.F;
    float end = 0.F;
    // Seconds stepped so far, from 0.
    float time = 0.F;
    float maxTime = 0.F;

    FloatTween() = default;
    FloatTween(float start_, float end_, float maxTime_) : start(start_), end(end_), maxTime(maxTime_) {}

    void Update(float delta) { time += delta; }
    // start + (end − start) × t, t = time / maxTime kept within [0, 1].
    float Value() const {
        if (!(maxTime > 0.F)) return end;
        float t = time / maxTime;
        t = t < 0.F ? 0.F : (t > 1.F ? 1.F : t);
        return start + (end - start) * t;
    }
    bool Running() const { return time < maxTime; }
};
