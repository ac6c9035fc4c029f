#pragma once
// An evaluable curve of float keys with Hermite segments (the tangents are slopes
// per unit of time; an infinite tangent makes a step) and wrap modes before the
// first and after the last key. A plain value: copying it copies the keys.

#include <cstdint>
#include <vector>

namespace engine {

enum class WrapMode : int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An ease-in-out (flat tangents) between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at `value`.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at `time`: 0 without keys, the key's value with one; otherwise the
    // wrap modes map times outside the keys (Loop repeats, PingPong mirrors, every
    // other mode clamps) and the segment around the time is interpolated.
    float Evaluate(float time) const;

    // Keys in time order.
    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int32_t length() const { return static_cast<int32_t>(keys_.size()); }
    // Inserts a key in time order; -1 (and no change) when a key has that time already.
    int32_t AddKey(const Keyframe& key);
    int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key `index` (kept in time order); returns its new index, -1 when out of range.
    int32_t MoveKey(int32_t index, const Keyframe& key);
    // Removes key `index`; false when out of range.
    bool RemoveKey(int32_t index);

    WrapMode preWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::ClampForever;
    WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace engine
