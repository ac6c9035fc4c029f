#pragma once
// Path: a component holding a chain of cubic segments, one per node, in the
// path's own space (its transform's world position and rotation, with a uniform
// `worldScale` of its own; the transform's scale is not used). It answers
// point, tangent and length queries by location (segment and time) or by length
// along the whole path, and finds the location nearest a point.
//
// Cumulative lengths are a cache: changing a segment clears its table and marks
// the cumulative lengths from that segment on as stale; queries rebuild what they
// need. A segment index outside the node list throws
// lang::ArgumentOutOfRangeException; a path without segments gives zero locations.
//
// The base is Path<> (a path of any node kind); Path<T> keeps the nodes (T
// derives Path<>::Node); BezierPath and CardinalPath are the concrete kinds.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "extensions/CubicSpline.h"
#include "extensions/ICopyable.h"
#include "extensions/ScriptableComponent.h"
#include "lang/Exceptions.h"

namespace EngineExtensions {

template <class T = void>
class Path;

template <>
class Path<void> : public ScriptableComponent {
public:
    // One segment of the path, with the path length up to its end.
    class Node : public CubicSpline, public ICopyable<Node> {
    public:
        // Valid for segments below the path's first invalid index.
        float pathLength = 0.f;

        using CubicSpline::Copy;
        void Copy(const Node& target) override {
            CubicSpline::Copy(target);
            pathLength = target.pathLength;
        }
    };

    // A place on the path: segment `index` at time `time` within it.
    struct Location {
        int32_t index = 0;
        float time = 0.f;
        Location() = default;
        Location(int32_t index_, float time_) : index(index_), time(time_) {}
        void Set(int32_t index_, float time_) {
            index = index_;
            time = time_;
        }
        bool operator==(const Location&) const = default;
    };

    static constexpr float minWorldScale = 0.000001f;
    static constexpr float maxWorldScale = 1000000.f;

    // --- nodes (supplied by the concrete kind) ------------------------------------

    virtual int32_t nodeCount() const = 0;
    // Throws lang::ArgumentOutOfRangeException outside [0, nodeCount).
    virtual Node& operator[](int32_t index) = 0;
    const Node& operator[](int32_t index) const { return const_cast<Path<>&>(*this)[index]; }
    // Inserts a node placed automatically (see the concrete kind).
    virtual void InsertNode(int32_t nodeIndex) = 0;
    // Removes a node; false (and no change) when it would leave fewer than two.
    virtual bool RemoveNode(int32_t nodeIndex) = 0;
    // Back to the defaults of a new path.
    virtual void Reset();

    // --- settings ---------------------------------------------------------------

    // Uniform scale from path space to the world; its magnitude is kept within
    // [0.000001, 1000000] and its sign kept (0 counts as positive).
    float worldScale() const { return _worldScale; }
    void SetWorldScale(float value);
    float absWorldScale() const { return _worldScale < 0.f ? -_worldScale : _worldScale; }
    // Whether a closing segment runs from the last node back to the first.
    bool circular() const { return _circular; }
    void SetCircularFlag(bool value) {
        if (value == _circular) return;
        _circular = value;
        SetCircular(value);
    }
    // Length tolerance in path space, within [0.001, 1000], shared by every segment.
    float localLengthError() const { return _localLengthError; }
    void SetLocalLengthError(float value);
    // The tolerance in world units.
    float lengthError() const { return _localLengthError * absWorldScale(); }
    void SetLengthError(float value) { SetLocalLengthError(value / absWorldScale()); }

    float localLength();
    float length() { return localLength() * absWorldScale(); }
    // nodeCount − 1, or nodeCount when circular (never negative).
    int32_t segmentCount() const;
    bool isSamplesValid() const { return _firstInvalidPathLengthIndex >= segmentCount(); }
    // Builds the cumulative lengths up to the last segment.
    void ValidateSamples();
    // Clears every segment's table and all cumulative lengths.
    void InvalidateSamples();

    void SetLocalBezierSegment(int32_t segmentIndex, const engine::Vector3& p0, const engine::Vector3& p1,
                               const engine::Vector3& p2, const engine::Vector3& p3);
    void SetLocalCardinalSegment(int32_t segmentIndex, const engine::Vector3& p0, const engine::Vector3& p1,
                                 const engine::Vector3& p2, const engine::Vector3& p3, float tension);

    // --- between path space and the world ------------------------------------------

    engine::Vector3 TransformPoint(const engine::Vector3& point) const;
    engine::Vector3 TransformVector(const engine::Vector3& vector) const;
    engine::Vector3 TransformDirection(const engine::Vector3& direction) const;
    engine::Quaternion TransformRotation(const engine::Quaternion& rotation) const;
    engine::Vector3 InverseTransformPoint(const engine::Vector3& point) const;
    engine::Vector3 InverseTransformVector(const engine::Vector3& vector) const;
    engine::Vector3 InverseTransformDirection(const engine::Vector3& direction) const;
    engine::Quaternion InverseTransformRotation(const engine::Quaternion& rotation) const;

    // --- queries (Space::Self: path space; otherwise world) ------------------------

    engine::Vector3 GetPoint(const Location& location, engine::Space space = engine::Space::World);
    engine::Vector3 GetDerivative(const Location& location, engine::Space space = engine::Space::World);
    engine::Vector3 GetSecondDerivative(const Location& location, engine::Space space = engine::Space::World);
    engine::Vector3 GetTangent(const Location& location, engine::Space space = engine::Space::World);
    // The path length from the start to the location.
    float GetLength(const Location& location, engine::Space space = engine::Space::World);
    // The location `length` along the path, searched from `startSegmentIndex` when
    // it is a segment. Open paths clamp to their ends; circular ones wrap any
    // length onto the loop. A length equal to a segment's end gives time 0 of the
    // next segment.
    Location GetLocationByLength(float length, int32_t startSegmentIndex = -1,
                                 engine::Space space = engine::Space::World);
    // The location nearest `point`, searched over chords about `stepLength` long
    // (a step of 0 or less throws lang::ArgumentOutOfRangeException).
    Location GetClosestLocation(const engine::Vector3& point, float stepLength,
                                engine::Space space = engine::Space::World);
    // Finds the location `length` (world units) along the path from the hint in
    // `location`, stores it there and moves `target` to its world point.
    virtual void SetTransform(engine::Transform* target, float length, Location& location);

    // Copies scale, circular flag, tolerance and validity index from path2 into path1.
    static void CopyBaseData(Path<>& path1, const Path<>& path2);

    void Awake() override;

protected:
    Path() = default;
    Path(const Path&) = default;

    // Called when `circular` changes (rebuilds the affected segments).
    virtual void SetCircular(bool circular) = 0;
    // Cumulative lengths up to `segmentIndex`.
    void ValidatePathLength(int32_t segmentIndex);
    // Lowers the first invalid index to `segmentIndex`.
    void InvalidateFrom(int32_t segmentIndex) {
        if (_firstInvalidPathLengthIndex > segmentIndex)
            _firstInvalidPathLengthIndex = std::max(segmentIndex, 0);
    }
    Node& SegmentAt(int32_t segmentIndex);

    float _worldScale = 1.f;
    bool _circular = false;
    float _localLengthError = 0.01f;
    int32_t _firstInvalidPathLengthIndex = 0;
};

template <class T>
class Path : public Path<void> {
public:
    int32_t nodeCount() const override { return static_cast<int32_t>(_nodes.size()); }
    Node& operator[](int32_t index) override { return node(index); }
    using Path<void>::operator[];

    void Reset() override {
        Path<void>::Reset();
        _nodes = std::vector<T>();
        _nodes.reserve(8);
    }

    // (i + nodeCount) mod nodeCount, so −1 is the last node.
    int32_t circularIndex(int32_t i) const {
        const int32_t n = nodeCount();
        if (n == 0) return 0;
        return ((i % n) + n) % n;
    }
    T& node(int32_t i) {
        if (i < 0 || i >= nodeCount()) throw lang::ArgumentOutOfRangeException("index");
        return _nodes[static_cast<std::size_t>(i)];
    }
    const T& node(int32_t i) const { return const_cast<Path&>(*this).node(i); }
    T& circularNode(int32_t i) { return node(circularIndex(i)); }

    // Gives path1 copies of path2's nodes and its base data.
    static void Copy(Path& path1, const Path& path2) {
        std::vector<T> nodes;
        nodes.reserve(path2._nodes.size());
        for (const T& n : path2._nodes) {
            T copy;
            copy.Copy(n);
            nodes.push_back(std::move(copy));
        }
        path1._nodes = std::move(nodes);
        CopyBaseData(path1, path2);
    }

protected:
    Path() = default;
    Path(const Path&) = default;

    // Creates a node with the path's tolerance at `nodeIndex` (0 to nodeCount) and returns it.
    T& InsertNodeInternal(int32_t nodeIndex) {
        if (nodeIndex < 0 || nodeIndex > nodeCount()) throw lang::ArgumentOutOfRangeException("nodeIndex");
        T created;
        created.SetLengthError(_localLengthError);
        auto it = _nodes.insert(_nodes.begin() + nodeIndex, std::move(created));
        InvalidateFrom(nodeIndex - 1);
        return *it;
    }
    void RemoveNodeInternal(int32_t nodeIndex) {
        if (nodeIndex < 0 || nodeIndex >= nodeCount()) throw lang::ArgumentOutOfRangeException("nodeIndex");
        _nodes.erase(_nodes.begin() + nodeIndex);
        // Later segments move down: their cumulative lengths no longer hold.
        InvalidateFrom(nodeIndex - 1);
    }

    std::vector<T> _nodes;
};

}  // namespace EngineExtensions
