#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "framework/foundation/geometry/AABBTreeNodeEx.h"
#include "framework/foundation/geometry/RectTransformUtil.h"
#include "framework/foundation/geometry/RectUtil.h"
#include "framework/foundation/geometry/ScrollRectUitl.h"
#include "tests/support/EngineTest.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Korvo::Engine::RectTransformUtil;
using Korvo::Engine::RectUtil;
using Korvo::Engine::ScrollRectUitl;

namespace {

class SceneGeometryTest : public EngineTest {
protected:
    // A 100 x 50 rectangle centred at (10, 20).
    RectTransform* MakeRect() {
        auto* go = engine::GameObject::Create("rect", true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta({100, 50});
        rt->SetPosition({10, 20, 0});
        return rt;
    }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x(), x, 1e-3f);
    EXPECT_NEAR(r.y(), y, 1e-3f);
    EXPECT_NEAR(r.width(), w, 1e-3f);
    EXPECT_NEAR(r.height(), h, 1e-3f);
}

struct FakeScroll {
    RectTransform* content_;
    RectTransform* viewport_;
    RectTransform* content() const { return content_; }
    RectTransform* viewport() const { return viewport_; }
};

using Node = AABBTreeNode<int>;
using NodePtr = Node::NodePtr;

NodePtr Leaf(float x, float y, float w, float h, int value) {
    return std::make_shared<const Node>(Rect(x, y, w, h), value);
}

}  // namespace

TEST_F(SceneGeometryTest, WorldRectanglesWithAndWithoutRotation) {
    RectTransform* rt = MakeRect();
    ExpectRect(RectTransformUtil::GetWorldRect(*rt), -40, -5, 100, 50);
    EXPECT_TRUE(RectTransformUtil::ContainWorldPoint(*rt, {-40, -5}));  // minimum edges in
    EXPECT_FALSE(RectTransformUtil::ContainWorldPoint(*rt, {60, 0}));   // right edge out
    EXPECT_FALSE(RectTransformUtil::ContainWorldPoint(*rt, {0, 45}));   // top edge out

    rt->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    ExpectRect(RectTransformUtil::GetWorldRect(*rt), -15, -30, 50, 100);  // the corners' bounding box

    RectTransformUtil::SetSizeX(*rt, 7);
    RectTransformUtil::SetSizeY(*rt, 9);
    EXPECT_EQ(rt->sizeDelta(), Vector2(7, 9));
}

TEST_F(SceneGeometryTest, ScrollOffsetWithoutRoomToScrollIsZero) {
    RectTransform* content = MakeRect();
    RectTransform* viewport = MakeRect();
    viewport->SetSizeDelta({100, 80});
    FakeScroll scroll{content, viewport};
    EXPECT_EQ(ScrollRectUitl::GetMaxY(scroll), 0.0f);
    EXPECT_EQ(ScrollRectUitl::SetOffsetY(scroll, 30), 0.0f);  // no division by zero
    content->SetSizeDelta({100, 280});
    EXPECT_EQ(ScrollRectUitl::GetMaxY(scroll), 200.0f);
    EXPECT_EQ(ScrollRectUitl::SetOffsetY(scroll, 240), 0.5f);
    EXPECT_EQ(ScrollRectUitl::GetMaxY(FakeScroll{nullptr, viewport}), 0.0f);
}

TEST_F(SceneGeometryTest, ScreenAndWorldRectanglesThroughTheCamera) {
    EXPECT_EQ(RectUtil::ScreenToWorldRect(Rect(0, 0, 10, 10)), Rect());  // no camera at all
    auto* go = engine::GameObject::Create("cam");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetPixelSize(400, 800);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    ExpectRect(RectUtil::ScreenToWorldRect(Rect(0, 0, 400, 800)), -2, -4, 4, 8);
    ExpectRect(RectUtil::WorldToScreenRect(Rect(-2, -4, 4, 8), camera), 0, 0, 400, 800);
    ExpectRect(RectUtil::ScreenToCanvasRect(Rect(10, 20, 30, 40), 2.0f), 5, 10, 15, 20);
}

TEST(AABBTreeNodeExTest, BuildAndOverlapWithTouchingEdges) {
    std::vector<NodePtr> nodes{Leaf(4, 0, 1, 1, 3), Leaf(0, 0, 1, 1, 1), Leaf(1, 0, 1, 1, 2)};
    AABBTreeNodeEx::SortNodeArray<int>(nodes, RectTransform::Axis::Horizontal);
    EXPECT_EQ(nodes[0]->Value(), 1);
    EXPECT_EQ(nodes[2]->Value(), 3);

    const NodePtr root = AABBTreeNodeEx::SortedNodeArrayToTree<int>(nodes);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->AABB(), Rect(0, 0, 5, 1));
    EXPECT_EQ(root->Left()->Left()->Value(), 1);
    EXPECT_EQ(root->Left()->Right()->Value(), 2);
    EXPECT_EQ(root->Right()->Left()->Value(), 3);  // the odd node, wrapped alone
    EXPECT_EQ(root->Right()->Right(), nullptr);

    // The query touches the first leaf's right edge only: it overlaps just the second.
    auto hits = AABBTreeNodeEx::Overlaps<int>(root, Rect(1, 0.25f, 0.5f, 0.5f));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->Value(), 2);
    EXPECT_TRUE(AABBTreeNodeEx::Overlaps<int>(root, Rect(2, 0, 2, 1)).empty());  // between the leaves
    EXPECT_EQ(AABBTreeNodeEx::Overlaps<int>(root, Rect(-1, -1, 10, 3)).size(), 3u);

    std::vector<NodePtr> none;
    EXPECT_EQ(AABBTreeNodeEx::SortedNodeArrayToTree<int>(none), nullptr);
    std::vector<NodePtr> withHole{Leaf(0, 0, 1, 1, 1), nullptr};
    EXPECT_THROW(AABBTreeNodeEx::SortedNodeArrayToTree<int>(withHole), lang::ArgumentNullException);
}
