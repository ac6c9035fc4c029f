#pragma once
// Bézier paths: each node has a position and two tangents (toward the next and
// the previous segment); segment i runs from node i's position through its
// forward control point and the next node's back control point to the next
// node's position. A joined (not broken) node keeps its two tangents opposite,
// each keeping its own length. Edits rebuild only the segments they touch.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "extensions/Path.h"

namespace EngineExtensions {

class BezierNode : public Path<>::Node, public ICopyable<BezierNode> {
public:
    engine::Vector3 position;

    BezierNode() = default;
    BezierNode(const BezierNode&) = default;
    BezierNode& operator=(const BezierNode&) = default;
    virtual ~BezierNode() = default;

    // From the node toward the next segment. Setting it on a joined node turns
    // the back tangent opposite (keeping the back tangent's length).
    const engine::Vector3& forwardTangent() const { return _forwardTangent; }
    void SetForwardTangent(const engine::Vector3& value);
    // From the node toward the previous segment; the same rule the other way.
    const engine::Vector3& backTangent() const { return _backTangent; }
    void SetBackTangent(const engine::Vector3& value);
    engine::Vector3 forwardControlPoint() const { return position + _forwardTangent; }
    void SetForwardControlPoint(const engine::Vector3& value) { SetForwardTangent(value - position); }
    engine::Vector3 backControlPoint() const { return position + _backTangent; }
    void SetBackControlPoint(const engine::Vector3& value) { SetBackTangent(value - position); }
    // Joining a broken node turns both tangents to one line, the longer one's
    // direction weighing more.
    bool broken() const { return _broken; }
    void SetBroken(bool value);
    // Sets both tangents and the flag as they are (no joining rule).
    void SetRaw(const engine::Vector3& forwardTangent, const engine::Vector3& backTangent, bool broken) {
        _forwardTangent = forwardTangent;
        _backTangent = backTangent;
        _broken = broken;
    }

    using Path<>::Node::Copy;
    void Copy(const BezierNode& target) override {
        Path<>::Node::Copy(target);
        position = target.position;
        _forwardTangent = target._forwardTangent;
        _backTangent = target._backTangent;
        _broken = target._broken;
    }

protected:
    // Hooks for derived nodes, called after a tangent changed.
    virtual void OnForwardTangentChanged() {}
    virtual void OnBackTangentChanged() {}

private:
    engine::Vector3 _forwardTangent{0.f, 0.f, 1.f};
    engine::Vector3 _backTangent{0.f, 0.f, -1.f};
    bool _broken = true;
};

// BezierPath<> is the path of plain Bézier nodes.
template <class T = BezierNode>
class BezierPath : public Path<T> {
public:
    using Space = engine::Space;

    BezierPath() { BezierPath::Reset(); }
    BezierPath(const BezierPath&) = default;

    engine::Vector3 GetNodePosition(int32_t nodeIndex, Space space = Space::World) {
        const engine::Vector3& p = this->node(nodeIndex).position;
        return space == Space::Self ? p : this->TransformPoint(p);
    }
    void SetNodePosition(int32_t nodeIndex, const engine::Vector3& position, Space space = Space::World) {
        this->node(nodeIndex).position =
            space == Space::Self ? position : this->InverseTransformPoint(position);
        UpdateOwn(nodeIndex);
        UpdatePrevious(nodeIndex);
    }
    engine::Vector3 GetNodeForwardTangent(int32_t nodeIndex, Space space = Space::World) {
        const engine::Vector3& v = this->node(nodeIndex).forwardTangent();
        return space == Space::Self ? v : this->TransformVector(v);
    }
    void SetNodeForwardTangent(int32_t nodeIndex, const engine::Vector3& tangent,
                               Space space = Space::World) {
        T& n = this->node(nodeIndex);
        n.SetForwardTangent(space == Space::Self ? tangent : this->InverseTransformVector(tangent));
        AfterForwardEdit(nodeIndex);
    }
    engine::Vector3 GetNodeBackTangent(int32_t nodeIndex, Space space = Space::World) {
        const engine::Vector3& v = this->node(nodeIndex).backTangent();
        return space == Space::Self ? v : this->TransformVector(v);
    }
    void SetNodeBackTangent(int32_t nodeIndex, const engine::Vector3& tangent, Space space = Space::World) {
        T& n = this->node(nodeIndex);
        n.SetBackTangent(space == Space::Self ? tangent : this->InverseTransformVector(tangent));
        AfterBackEdit(nodeIndex);
    }
    engine::Vector3 GetNodeForwardControlPoint(int32_t nodeIndex, Space space = Space::World) {
        const engine::Vector3 p = this->node(nodeIndex).forwardControlPoint();
        return space == Space::Self ? p : this->TransformPoint(p);
    }
    void SetNodeForwardControlPoint(int32_t nodeIndex, const engine::Vector3& point,
                                    Space space = Space::World) {
        this->node(nodeIndex).SetForwardControlPoint(
            space == Space::Self ? point : this->InverseTransformPoint(point));
        AfterForwardEdit(nodeIndex);
    }
    engine::Vector3 GetNodeBackControlPoint(int32_t nodeIndex, Space space = Space::World) {
        const engine::Vector3 p = this->node(nodeIndex).backControlPoint();
        return space == Space::Self ? p : this->TransformPoint(p);
    }
    void SetNodeBackControlPoint(int32_t nodeIndex, const engine::Vector3& point,
                                 Space space = Space::World) {
        this->node(nodeIndex).SetBackControlPoint(space == Space::Self ? point
                                                                       : this->InverseTransformPoint(point));
        AfterBackEdit(nodeIndex);
    }
    bool IsNodeBroken(int32_t nodeIndex) { return this->node(nodeIndex).broken(); }
    void SetNodeBroken(int32_t nodeIndex, bool broken) {
        this->node(nodeIndex).SetBroken(broken);
        if (!broken) {
            UpdateOwn(nodeIndex);
            UpdatePrevious(nodeIndex);
        }
    }

    // Inserts a node with explicit data at `nodeIndex` (0 to nodeCount).
    void InsertNode(int32_t nodeIndex, const engine::Vector3& position, const engine::Vector3& forwardTangent,
                    const engine::Vector3& backTangent, bool broken, Space space = Space::World) {
        T& n = this->InsertNodeInternal(nodeIndex);
        if (space == Space::Self) {
            n.position = position;
            n.SetRaw(forwardTangent, backTangent, broken);
        } else {
            n.position = this->InverseTransformPoint(position);
            n.SetRaw(this->InverseTransformVector(forwardTangent), this->InverseTransformVector(backTangent),
                     broken);
        }
        UpdateOwn(nodeIndex);
        UpdatePrevious(nodeIndex);
    }
    // Inserts a joined node placed automatically: before the first or after the
    // last node of an open path it continues the end tangent; elsewhere it sits
    // in the middle of the segment it splits.
    void InsertNode(int32_t nodeIndex) override;
    bool RemoveNode(int32_t nodeIndex) override {
        if (this->nodeCount() <= 2) return false;
        this->RemoveNodeInternal(nodeIndex);
        UpdatePrevious(nodeIndex);
        return true;
    }
    void Reset() override {
        Path<T>::Reset();
        T& a = this->InsertNodeInternal(0);
        a.position = engine::Vector3(0.f, 0.f, 0.f);
        a.SetRaw({0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}, false);
        T& b = this->InsertNodeInternal(1);
        b.position = engine::Vector3(0.f, 0.f, 10.f);
        b.SetRaw({0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}, false);
        UpdateSegment(0);
    }

protected:
    void SetCircular(bool circular) override {
        if (circular) UpdateSegment(this->nodeCount() - 1);
    }

    // Rebuilds segment i from nodes i and i + 1 (wrapped), when it exists.
    void UpdateSegment(int32_t i) {
        const int32_t n = this->nodeCount();
        if (n < 2) return;
        if (this->circular()) {
            i = this->circularIndex(i);
        } else if (i < 0 || i >= n - 1) {
            return;
        }
        T& a = this->circularNode(i);
        T& b = this->circularNode(i + 1);
        this->SetLocalBezierSegment(i, a.position, a.forwardControlPoint(), b.backControlPoint(), b.position);
    }

private:
    void UpdateOwn(int32_t k) { UpdateSegment(k); }
    void UpdatePrevious(int32_t k) {
        if (k > 0 || this->circular()) UpdateSegment(k - 1);
    }
    void AfterForwardEdit(int32_t k) {
        UpdateOwn(k);
        if (!this->node(k).broken()) UpdatePrevious(k);
    }
    void AfterBackEdit(int32_t k) {
        UpdatePrevious(k);
        if (!this->node(k).broken()) UpdateOwn(k);
    }
};

template <class T>
void BezierPath<T>::InsertNode(int32_t nodeIndex) {
    using engine::Vector3;
    const int32_t n = this->nodeCount();
    Vector3 position;
    Vector3 forward;
    Vector3 back;
    if (!this->circular() && nodeIndex <= 0 && n >= 2) {
        const T& first = this->node(0);
        const T& next = this->node(1);
        const Vector3 direction = first.backTangent().normalized();
        position = first.position + direction * Vector3::Distance(first.position, next.position);
        forward = -first.backTangent();
        back = first.backTangent();
        nodeIndex = 0;
    } else if (!this->circular() && nodeIndex >= n && n >= 2) {
        const T& last = this->node(n - 1);
        const T& before = this->node(n - 2);
        const Vector3 direction = last.forwardTangent().normalized();
        position = last.position + direction * Vector3::Distance(last.position, before.position);
        forward = last.forwardTangent();
        back = -last.forwardTangent();
        nodeIndex = n;
    } else {
        if (n < 2) throw lang::InvalidOperationException("A path needs two nodes to place a new one.");
        nodeIndex = std::clamp(nodeIndex, 0, n);
        const typename Path<>::Location middle(this->circularIndex(nodeIndex - 1), 0.5f);
        position = this->GetPoint(middle, engine::Space::Self);
        const Vector3 u = this->GetTangent(middle, engine::Space::Self);
        forward = u * this->circularNode(nodeIndex).backTangent().magnitude();
        back = -u * this->circularNode(nodeIndex - 1).forwardTangent().magnitude();
    }
    InsertNode(nodeIndex, position, forward, back, false, engine::Space::Self);
}

}  // namespace EngineExtensions
