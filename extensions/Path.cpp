/*
 * Measures a chain of curve segments and converts between distances, locations and points, in
 * local or world space. Each node stores the running length up to the end of its segment, and
 * _firstInvalidPathLengthIndex marks the first sum that is out of date. Length queries bring the
 * sums up to date before reading them, while changes to the curves or their precision move the
 * mark back. Curves and sums stay in local units; world results apply the transform's position and
 * rotation and the path's own scale.
 */
#include "extensions/Path.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace EngineExtensions {

using engine::Quaternion;
using engine::Space;
using engine::Vector3;

namespace {

float ClampLengthError(float value) {
    // The negated test also catches NaN, which ends at the minimum.
    if (!(value >= CubicSpline::minLengthError)) return CubicSpline::minLengthError;
    return value > CubicSpline::maxLengthError ? CubicSpline::maxLengthError : value;
}

}  // namespace

void Path<void>::Reset() {
    _circular = false;
    _worldScale = 1.f;
    _localLengthError = 0.01f;
    _firstInvalidPathLengthIndex = 0;
}

void Path<void>::Awake() {
    // A length error of exactly zero is taken to mean that the fields were not set up; otherwise
    // the existing values stay.
    if (_localLengthError == 0.f) Reset();
}

// Limits the magnitude but keeps the sign, since a negative scale mirrors the path. The inverse
// conversions divide by this value.
void Path<void>::SetWorldScale(float value) {
    if (value < 0.f) {
        _worldScale = std::clamp(value, -maxWorldScale, -minWorldScale);
    } else {
        // 0, positive values and NaN.
        _worldScale = !(value >= minWorldScale) ? minWorldScale : std::min(value, maxWorldScale);
    }
}

void Path<void>::SetLocalLengthError(float value) {
    value = ClampLengthError(value);
    if (value == _localLengthError) return;
    _localLengthError = value;
    // Covers all nodes, including the last one of an open path, which starts no segment until the
    // path is made circular.
    for (int32_t i = 0; i < nodeCount(); ++i)
        (*this)[i].SetLengthError(value);
    _firstInvalidPathLengthIndex = 0;
}

// Four nodes give three segments when open and four when circular, the extra one being held by the
// last node.
int32_t Path<void>::segmentCount() const {
    const int32_t n = nodeCount();
    if (_circular) return n;
    return n > 0 ? n - 1 : 0;
}

Path<>::Node& Path<void>::SegmentAt(int32_t segmentIndex) {
    return (*this)[segmentIndex];
}

// Extends the valid sums up to segmentIndex, in order because each one reads its predecessor:
// lengths 2, 3 and 4 give 2, 5 and 9. Costs nothing when the sums already reach that far.
void Path<void>::ValidatePathLength(int32_t segmentIndex) {
    while (_firstInvalidPathLengthIndex <= segmentIndex) {
        const int32_t j = _firstInvalidPathLengthIndex;
        Node& node = SegmentAt(j);
        node.pathLength = node.length() + (j > 0 ? SegmentAt(j - 1).pathLength : 0.f);
        ++_firstInvalidPathLengthIndex;
    }
}

float Path<void>::localLength() {
    const int32_t n = segmentCount();
    if (n == 0) return 0.f;
    ValidatePathLength(n - 1);
    return SegmentAt(n - 1).pathLength;
}

void Path<void>::ValidateSamples() {
    const int32_t n = segmentCount();
    if (n > 0) ValidatePathLength(n - 1);
}

void Path<void>::InvalidateSamples() {
    for (int32_t i = 0; i < nodeCount(); ++i)
        (*this)[i].InvalidateSamples();
    _firstInvalidPathLengthIndex = 0;
}

void Path<void>::SetLocalBezierSegment(int32_t segmentIndex, const Vector3& p0, const Vector3& p1,
                                       const Vector3& p2, const Vector3& p3) {
    SegmentAt(segmentIndex).SetBezierCurve(p0, p1, p2, p3);
    // The sums of this segment and of the later ones contain its length, so they no longer hold.
    InvalidateFrom(segmentIndex);
}

void Path<void>::SetLocalCardinalSegment(int32_t segmentIndex, const Vector3& p0, const Vector3& p1,
                                         const Vector3& p2, const Vector3& p3, float tension) {
    SegmentAt(segmentIndex).SetCardinalCurve(p0, p1, p2, p3, tension);
    InvalidateFrom(segmentIndex);
}

// --- conversions -------------------------------------------------------------------

Vector3 Path<void>::TransformPoint(const Vector3& point) const {
    const engine::Transform* t = transform();
    return t->position() + t->rotation() * (point * _worldScale);
}

Vector3 Path<void>::TransformVector(const Vector3& vector) const {
    return transform()->rotation() * (vector * _worldScale);
}

// Uses only the sign of the scale, so a unit direction keeps its length.
Vector3 Path<void>::TransformDirection(const Vector3& direction) const {
    return transform()->rotation() * (direction * (_worldScale >= 0.f ? 1.f : -1.f));
}

// A negative scale inverts the local rotation; InverseTransformRotation inverts it again to get it
// back.
Quaternion Path<void>::TransformRotation(const Quaternion& rotation) const {
    const Quaternion own = transform()->rotation();
    return _worldScale >= 0.f ? own * rotation : own * Quaternion::Inverse(rotation);
}

Vector3 Path<void>::InverseTransformPoint(const Vector3& point) const {
    const engine::Transform* t = transform();
    return (Quaternion::Inverse(t->rotation()) * (point - t->position())) / _worldScale;
}

Vector3 Path<void>::InverseTransformVector(const Vector3& vector) const {
    return (Quaternion::Inverse(transform()->rotation()) * vector) / _worldScale;
}

Vector3 Path<void>::InverseTransformDirection(const Vector3& direction) const {
    return (Quaternion::Inverse(transform()->rotation()) * direction) * (_worldScale >= 0.f ? 1.f : -1.f);
}

Quaternion Path<void>::InverseTransformRotation(const Quaternion& rotation) const {
    const Quaternion local = Quaternion::Inverse(transform()->rotation()) * rotation;
    return _worldScale >= 0.f ? local : Quaternion::Inverse(local);
}

// --- queries -------------------------------------------------------------------------

Vector3 Path<void>::GetPoint(const Location& location, Space space) {
    const Vector3 p = SegmentAt(location.index).GetPoint(location.time);
    return space == Space::Self ? p : TransformPoint(p);
}

Vector3 Path<void>::GetDerivative(const Location& location, Space space) {
    const Vector3 d = SegmentAt(location.index).GetDerivative(location.time);
    return space == Space::Self ? d : TransformVector(d);
}

Vector3 Path<void>::GetSecondDerivative(const Location& location, Space space) {
    const Vector3 d = SegmentAt(location.index).GetSecondDerivative(location.time);
    return space == Space::Self ? d : TransformVector(d);
}

Vector3 Path<void>::GetTangent(const Location& location, Space space) {
    const Vector3 t = SegmentAt(location.index).GetTangent(location.time);
    return space == Space::Self ? t : TransformDirection(t);
}

float Path<void>::GetLength(const Location& location, Space space) {
    Node& node = SegmentAt(location.index);
    ValidatePathLength(location.index);
    const float before = location.index > 0 ? SegmentAt(location.index - 1).pathLength : 0.f;
    const float length = before + node.GetLength(location.time);
    // The absolute scale keeps the length of a mirrored path positive.
    return space == Space::Self ? length : length * absWorldScale();
}

// Finds the segment by walking the running sums from a starting guess, then lets that segment turn
// the remaining length into a time. A circular path wraps the length, an open one stops at its
// ends.
Path<>::Location Path<void>::GetLocationByLength(float length, int32_t startSegmentIndex, Space space) {
    const int32_t n = segmentCount();
    if (n == 0) return {0, 0.f};
    ValidatePathLength(n - 1);
    const float total = SegmentAt(n - 1).pathLength;
    if (space != Space::Self) length /= absWorldScale();
    if (_circular) {
        if (!(total > 0.f)) return {0, 0.f};
        // The second fmod handles negative lengths: with a total of 10, -3 becomes 7 and 12
        // becomes 2.
        length = std::fmod(std::fmod(length, total) + total, total);
    } else {
        if (!(length > 0.f)) return {0, 0.f};
        if (length >= total) return {n - 1, 1.f};
    }
    // Without a usable hint, the guess treats the segments as equally long: length 6 of 10 over 4
    // segments gives 2.4. A poor guess only lengthens the walk.
    int32_t j = startSegmentIndex >= 0 && startSegmentIndex < n
                    ? startSegmentIndex
                    : std::clamp(engine::CheckedToInt(length / total * static_cast<float>(n)), 0, n - 1);
    // With sums 2, 5 and 9, length 3 from segment 2 walks back to segment 1 and leaves 1 to cover
    // there. The strict comparison keeps length 5 in segment 2, as the forward walk does.
    if (SegmentAt(j).pathLength > length) {
        while (j > 0 && SegmentAt(j - 1).pathLength > length)
            --j;
        if (j == 0) return {0, SegmentAt(0).GetLocationByLength(length)};
    } else {
        // A length on a segment's end belongs to the start of the next segment.
        while (j < n - 1 && SegmentAt(j).pathLength <= length)
            ++j;
    }
    const float before = j > 0 ? SegmentAt(j - 1).pathLength : 0.f;
    return {j, SegmentAt(j).GetLocationByLength(length - before)};
}

Path<>::Location Path<void>::GetClosestLocation(const Vector3& point, float stepLength, Space space) {
    if (!(stepLength > 0.f))
        throw lang::ArgumentOutOfRangeException("stepLength", "The step length must be positive.");
    Vector3 local = point;
    if (space != Space::Self) {
        local = InverseTransformPoint(point);
        stepLength /= absWorldScale();
    }
    Location best;
    float bestDistance = 0.f;
    bool found = false;
    for (int32_t i = 0; i < segmentCount(); ++i) {
        Node& node = SegmentAt(i);
        // A segment of length 2.5 with step 1 is searched with 3 chords; a zero-length one still
        // gets 1.
        const int32_t chords = std::max(1, engine::CheckedToInt(std::ceil(node.length() / stepLength)));
        const float t = node.GetClosestLocation(local, chords);
        const float distance = (node.GetPoint(t) - local).sqrMagnitude();
        // Squared local distances are enough to rank candidates because the scale is uniform. On a
        // tie the earlier segment stays.
        if (!found || distance < bestDistance) {
            found = true;
            bestDistance = distance;
            best.Set(i, t);
        }
    }
    return best;
}

void Path<void>::SetTransform(engine::Transform* target, float length, Location& location) {
    // The previous index serves as the search hint, so small moves stay cheap. The location is
    // updated even without a target.
    location = GetLocationByLength(length, location.index, Space::World);
    if (target != nullptr && segmentCount() > 0) target->SetPosition(GetPoint(location, Space::World));
}

void Path<void>::CopyBaseData(Path<>& path1, const Path<>& path2) {
    path1._worldScale = path2._worldScale;
    path1._circular = path2._circular;
    path1._localLengthError = path2._localLengthError;
    // The copied mark fits only if the nodes of path1 carry the same running sums as those of
    // path2.
    path1._firstInvalidPathLengthIndex = path2._firstInvalidPathLengthIndex;
}

}  // namespace EngineExtensions
