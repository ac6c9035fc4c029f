#pragma once
// AABBTreeNode<T>: one node of an axis-aligned bounding-box tree: a box, a
// value and up to two children. Immutable once built; a node without children
// is a leaf. Readers that need not know the node type see it through
// IReadOnlyAABBTreeNode<T>; code that knows it calls the class directly (it is
// final, so those calls bind statically).

#include <memory>
#include <utility>

#include "engine/math/Rect.h"
#include "framework/runtime/IReadOnlyAABBTreeNode.h"

template <class T>
class AABBTreeNode final : public IReadOnlyAABBTreeNode<T> {
public:
    using NodePtr = std::shared_ptr<const AABBTreeNode<T>>;

    AABBTreeNode(const engine::Rect& aabb, T value, NodePtr left = nullptr, NodePtr right = nullptr)
        : aabb_(aabb), value_(std::move(value)), left_(std::move(left)), right_(std::move(right)) {}

    const engine::Rect& AABB() const override { return aabb_; }
    const engine::Rect& Rect() const { return aabb_; }
    const T& Value() const override { return value_; }
    // The children; null when absent.
    const NodePtr& Left() const { return left_; }
    const NodePtr& Right() const { return right_; }
    bool IsLeaf() const { return !left_ && !right_; }

    const IReadOnlyAABBTreeNode<T>* LeftNode() const override { return left_.get(); }
    const IReadOnlyAABBTreeNode<T>* RightNode() const override { return right_.get(); }

private:
    engine::Rect aabb_;
    T value_;
    NodePtr left_;
    NodePtr right_;
};
