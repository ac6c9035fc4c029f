/*
 * Treats an axis-aligned rectangle or box as independent intervals, so an operation splits its
 * vector argument into components and hands each one to the Range of that axis. Tests join the
 * axis answers with a logical and, while vector results are put back together component by
 * component. Among the numeric results, only the scalar distances combine axes, by summing the
 * squares of the per-axis signed distances. The setters and the growing, moving and sorting
 * operations change the object in place; the queries are const and return new values.
 */
#pragma once
// Per-axis float intervals in two and three dimensions, with vector forms of the
// Range operations.

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "extensions/Range.h"

namespace EngineExtensions {

// The struct itself does not compare min with max on either axis. Corners given in mixed order are
// a matter for SortMinMax, which orders each axis separately.
struct Range2 {
    Range x;
    Range y;

    constexpr Range2() = default;
    constexpr Range2(const Range& x_, const Range& y_) : x(x_), y(y_) {}
    Range2(const engine::Vector2& min, const engine::Vector2& max) : x(min.x, max.x), y(min.y, max.y) {}

    engine::Vector2 min() const { return {x.min, y.min}; }
    // Leaves the upper bounds untouched. A component above the current max is stored as given, so
    // that axis stays reversed until SetMax or SortMinMax changes it.
    void SetMin(const engine::Vector2& v) {
        x.min = v.x;
        y.min = v.y;
    }
    engine::Vector2 max() const { return {x.max, y.max}; }
    void SetMax(const engine::Vector2& v) {
        x.max = v.x;
        y.max = v.y;
    }
    engine::Vector2 size() const { return {x.size(), y.size()}; }
    void SetSize(const engine::Vector2& v) {
        x.SetSize(v.x);
        y.SetSize(v.y);
    }
    engine::Vector2 center() const { return {x.center(), y.center()}; }
    void SetCenter(const engine::Vector2& v) {
        x.SetCenter(v.x);
        y.SetCenter(v.y);
    }

    void SortMinMax() {
        x.SortMinMax();
        y.SortMinMax();
    }
    bool Contains(const engine::Vector2& p) const { return x.Contains(p.x) && y.Contains(p.y); }
    engine::Vector2 Closest(const engine::Vector2& p) const { return {x.Closest(p.x), y.Closest(p.y)}; }
    // Rectangles meet only if they overlap on both axes. With x intervals 0..2 and 1..3 but y
    // intervals 0..1 and 5..6, x passes, y fails and the result is false.
    bool Intersects(const Range2& o) const { return x.Intersects(o.x) && y.Intersects(o.y); }
    // Intersects is not consulted here, so a caller whose rectangles may lie apart should ask it
    // before treating the result as a real overlap.
    Range2 GetIntersection(const Range2& o) const { return {x.GetIntersection(o.x), y.GetIntersection(o.y)}; }
    engine::Vector2 SignedDistance2(const engine::Vector2& p) const {
        return {x.SignedDistance(p.x), y.SignedDistance(p.y)};
    }
    engine::Vector2 Distance2(const engine::Vector2& p) const { return {x.Distance(p.x), y.Distance(p.y)}; }
    // Squaring drops the signs: per-axis distances of -3 and 4 give 9 + 16 = 25, from which
    // Distance returns 5. Comparing squared values spares the square root.
    float SqrDistance(const engine::Vector2& p) const { return SignedDistance2(p).sqrMagnitude(); }
    float Distance(const engine::Vector2& p) const { return std::sqrt(SqrDistance(p)); }
    void Encapsulate(const engine::Vector2& p) {
        x.Encapsulate(p.x);
        y.Encapsulate(p.y);
    }
    void Encapsulate(const Range2& o) {
        x.Encapsulate(o.x);
        y.Encapsulate(o.y);
    }
    void Expand(const engine::Vector2& d) {
        x.Expand(d.x);
        y.Expand(d.y);
    }
    void Expand(float d) {
        x.Expand(d);
        y.Expand(d);
    }
    void Move(const engine::Vector2& d) {
        x.Move(d.x);
        y.Move(d.y);
    }

    bool operator==(const Range2&) const = default;
};

// Mirrors Range2 with a z axis added. The two share no code beyond Range, so a change of behaviour
// in one has to be repeated in the other to keep them alike.
struct Range3 {
    Range x;
    Range y;
    Range z;

    constexpr Range3() = default;
    constexpr Range3(const Range& x_, const Range& y_, const Range& z_) : x(x_), y(y_), z(z_) {}
    Range3(const engine::Vector3& min, const engine::Vector3& max)
        : x(min.x, max.x), y(min.y, max.y), z(min.z, max.z) {}

    engine::Vector3 min() const { return {x.min, y.min, z.min}; }
    void SetMin(const engine::Vector3& v) {
        x.min = v.x;
        y.min = v.y;
        z.min = v.z;
    }
    engine::Vector3 max() const { return {x.max, y.max, z.max}; }
    void SetMax(const engine::Vector3& v) {
        x.max = v.x;
        y.max = v.y;
        z.max = v.z;
    }
    engine::Vector3 size() const { return {x.size(), y.size(), z.size()}; }
    void SetSize(const engine::Vector3& v) {
        x.SetSize(v.x);
        y.SetSize(v.y);
        z.SetSize(v.z);
    }
    engine::Vector3 center() const { return {x.center(), y.center(), z.center()}; }
    void SetCenter(const engine::Vector3& v) {
        x.SetCenter(v.x);
        y.SetCenter(v.y);
        z.SetCenter(v.z);
    }

    void SortMinMax() {
        x.SortMinMax();
        y.SortMinMax();
        z.SortMinMax();
    }
    bool Contains(const engine::Vector3& p) const {
        return x.Contains(p.x) && y.Contains(p.y) && z.Contains(p.z);
    }
    engine::Vector3 Closest(const engine::Vector3& p) const {
        return {x.Closest(p.x), y.Closest(p.y), z.Closest(p.z)};
    }
    bool Intersects(const Range3& o) const {
        return x.Intersects(o.x) && y.Intersects(o.y) && z.Intersects(o.z);
    }
    // Each axis is cut independently, again without a prior overlap test.
    Range3 GetIntersection(const Range3& o) const {
        return {x.GetIntersection(o.x), y.GetIntersection(o.y), z.GetIntersection(o.z)};
    }
    engine::Vector3 SignedDistance3(const engine::Vector3& p) const {
        return {x.SignedDistance(p.x), y.SignedDistance(p.y), z.SignedDistance(p.z)};
    }
    engine::Vector3 Distance3(const engine::Vector3& p) const {
        return {x.Distance(p.x), y.Distance(p.y), z.Distance(p.z)};
    }
    // Per-axis distances of 2, -3 and 6 give 4 + 9 + 36 = 49, so Distance returns 7.
    float SqrDistance(const engine::Vector3& p) const { return SignedDistance3(p).sqrMagnitude(); }
    float Distance(const engine::Vector3& p) const { return std::sqrt(SqrDistance(p)); }
    void Encapsulate(const engine::Vector3& p) {
        x.Encapsulate(p.x);
        y.Encapsulate(p.y);
        z.Encapsulate(p.z);
    }
    void Encapsulate(const Range3& o) {
        x.Encapsulate(o.x);
        y.Encapsulate(o.y);
        z.Encapsulate(o.z);
    }
    void Expand(const engine::Vector3& d) {
        x.Expand(d.x);
        y.Expand(d.y);
        z.Expand(d.z);
    }
    void Expand(float d) {
        x.Expand(d);
        y.Expand(d);
        z.Expand(d);
    }
    void Move(const engine::Vector3& d) {
        x.Move(d.x);
        y.Move(d.y);
        z.Move(d.z);
    }

    // The defaulted comparison goes through x, y and z in declaration order with Range's own
    // equality, so a field added later takes part automatically.
    bool operator==(const Range3&) const = default;
};

}  // namespace EngineExtensions
