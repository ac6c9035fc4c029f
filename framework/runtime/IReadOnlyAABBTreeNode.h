#pragma once
// IReadOnlyAABBTreeNode<T>: what a reader of an axis-aligned bounding-box tree may
// see of a node, whatever the node's own type: its box, its value and its children.

#include "engine/math/Rect.h"

template <class T>
class IReadOnlyAABBTreeNode {
public:
    virtual ~IReadOnlyAABBTreeNode() = default;

    virtual const engine::Rect& AABB() const = 0;
    const engine::Rect& Rect() const { return AABB(); }
    virtual const T& Value() const = 0;
    // The children; null when absent. A child lives as long as the node that holds it.
    virtual const IReadOnlyAABBTreeNode* LeftNode() const = 0;
    virtual const IReadOnlyAABBTreeNode* RightNode() const = 0;
    bool IsLeaf() const { return !LeftNode() && !RightNode(); }
};
