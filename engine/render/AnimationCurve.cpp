/*
 * Evaluates a curve of float keys and edits its key list. Evaluate folds a time outside the keys
 * back into their range with Wrap, finds the two keys around it by binary search and passes them
 * to Hermite. That search needs keys_ sorted by time, so the constructor and the factories all go
 * through SetKeys, which sorts, while AddKey and MoveKey insert at the sorted place.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    // Keys at the same time leave no segment to divide by.
    if (dt <= 0.f) return k0.value;
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    // An infinite tangent on either side holds the left key's value across the segment, which
    // makes the step.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float t = (time - k0.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * k0.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * k1.value +
           (t3 - t2) * m1;
}

// Maps a time outside [start, end] into it by the wrap mode.
float Wrap(float time, float start, float end, WrapMode mode) {
    const float span = end - start;
    if (span <= 0.f) return start;
    if (mode == WrapMode::Loop) {
        float r = std::fmod(time - start, span);
        // fmod keeps the sign of its first argument. With keys from 0 to 2, time -0.5 gives r =
        // -0.5, moved up to 1.5.
        if (r < 0) r += span;
        return start + r;
    }
    if (mode == WrapMode::PingPong) {
        float r = std::fmod(time - start, 2 * span);
        if (r < 0) r += 2 * span;
        // The second half of the doubled span runs backwards: with keys from 0 to 2, time 3 gives
        // r = 3 and maps to 1.
        return start + (r <= span ? r : 2 * span - r);
    }
    return std::clamp(time, start, end);
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Stable, so keys that share a time stay in the order given; unlike AddKey, this path keeps
    // them.
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_[0].value;
    const float start = keys_.front().time, end = keys_.back().time;
    if (time < start)
        time = Wrap(time, start, end, preWrapMode_);
    else if (time > end)
        time = Wrap(time, start, end, postWrapMode_);
    // NaN fails both range tests above, and looping an infinite time also yields NaN through fmod.
    if (std::isnan(time)) return keys_[0].value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0), ByTime);
    // A time exactly on the last key has no later key, so there is no segment to interpolate.
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    return Hermite(*(next - 1), *next, time);
}

int32_t AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys_)
        if (k.time == key.time) return -1;
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    at = keys_.insert(at, key);
    return static_cast<int32_t>(at - keys_.begin());
}

int32_t AnimationCurve::MoveKey(int32_t index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    keys_.erase(keys_.begin() + index);
    // The place is searched after the erase, so the returned index counts without the old key:
    // with times 0, 1, 2, moving key 0 to 1.5 returns 1.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    at = keys_.insert(at, key);
    return static_cast<int32_t>(at - keys_.begin());
}

bool AnimationCurve::RemoveKey(int32_t index) {
    if (index < 0 || index >= length()) return false;
    keys_.erase(keys_.begin() + index);
    return true;
}

}  // namespace engine
