#pragma once
// Spline: a smooth open curve through its knots (a centripetal-free, uniform
// Catmull-Rom curve; the end segments mirror their neighbour so the curve starts
// and ends on the first and last knot), measured by arc length. What the game
// asks of a spline is its total length and the point at a fraction of that
// length, so that an object moving by equal fractions moves at an even speed.
//
// The arc length comes from a table of chords (kSamplesPerSegment per segment),
// built when the knots are set; a point between two samples is interpolated on
// the curve's own parameter. One knot gives a curve of length 0 at that knot; no
// knot gives the origin.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Spline {
public:
    static constexpr int32_t kSamplesPerSegment = 16;

    Spline() = default;
    explicit Spline(std::vector<Vector3> knots) { SetKnots(std::move(knots)); }

    // Replaces the knots and measures the curve again.
    void SetKnots(std::vector<Vector3> knots);
    const std::vector<Vector3>& Knots() const { return knots_; }

    // The arc length of the whole curve.
    float GetLength() const { return length_; }
    // The point at fraction `t` of the arc length (clamped to 0..1).
    Vector3 EvaluatePosition(float t) const;
    // The unit tangent at fraction `t` (zero for a curve of length 0).
    Vector3 EvaluateTangent(float t) const;

private:
    // The point of segment `segment` at its own parameter u (0..1).
    Vector3 SegmentPoint(int32_t segment, float u) const;
    // The segment and its parameter at fraction t of the length.
    void Locate(float t, int32_t& segment, float& u) const;

    std::vector<Vector3> knots_;
    // Running arc length at every sample, the first 0 (segments × samples + 1 entries).
    std::vector<float> lengths_;
    float length_ = 0.0F;
};

}  // namespace engine
