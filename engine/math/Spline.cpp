/*
 * Turns knots into a curve that can be sampled by distance travelled. Setting the knots walks the
 * curve once and records the running length at each sample. A lookup then turns a fraction of the
 * length into a table position, that into a segment and its parameter, and finally into a point.
 * The table and total length must match the knots, so they are rebuilt together.
 */
#include "engine/math/Spline.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

void Spline::SetKnots(std::vector<Vector3> knots) {
    knots_ = std::move(knots);
    // Cleared before the early return, so fewer than two knots leave an empty table and length 0.
    lengths_.clear();
    length_ = 0.0F;
    const int32_t segments = static_cast<int32_t>(knots_.size()) - 1;
    if (segments < 1) return;
    lengths_.reserve(static_cast<std::size_t>(segments * kSamplesPerSegment + 1));
    lengths_.push_back(0.0F);
    Vector3 previous = knots_.front();
    for (int32_t s = 0; s < segments; ++s) {
        // Starts at 1 because sample 0 is the previous segment's end, or the 0 already pushed for
        // the first segment.
        for (int32_t k = 1; k <= kSamplesPerSegment; ++k) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(kSamplesPerSegment));
            length_ += Vector3::Distance(previous, p);
            lengths_.push_back(length_);
            previous = p;
        }
    }
}

// Needs a knot at segment + 1. The cubic gives p1 at u 0 and p2 at u 1, so neighbouring segments
// meet at their shared knot.
Vector3 Spline::SegmentPoint(int32_t segment, float u) const {
    const int32_t last = static_cast<int32_t>(knots_.size()) - 1;
    const Vector3& p1 = knots_[static_cast<std::size_t>(segment)];
    const Vector3& p2 = knots_[static_cast<std::size_t>(segment + 1)];
    // The end segments mirror their inner neighbour across their end knot.
    const Vector3 p0 = segment > 0 ? knots_[static_cast<std::size_t>(segment - 1)] : p1 * 2.0F - p2;
    const Vector3 p3 = segment + 2 <= last ? knots_[static_cast<std::size_t>(segment + 2)] : p2 * 2.0F - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0F + (p2 - p0) * u + (p0 * 2.0F - p1 * 5.0F + p2 * 4.0F - p3) * u2 +
            (p1 * 3.0F - p0 - p2 * 3.0F + p3) * u3) *
           0.5F;
}

void Spline::Locate(float t, int32_t& segment, float& u) const {
    const float target = Mathf::Clamp01(t) * length_;
    // The first sample at or beyond the target length.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // Index 0 means the target is at the start, where there is no earlier sample to interpolate
    // from.
    std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
    if (i == 0) {
        segment = 0;
        u = 0.0F;
        return;
    }
    if (i >= lengths_.size()) i = lengths_.size() - 1;
    const float a = lengths_[i - 1];
    const float b = lengths_[i];
    const float f = b > a ? (target - a) / (b - a) : 0.0F;
    const float sample = static_cast<float>(i - 1) + f;  // in samples from the start
    // Using i - 1 keeps a target exactly on a knot in the segment that ends there. For i 20 and f
    // 0.5, sample is 19.5, segment is 1 and u is 3.5 / 16, about 0.219.
    segment =
        std::min(static_cast<int32_t>((i - 1) / kSamplesPerSegment), static_cast<int32_t>(knots_.size()) - 2);
    u = (sample - static_cast<float>(segment * kSamplesPerSegment)) / static_cast<float>(kSamplesPerSegment);
}

Vector3 Spline::EvaluatePosition(float t) const {
    if (knots_.empty()) return Vector3::zero;
    // Coinciding knots also have length 0 and give the first knot.
    if (knots_.size() == 1 || length_ <= 0.0F) return knots_.front();
    int32_t segment = 0;
    float u = 0.0F;
    Locate(t, segment, u);
    return SegmentPoint(segment, u);
}

Vector3 Spline::EvaluateTangent(float t) const {
    if (knots_.size() < 2 || length_ <= 0.0F) return Vector3::zero;
    // About one table sample as a fraction of the length. The tangent is the direction between
    // points on either side of t; at an end, clamping makes the difference one-sided.
    const float step = 1.0F / static_cast<float>(lengths_.size());
    const float a = Mathf::Clamp01(t - step);
    const float b = Mathf::Clamp01(t + step);
    return (EvaluatePosition(b) - EvaluatePosition(a)).normalized();
}

}  // namespace engine
