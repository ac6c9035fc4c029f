#pragma once
// Queries and bottom-up construction of the runtime's axis-aligned bounding-box trees.
// Overlap is strict: rectangles that only touch along an edge do not overlap.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"
#include "framework/foundation/geometry/RectUtil.h"
#include "framework/runtime/AABBTreeNode.h"
#include "lang/Exceptions.h"

class AABBTreeNodeEx {
public:
    AABBTreeNodeEx() = delete;

    template <class T>
    using NodePtr = typename AABBTreeNode<T>::NodePtr;

    // Strict overlap of two rectangles (touching edges do not count).
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    }

    // Appends every leaf below `root` whose rectangle overlaps `aabb`, left before right.
    template <class T>
    static void Overlaps(const NodePtr<T>& root, const engine::Rect& aabb, std::vector<NodePtr<T>>& outList) {
        if (!root || !Overlap(root->AABB(), aabb)) return;
        if (root->Left() || root->Right()) {
            Overlaps<T>(root->Left(), aabb, outList);
            Overlaps<T>(root->Right(), aabb, outList);
            return;
        }
        outList.push_back(root);
    }
    template <class T>
    static std::vector<NodePtr<T>> Overlaps(const NodePtr<T>& root, const engine::Rect& aabb) {
        std::vector<NodePtr<T>> out;
        Overlaps<T>(root, aabb, out);
        return out;
    }

    // Sorts by the centre of each rectangle along `axis`, ascending (equal keys in no
    // guaranteed order). Empty entries go last.
    template <class T>
    static void SortNodeArray(std::vector<NodePtr<T>>& array, engine::RectTransform::Axis axis) {
        const bool horizontal = axis == engine::RectTransform::Axis::Horizontal;
        auto key = [horizontal](const NodePtr<T>& n) {
            const engine::Rect& r = n->AABB();
            return horizontal ? r.x() + r.width() * 0.5f : r.y() + r.height() * 0.5f;
        };
        std::sort(array.begin(), array.end(), [&](const NodePtr<T>& a, const NodePtr<T>& b) {
            if (!a || !b) return static_cast<bool>(a) && !b;
            return key(a) < key(b);
        });
    }

    // Pairs the nodes in order (0 with 1, 2 with 3, ...) into parents holding the union of
    // their rectangles and an empty value, an odd last node wrapped alone as a left child,
    // writing each pass to the front of the array, until one node is left (at most 999
    // passes). Returns the root (the array's first element), or null for an empty array.
    // The array must hold no empty entries (lang::ArgumentNullException "array").
    template <class T>
    static NodePtr<T> SortedNodeArrayToTree(std::vector<NodePtr<T>>& array) {
        if (array.empty()) return nullptr;
        for (const auto& n : array) {
            if (!n) throw lang::ArgumentNullException("array");
        }
        std::size_t count = array.size();
        for (int pass = 0; count > 1 && pass < 999; ++pass) {
            std::size_t written = 0;
            for (std::size_t i = 0; i < count; i += 2) {
                if (i + 1 < count) {
                    const engine::Rect box =
                        Korvo::Engine::RectUtil::AddRect(array[i]->AABB(), array[i + 1]->AABB());
                    array[written++] =
                        std::make_shared<const AABBTreeNode<T>>(box, T(), array[i], array[i + 1]);
                } else {
                    array[written++] =
                        std::make_shared<const AABBTreeNode<T>>(array[i]->AABB(), T(), array[i], nullptr);
                }
            }
            count = written;
        }
        return array.front();
    }
};
