#pragma once
// A closed float interval [min, max]; the random draws of RandomUtils sample it.

#include <algorithm>
#include <cmath>

namespace EngineExtensions {

struct Range {
    float min = 0.f;
    float max = 0.f;

    constexpr Range() = default;
    constexpr Range(float min_, float max_) : min(min_), max(max_) {}

    float size() const { return max - min; }
    // Keeps the centre.
    void SetSize(float value) {
        const float c = center();
        min = c - value * 0.5f;
        max = c + value * 0.5f;
    }
    float center() const { return (min + max) * 0.5f; }
    // Keeps the size.
    void SetCenter(float value) {
        const float s = size();
        min = value - s * 0.5f;
        max = value + s * 0.5f;
    }

    // min + (max - min) * factor, unclamped.
    float Lerp(float factor) const { return min + (max - min) * factor; }
    void SortMinMax() {
        if (min > max) std::swap(min, max);
    }
    bool Contains(float value) const { return min <= value && value <= max; }
    float Closest(float value) const {
        if (value <= min) return min;
        if (value >= max) return max;
        return value;
    }
    // Touching ranges intersect.
    bool Intersects(const Range& other) const { return min <= other.max && max >= other.min; }
    // (larger min, smaller max): inverted when they do not intersect.
    Range GetIntersection(const Range& other) const {
        return Range(std::max(min, other.min), std::min(max, other.max));
    }
    // Negative below the range, positive above, 0 inside.
    float SignedDistance(float value) const {
        if (value < min) return value - min;
        if (value > max) return value - max;
        return 0.f;
    }
    float Distance(float value) const { return std::fabs(SignedDistance(value)); }
    void Encapsulate(float value) {
        if (value < min) min = value;
        if (value > max) max = value;
    }
    void Encapsulate(const Range& other) {
        if (other.min < min) min = other.min;
        if (other.max > max) max = other.max;
    }
    void Expand(float delta) {
        min -= delta;
        max += delta;
    }
    void Move(float delta) {
        min += delta;
        max += delta;
    }

    bool operator==(const Range&) const = default;
};

}  // namespace EngineExtensions
