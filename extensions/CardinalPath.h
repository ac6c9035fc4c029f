#pragma once
// Cardinal paths: the curve runs through bare points; segment i goes from
// node i to node i + 1 with tangents from their neighbours, scaled by the
// tension of node i (0.5: Catmull-Rom). The end segments of an open path repeat
// their end point. Edits rebuild only the segments whose points they move.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "extensions/Path.h"

namespace EngineExtensions {

class CardinalNode : public Path<>::Node, public ICopyable<CardinalNode> {
public:
    engine::Vector3 position;
    // Tension of the segment that starts at this node.
    float tension = 0.5f;

    CardinalNode() = default;
    CardinalNode(const CardinalNode&) = default;
    CardinalNode& operator=(const CardinalNode&) = default;
    virtual ~CardinalNode() = default;

    using Path<>::Node::Copy;
    void Copy(const CardinalNode& target) override {
        Path<>::Node::Copy(target);
        position = target.position;
        tension = target.tension;
    }
};

// CardinalPath<> is the path of plain cardinal nodes. A new path has nodes at
// (0, 0, 0) and (0, 0, 10).
template <class T = CardinalNode>
class CardinalPath : public Path<T> {
public:
    using Space = engine::Space;

    CardinalPath() { CardinalPath::Reset(); }
    CardinalPath(const CardinalPath&) = default;

    engine::Vector3 GetNodePosition(int32_t nodeIndex, Space space = Space::World) {
        const engine::Vector3& p = this->node(nodeIndex).position;
        return space == Space::Self ? p : this->TransformPoint(p);
    }
    void SetNodePosition(int32_t nodeIndex, const engine::Vector3& position, Space space = Space::World) {
        this->node(nodeIndex).position =
            space == Space::Self ? position : this->InverseTransformPoint(position);
        UpdateSegments(nodeIndex - 2, nodeIndex + 1);
    }
    float GetSegmentTension(int32_t segmentIndex) { return this->node(segmentIndex).tension; }
    // Clamped to [0, 1]; the segment is rebuilt.
    void SetSegmentTension(int32_t segmentIndex, float tension) {
        this->node(segmentIndex).tension = !(tension > 0.f) ? 0.f : (tension > 1.f ? 1.f : tension);
        UpdateSegment(segmentIndex);
    }

    // Inserts a point at `nodeIndex` (0 to nodeCount); it takes the previous node's tension.
    void InsertNode(int32_t nodeIndex, const engine::Vector3& point, Space space = Space::World) {
        const int32_t n = this->nodeCount();
        float tension = 0.5f;
        if (n > 0) {
            if (this->circular()) {
                tension = this->circularNode(nodeIndex - 1).tension;
            } else {
                tension = this->node(nodeIndex > 0 ? std::min(nodeIndex - 1, n - 1) : 0).tension;
            }
        }
        T& created = this->InsertNodeInternal(nodeIndex);
        created.position = space == Space::Self ? point : this->InverseTransformPoint(point);
        created.tension = tension;
        UpdateSegments(nodeIndex - 2, nodeIndex + 1);
    }
    // Inserts a point placed automatically: mid-segment inside (or on a circular
    // path), continuing the end direction before the first or after the last point.
    void InsertNode(int32_t nodeIndex) override;
    bool RemoveNode(int32_t nodeIndex) override {
        if (this->nodeCount() <= 2) return false;
        this->RemoveNodeInternal(nodeIndex);
        UpdateSegments(nodeIndex - 2, nodeIndex);
        return true;
    }
    void Reset() override {
        Path<T>::Reset();
        this->InsertNodeInternal(0).position = engine::Vector3(0.f, 0.f, 0.f);
        this->InsertNodeInternal(1).position = engine::Vector3(0.f, 0.f, 10.f);
        UpdateSegment(0);
    }

    // Replaces the nodes by `count` points of `nodes` from `startIndex` (count 0
    // or less: the rest of the list), each with tension 0.5, sets `circular` and
    // rebuilds every segment. False, and no change, when startIndex < 0, fewer
    // than two points are asked for, or the list is too short.
    bool SetNodes(const std::vector<engine::Vector3>& nodes, bool circular, int32_t startIndex = 0,
                  int32_t count = 0, Space space = Space::World);

protected:
    void SetCircular(bool circular) override {
        const int32_t n = this->nodeCount();
        if (circular) {
            UpdateSegment(0);
            UpdateSegment(n - 1);
            UpdateSegment(n - 2);
        } else {
            UpdateSegment(n - 2);
            UpdateSegment(0);
        }
    }

    // Rebuilds segment i (wrapped on a circular path, skipped when it does not exist).
    void UpdateSegment(int32_t i) {
        const int32_t n = this->nodeCount();
        if (n < 2) return;
        if (this->circular()) {
            i = this->circularIndex(i);
        } else if (i < 0 || i >= n - 1) {
            return;
        }
        auto point = [&](int32_t k) -> const engine::Vector3& {
            if (this->circular()) return this->circularNode(k).position;
            return this->node(std::clamp(k, 0, n - 1)).position;
        };
        this->SetLocalCardinalSegment(i, point(i - 1), point(i), point(i + 1), point(i + 2),
                                      this->node(i).tension);
    }
    void UpdateSegments(int32_t first, int32_t last) {
        for (int32_t i = first; i <= last; ++i)
            UpdateSegment(i);
    }
};

template <class T>
void CardinalPath<T>::InsertNode(int32_t nodeIndex) {
    using engine::Vector3;
    const int32_t n = this->nodeCount();
    if (n < 2) throw lang::InvalidOperationException("A path needs two nodes to place a new one.");
    Vector3 point;
    if (!this->circular() && nodeIndex <= 0) {
        point = 2.f * this->node(0).position - this->node(1).position;
        nodeIndex = 0;
    } else if (!this->circular() && nodeIndex >= n) {
        point = 2.f * this->node(n - 1).position - this->node(n - 2).position;
        nodeIndex = n;
    } else {
        nodeIndex = std::clamp(nodeIndex, 0, n);
        point =
            this->GetPoint(typename Path<>::Location(this->circularIndex(nodeIndex - 1), 0.5f), Space::Self);
    }
    InsertNode(nodeIndex, point, Space::Self);
}

template <class T>
bool CardinalPath<T>::SetNodes(const std::vector<engine::Vector3>& nodes, bool circular, int32_t startIndex,
                               int32_t count, Space space) {
    const auto size = static_cast<int64_t>(nodes.size());
    if (count <= 0) count = static_cast<int32_t>(std::max<int64_t>(0, size - startIndex));
    if (startIndex < 0 || count <= 1 || size < static_cast<int64_t>(startIndex) + count) return false;
    while (this->nodeCount() > count)
        this->RemoveNodeInternal(this->nodeCount() - 1);
    while (this->nodeCount() < count)
        this->InsertNodeInternal(this->nodeCount());
    for (int32_t i = 0; i < count; ++i) {
        const engine::Vector3& p = nodes[static_cast<std::size_t>(startIndex + i)];
        T& node = this->node(i);
        node.position = space == Space::Self ? p : this->InverseTransformPoint(p);
        node.tension = 0.5f;
    }
    this->_circular = circular;
    UpdateSegments(0, this->segmentCount() - 1);
    return true;
}

}  // namespace EngineExtensions
