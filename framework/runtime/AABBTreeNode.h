#pragma once
// AABBTreeNode<T>: one node of an axis-aligned bounding-box tree: a box, a
// value and up to two children. Immutable once built; a node without children
// is a leaf.

#include <memory>
#include <utility>

#include "engine/math/Rect.h"

template <class T>
class AABBTreeNode {
public:
    using NodePtr = std::shared_ptr<const AABBTreeNode<T>>;

    AABBTreeNode(const engine::Rect& aabb, T value, NodePtr left = nullptr, NodePtr right = nullptr)
        : aabb_(aabb), value_(std::move(value)), left_(std::move(left)), right_(std::move(right)) {}

    const engine::Rect& AABB() const { return aabb_; }
    const engine::Rect& Rect() const { return aabb_; }
    const T& Value() const { return value_; }
    // The children; null when absent.
    const NodePtr& Left() const { return left_; }
    const NodePtr& Right() const { return right_; }
    bool IsLeaf() const { return !left_ && !right_; }

private:
    engine::Rect aabb_;
    T value_;
    NodePtr left_;
    NodePtr right_;
};
