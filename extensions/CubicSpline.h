#pragma once
// CubicSpline: one cubic segment P(t) = f0 + f1 t + f2 t² + f3 t³ for t in
// [0, 1], with an arc-length table built on demand. The table is a
// piecewise-linear approximation of length over t whose error stays within
// `lengthError` at every test point, kept to the breakpoints a greedy walk
// needs; it is cleared by every change of the curve or of the tolerance and
// rebuilt by the next length query.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "extensions/ICopyable.h"

namespace EngineExtensions {

class CubicSpline : public ICopyable<CubicSpline> {
public:
    // One entry of the arc-length table: the length from t = 0 to `time`.
    struct Sample {
        float time = 0.f;
        float length = 0.f;
        bool operator==(const Sample&) const = default;
    };

    static constexpr float minLengthError = 0.001f;
    static constexpr float maxLengthError = 1000.f;

    CubicSpline() = default;
    CubicSpline(const CubicSpline&) = default;
    CubicSpline& operator=(const CubicSpline&) = default;

    // From p0 to p3 with control points p1 and p2.
    void SetBezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                        const engine::Vector3& p3);
    // From p1 to p2, with tangents tension·(p2 − p0) and tension·(p3 − p1)
    // (tension 0.5 gives Catmull-Rom).
    void SetCardinalCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                          const engine::Vector3& p3, float tension);

    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetDerivative(float t) const;
    engine::Vector3 GetSecondDerivative(float t) const;
    // The unit direction at t. Where the derivative vanishes (a control point on
    // its end point) the direction is estimated from nearby derivatives; zero
    // when even that has no length.
    engine::Vector3 GetTangent(float t) const;

    // Total length (builds the table when needed).
    float length();
    float lengthError() const { return _lengthError; }
    // Clamps to [minLengthError, maxLengthError] and clears the table.
    void SetLengthError(float value);
    bool isSamplesValid() const { return _samples && !_samples->empty(); }
    void InvalidateSamples();
    // Builds the table when it is empty.
    void ValidateSamples();
    // The table (empty until built).
    const std::vector<Sample>& samples() const;

    // Length from t = 0 to t (0 at or below 0, the total at or above 1).
    float GetLength(float t);
    // The t at which `length` is reached (0 at or below 0, 1 at or above the total).
    float GetLocationByLength(float length);
    // The t of the point nearest `point`, searched over `segments` chords (0 when segments < 1).
    float GetClosestLocation(const engine::Vector3& point, int32_t segments) const;

    // Makes this segment a copy of `target`: coefficients, tolerance and table.
    void Copy(const CubicSpline& target) override;

    const engine::Vector3& f0() const { return _f0; }
    const engine::Vector3& f1() const { return _f1; }
    const engine::Vector3& f2() const { return _f2; }
    const engine::Vector3& f3() const { return _f3; }

private:
    static constexpr int32_t _minSegments = 6;
    static constexpr int32_t _maxSegments = 1000000;
    static constexpr float _segmentsFactor = 0.2f;

    engine::Vector3 _f0;
    engine::Vector3 _f1;
    engine::Vector3 _f2;
    engine::Vector3 _f3;
    float _lengthError = 0.01f;
    std::optional<std::vector<Sample>> _samples;
};

}  // namespace EngineExtensions
