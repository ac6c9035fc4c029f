/*
 * Builds small AABBTreeNode trees by hand, children first, and checks that stored parts read back
 * the same through the concrete type and through the read-only interface. Nodes share ownership of
 * their children, while the interface hands out plain pointers.
 */
#include "framework/runtime/AABBTreeNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Collects the leaf values of a tree that it only knows through the read-only interface.
void Leaves(const IReadOnlyAABBTreeNode<int>* node, std::vector<int>& out) {
    // A node may have just one child, so the missing side arrives here as null and ends the
    // recursion.
    if (!node) return;
    if (node->IsLeaf()) {
        out.push_back(node->Value());
        return;
    }
    Leaves(node->LeftNode(), out);
    Leaves(node->RightNode(), out);
}

}  // namespace

TEST(AABBTreeNode, StoresItsParts) {
    auto leaf = std::make_shared<const AABBTreeNode<int>>(engine::Rect(0, 0, 1, 1), 7);
    // One child is enough to make this an inner node, which is why IsLeaf is false below.
    AABBTreeNode<int> root(engine::Rect(0, 0, 4, 2), 0, leaf, nullptr);
    EXPECT_TRUE(leaf->IsLeaf());
    EXPECT_FALSE(root.IsLeaf());
    EXPECT_EQ(root.Left()->Value(), 7);
    EXPECT_EQ(root.Right(), nullptr);
    EXPECT_EQ(root.AABB(), root.Rect());
    EXPECT_EQ(root.Rect().width(), 4.f);
}

TEST(AABBTreeNode, ReadsTheSameThroughTheReadOnlyInterface) {
    using Node = AABBTreeNode<int>;
    auto a = std::make_shared<const Node>(engine::Rect(0, 0, 1, 1), 1);
    auto b = std::make_shared<const Node>(engine::Rect(2, 0, 1, 1), 2);
    auto c = std::make_shared<const Node>(engine::Rect(0, 3, 1, 1), 3);
    // The box spans x from 0 to 3, covering a at 0 to 1 and b at 2 to 3. The root extends it to
    // height 4 to take in c.
    auto ab = std::make_shared<const Node>(engine::Rect(0, 0, 3, 1), 0, a, b);
    const Node root(engine::Rect(0, 0, 3, 4), 0, ab, c);

    const IReadOnlyAABBTreeNode<int>& view = root;
    EXPECT_EQ(view.Rect(), root.AABB());
    EXPECT_EQ(view.LeftNode(), ab.get());
    EXPECT_EQ(view.RightNode()->Value(), 3);
    EXPECT_TRUE(view.RightNode()->IsLeaf());
    std::vector<int> leaves;
    Leaves(&view, leaves);
    // Left is visited before right, so ab gives 1 and 2 before c gives 3. The 0 stored in the
    // inner nodes is not collected.
    EXPECT_EQ(leaves, (std::vector<int>{1, 2, 3}));
}
