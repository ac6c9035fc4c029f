/*
 * Evaluates one cubic curve from four stored coefficients and answers arc-length questions about
 * it. The curve setters turn control points into coefficients and drop the length table, so point
 * and derivative queries need no preparation. Length queries first go through ValidateSamples,
 * which walks the curve and stores breakpoints, and then interpolate between two neighbouring
 * entries. They can therefore change the table, while the closest-point search works on the curve
 * directly and leaves it alone.
 */
#include "extensions/CubicSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "extensions/MathUtils.h"

namespace EngineExtensions {

using engine::Vector3;

namespace {

float ClampLengthError(float value) {
    // The negated comparison also sends NaN to the minimum. The tolerance therefore stays
    // positive, which ValidateSamples needs because it divides by it.
    if (!(value >= CubicSpline::minLengthError)) return CubicSpline::minLengthError;
    return value > CubicSpline::maxLengthError ? CubicSpline::maxLengthError : value;
}

// Linear interpolation of the other column between two table entries; equal keys
// (a table of a curve without length) give the first entry's value.
float InterpolateBetween(float key, float key0, float key1, float value0, float value1) {
    const float span = key1 - key0;
    if (span == 0.f) return value0;
    return value0 + (value1 - value0) * ((key - key0) / span);
}

}  // namespace

// Expands the Bezier form into powers of t; the coefficients sum to p3, the point at t = 1. In one
// dimension, 0, 1, 2, 3 give P(t) = 3t.
void CubicSpline::SetBezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    _f0 = p0;
    _f1 = 3.f * (p1 - p0);
    _f2 = 3.f * (p2 - p1) - 3.f * (p1 - p0);
    _f3 = p3 - 3.f * (p2 - p1) - p0;
    InvalidateSamples();
}

void CubicSpline::SetCardinalCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                   float tension) {
    const Vector3 m1 = tension * (p2 - p0);
    const Vector3 m2 = tension * (p3 - p1);
    _f0 = p1;
    _f1 = m1;
    // f3 has to be set before f2, which is derived from it so that f0 + f1 + f2 + f3 equals p2,
    // the end of the curve.
    _f3 = m1 + m2 - 2.f * (p2 - p1);
    _f2 = (p2 - p1) - _f3 - m1;
    InvalidateSamples();
}

Vector3 CubicSpline::GetPoint(float t) const {
    return _f0 + _f1 * t + _f2 * (t * t) + _f3 * (t * t * t);
}

Vector3 CubicSpline::GetDerivative(float t) const {
    return _f1 + 2.f * t * _f2 + 3.f * (t * t) * _f3;
}

Vector3 CubicSpline::GetSecondDerivative(float t) const {
    return 2.f * _f2 + 6.f * t * _f3;
}

Vector3 CubicSpline::GetTangent(float t) const {
    Vector3 d = GetDerivative(t);
    if (d.sqrMagnitude() >= 9.9999994e-11f) return d.normalized();
    // For t in [0, 1] the three cases keep the probes on the curve: both ahead of t near the
    // start, both behind it near the end, one on each side in between.
    if (t < 0.020001f) {
        d = 2.f * GetDerivative(t + 0.02f) - GetDerivative(t + 0.04f);
    } else if (t > 0.979999f) {
        d = 2.f * GetDerivative(t - 0.02f) - GetDerivative(t - 0.04f);
    } else {
        d = GetDerivative(t - 0.02f) + GetDerivative(t + 0.02f);
    }
    return d.normalized();
}

float CubicSpline::length() {
    ValidateSamples();
    return _samples->back().length;
}

void CubicSpline::SetLengthError(float value) {
    _lengthError = ClampLengthError(value);
    InvalidateSamples();
}

void CubicSpline::InvalidateSamples() {
    if (_samples) _samples->clear();
}

const std::vector<CubicSpline::Sample>& CubicSpline::samples() const {
    static const std::vector<Sample> empty;
    return _samples ? *_samples : empty;
}

void CubicSpline::ValidateSamples() {
    if (isSamplesValid()) return;

    // Six chords give a rough length that sets the number of test steps: length 10 with tolerance
    // 0.01 gives 10 * (0.2 / 0.01) = 200. A curve without length still gets 6.
    float rough = 0.f;
    Vector3 previous = GetPoint(0.f);
    for (int32_t k = 1; k <= 6; ++k) {
        const Vector3 p = GetPoint(static_cast<float>(k) / 6.f);
        rough += Vector3::Distance(previous, p);
        previous = p;
    }
    int32_t n = engine::CheckedToInt(rough * (_segmentsFactor / _lengthError));
    n = std::clamp(n, _minSegments, _maxSegments);

    if (!_samples) _samples.emplace();
    std::vector<Sample>& table = *_samples;
    table.reserve(static_cast<std::size_t>(engine::CheckedToInt(static_cast<float>(n) * 0.1f)) + 4);
    table.push_back({0.f, 0.f});

    float storedTime = 0.f;
    float storedLength = 0.f;
    // These bound the slope of a line from the last stored entry that stays within the tolerance
    // of the points tested since; each new point can only narrow the range. A straight, evenly
    // paced curve of length 10 with tolerance 0.01 ends near 9.99 to 10.01, so only its two end
    // entries are stored.
    float lower = -3.4028235e38f;
    float upper = 3.4028235e38f;
    float lastTime = 0.f;
    float lastLength = 0.f;
    Vector3 lastPoint = GetPoint(0.f);
    for (int32_t i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const Vector3 p = GetPoint(t);
        const float len = lastLength + Vector3::Distance(lastPoint, p);
        lower = std::max(lower, (len - storedLength - _lengthError) / (t - storedTime));
        upper = std::min(upper, (len - storedLength + _lengthError) / (t - storedTime));
        if (lower >= upper) {
            // No line from the stored sample stays within the tolerance of every
            // point so far: the previous point becomes a breakpoint.
            table.push_back({lastTime, lastLength});
            storedTime = lastTime;
            storedLength = lastLength;
            // The range restarts at the new breakpoint with the current point as its first
            // constraint; t lies one step past storedTime, so the divisor is not zero.
            lower = (len - storedLength - _lengthError) / (t - storedTime);
            upper = (len - storedLength + _lengthError) / (t - storedTime);
        }
        lastTime = t;
        lastLength = len;
        lastPoint = p;
    }
    // Together with the entry at 0 this gives at least two entries, so the lookups have a
    // neighbour to read.
    table.push_back({1.f, lastLength});
}

float CubicSpline::GetLength(float t) {
    ValidateSamples();
    const std::vector<Sample>& table = *_samples;
    if (t >= 1.f) return table.back().length;
    if (!(t > 0.f)) return 0.f;
    const auto count = static_cast<int32_t>(table.size());
    // Entries are unevenly spaced, so count * t is only a first guess that the loops correct. With
    // entries (0, 0), (0.5, 2), (1, 6) and t = 0.75 the guess is 2; stepping back to entry 1 gives
    // 2 + 4 * 0.5 = 4.
    int32_t i = std::clamp(engine::CheckedToInt(static_cast<float>(count) * t), 0, count - 1);
    if (table[static_cast<std::size_t>(i)].time > t) {
        while (i > 0 && table[static_cast<std::size_t>(i)].time > t)
            --i;
        const Sample& a = table[static_cast<std::size_t>(i)];
        const Sample& b = table[static_cast<std::size_t>(i + 1)];
        return InterpolateBetween(t, a.time, b.time, a.length, b.length);
    }
    while (i < count - 1 && table[static_cast<std::size_t>(i)].time < t)
        ++i;
    if (i == 0) return table[0].length;
    const Sample& a = table[static_cast<std::size_t>(i - 1)];
    const Sample& b = table[static_cast<std::size_t>(i)];
    return InterpolateBetween(t, a.time, b.time, a.length, b.length);
}

float CubicSpline::GetLocationByLength(float length) {
    ValidateSamples();
    const std::vector<Sample>& table = *_samples;
    const float total = table.back().length;
    // Tested first, so a curve without length gives 1 for length 0. Past both tests the total is
    // above zero and can be a divisor.
    if (length >= total) return 1.f;
    if (!(length > 0.f)) return 0.f;
    const auto count = static_cast<int32_t>(table.size());
    int32_t i = std::clamp(engine::CheckedToInt(static_cast<float>(count) * length / total), 0, count - 1);
    if (table[static_cast<std::size_t>(i)].length > length) {
        while (i > 0 && table[static_cast<std::size_t>(i)].length > length)
            --i;
        const Sample& a = table[static_cast<std::size_t>(i)];
        const Sample& b = table[static_cast<std::size_t>(i + 1)];
        return InterpolateBetween(length, a.length, b.length, a.time, b.time);
    }
    while (i < count - 1 && table[static_cast<std::size_t>(i)].length < length)
        ++i;
    if (i == 0) return table[0].time;
    const Sample& a = table[static_cast<std::size_t>(i - 1)];
    const Sample& b = table[static_cast<std::size_t>(i)];
    return InterpolateBetween(length, a.length, b.length, a.time, b.time);
}

float CubicSpline::GetClosestLocation(const Vector3& point, int32_t segments) const {
    if (segments < 1) return 0.f;
    float best = 0.f;
    float bestDistance = 0.f;
    bool found = false;
    Vector3 start = GetPoint(0.f);
    for (int32_t k = 1; k <= segments; ++k) {
        const Vector3 end = GetPoint(static_cast<float>(k) / static_cast<float>(segments));
        const float factor = MathUtils::ClosestPointOnSegmentFactor(point, start, end);
        const Vector3 closest = start + (end - start) * factor;
        const float distance = (closest - point).sqrMagnitude();
        if (!found || distance < bestDistance) {
            found = true;
            bestDistance = distance;
            // The factor is a position within chord k, so the chords before it are added: chord 3
            // of 4 with factor 0.5 gives (2 + 0.5) / 4 = 0.625.
            best = (static_cast<float>(k - 1) + factor) / static_cast<float>(segments);
        }
        start = end;
    }
    return best;
}

void CubicSpline::Copy(const CubicSpline& target) {
    if (&target == this) return;
    _f0 = target._f0;
    _f1 = target._f1;
    _f2 = target._f2;
    _f3 = target._f3;
    _lengthError = target._lengthError;
    // The table belongs to the coefficients: without one to copy, the own table
    // would describe the old curve, so it is cleared rather than kept.
    if (target._samples) {
        _samples = *target._samples;
    } else {
        InvalidateSamples();
    }
}

}  // namespace EngineExtensions
