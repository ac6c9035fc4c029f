// RectTransform layout: rects, positions and corners under fixed and stretched anchors.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x(), x);
    EXPECT_FLOAT_EQ(r.y(), y);
    EXPECT_FLOAT_EQ(r.width(), w);
    EXPECT_FLOAT_EQ(r.height(), h);
}

void ExpectCorners(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& expected) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4F) << "corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-4F) << "corner " << i;
    }
}

class SizeListener : public engine::MonoBehaviour {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

class RectTransformTest : public EngineTest {
protected:
    // A 200 x 100 panel centred on the origin (a root: its rect is its size delta).
    void SetUp() override {
        EngineTest::SetUp();
        panel = Make("panel", nullptr);
        panel->SetSizeDelta({200, 100});
    }
    static RectTransform* Make(const char* name, RectTransform* parent) {
        auto* t = static_cast<RectTransform*>(GameObject::Create(name, true)->transform());
        if (parent) t->SetParent(parent, false);
        return t;
    }
    RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, FixedAnchorsKeepSizeAndSitAtTheAnchor) {
    RectTransform* box = Make("box", panel);
    box->SetSizeDelta({20, 10});
    box->SetAnchoredPosition({5, 5});
    ExpectRect(panel->rect(), -100, -50, 200, 100);
    ExpectRect(box->rect(), -10, -5, 20, 10);
    EXPECT_EQ(box->localPosition(), Vector3(5, 5, 0));
    std::array<Vector3, 4> corners;
    box->GetWorldCorners(corners);
    ExpectCorners(corners, {Vector2(-5, 0), Vector2(-5, 10), Vector2(15, 10), Vector2(15, 0)});

    // Top-left anchoring follows the parent's corner when the parent grows.
    RectTransform* badge = Make("badge", panel);
    badge->SetAnchorMin({0, 1});
    badge->SetAnchorMax({0, 1});
    badge->SetPivot({0, 1});
    badge->SetSizeDelta({50, 20});
    badge->SetAnchoredPosition({10, -10});
    EXPECT_EQ(badge->localPosition(), Vector3(-90, 40, 0));
    panel->SetSizeDelta({400, 200});
    EXPECT_EQ(badge->localPosition(), Vector3(-190, 90, 0));
    EXPECT_EQ(box->localPosition(), Vector3(5, 5, 0));
    ExpectRect(box->rect(), -10, -5, 20, 10);
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentSize) {
    RectTransform* fill = Make("fill", panel);
    auto* listener = fill->gameObject()->AddComponent<SizeListener>();
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({-20, -10});
    ExpectRect(fill->rect(), -90, -45, 180, 90);
    EXPECT_EQ(fill->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(fill->offsetMin(), Vector2(10, 5));
    EXPECT_EQ(fill->offsetMax(), Vector2(-10, -5));
    std::array<Vector3, 4> corners;
    fill->GetLocalCorners(corners);
    ExpectCorners(corners, {Vector2(-90, -45), Vector2(-90, 45), Vector2(90, 45), Vector2(90, -45)});

    const int before = listener->changes;
    panel->SetSizeDelta({400, 200});
    ExpectRect(fill->rect(), -190, -95, 380, 190);
    EXPECT_EQ(listener->changes, before + 1);

    fill->SetOffsetMin({20, 10});
    fill->SetOffsetMax({-40, -30});
    EXPECT_EQ(fill->sizeDelta(), Vector2(-60, -40));
    EXPECT_EQ(fill->anchoredPosition(), Vector2(-10, -10));
    fill->GetWorldCorners(corners);
    ExpectCorners(corners, {Vector2(-180, -90), Vector2(-180, 70), Vector2(160, 70), Vector2(160, -90)});

    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(fill->rect().width(), 100);
}

TEST_F(RectTransformTest, InsetFromParentEdges) {
    RectTransform* bar = Make("bar", panel);
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 30);
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 20);
    std::array<Vector3, 4> corners;
    bar->GetWorldCorners(corners);
    // x from -100 + 10, width 30; top at 50 - 5, height 20.
    ExpectCorners(corners, {Vector2(-90, 25), Vector2(-90, 45), Vector2(-60, 45), Vector2(-60, 25)});
    EXPECT_EQ(bar->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(bar->anchorMax(), Vector2(0, 1));
}

TEST_F(RectTransformTest, WorldCornersOfARotatedRect) {
    RectTransform* box = Make("box", panel);
    box->SetSizeDelta({20, 10});
    panel->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    panel->SetLocalPosition({100, 0, 0});
    std::array<Vector3, 4> corners;
    box->GetWorldCorners(corners);
    ExpectCorners(corners, {Vector2(105, -10), Vector2(95, -10), Vector2(95, 10), Vector2(105, 10)});
}

TEST_F(RectTransformTest, PositionWritesUpdateTheAnchoredPosition) {
    RectTransform* box = Make("box", panel);
    box->SetAnchorMin({1, 1});
    box->SetAnchorMax({1, 1});
    box->SetPosition({90, 40, 0});
    EXPECT_EQ(box->anchoredPosition(), Vector2(-10, -10));
    box->SetParent(nullptr, true);  // world position kept; no parent rect now
    EXPECT_EQ(box->anchoredPosition(), Vector2(90, 40));
}

// The inline write a pass over many rects uses leaves what SetLocalPosition leaves: the
// anchored position in the parent's current rectangle (also right after the layout
// changed, when the cached reference is stale), the marks (a write after a world read
// moves the stamp, a write after a write does not) and the world position read after.
TEST_F(RectTransformTest, TheInlinePositionWriteLeavesWhatSetLocalPositionLeaves) {
    RectTransform* plain = Make("plain", panel);
    RectTransform* inlined = Make("inlined", panel);
    for (RectTransform* t : {plain, inlined}) {
        t->SetAnchorMin({1, 1});
        t->SetAnchorMax({1, 1});
    }
    struct Step {
        const char* what;
        Vector2 panelSize;  // resized before the write (a layout change) when it differs
        bool readFirst;     // the world position read before the write
        Vector3 to;
    };
    const Step steps[] = {
        {"first write", {200, 100}, true, {90, 40, 3}},
        {"write after a write", {200, 100}, false, {70, 20, 3}},
        {"write after the parent was resized", {300, 160}, false, {-15, 5, 0}},
        {"write after a read, resized again", {120, 80}, true, {10, -30, 1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (!(panel->sizeDelta() == step.panelSize)) panel->SetSizeDelta(step.panelSize);
        if (step.readFirst) {
            (void)plain->position();
            (void)inlined->position();
        }
        const uint64_t plainStamp = plain->worldStamp(), inlinedStamp = inlined->worldStamp();
        plain->SetLocalPosition(step.to);
        inlined->SetLocalPositionOfRect(step.to);
        EXPECT_TRUE(inlined->localPosition().Equals(plain->localPosition()));
        EXPECT_TRUE(inlined->anchoredPosition().Equals(plain->anchoredPosition()));
        EXPECT_EQ(inlined->worldStamp() != inlinedStamp, plain->worldStamp() != plainStamp);
        EXPECT_TRUE(inlined->position().Equals(plain->position()));
    }
    // The anchored position is the write less the anchor in the last panel (120 x 80).
    EXPECT_EQ(inlined->anchoredPosition(), Vector2(10 - 60, -30 - 40));
}

TEST_F(RectTransformTest, AddingARectTransformReplacesTheTransform) {
    GameObject* go = GameObject::Create("plain");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(go->transform());
    go->transform()->SetLocalPosition({3, 4, 5});
    engine::Ref<engine::Transform> old = go->transform();

    RectTransform* rect = go->AddComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(go->transform(), rect);
    EXPECT_EQ(go->GetComponentAtIndex(0), rect);
    EXPECT_FALSE(old);
    EXPECT_EQ(child->transform()->parent(), rect);
    EXPECT_EQ(rect->localPosition(), Vector3(3, 4, 5));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(3, 4));
    EXPECT_EQ(go->GetComponent<RectTransform>(), rect);
}

}  // namespace

// A copy made under a parent keeps its layout values and is laid out in the parent's
// rectangle, children included: a stretched root (no size on its own) fills the parent and
// a corner badge sits at the parent's corner, whether the local or the world values stay.
TEST_F(RectTransformTest, ACopyUnderAParentIsLaidOutInTheParentsRectangle) {
    RectTransform* root = Make("page", nullptr);
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetSizeDelta({0, 0});
    RectTransform* badge = Make("badge", root);
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetSizeDelta({20, 10});
    badge->SetAnchoredPosition({-10, -5});
    root->gameObject()->SetActive(false);  // a template

    for (const bool worldStays : {false, true}) {
        SCOPED_TRACE(worldStays);
        auto* copy = static_cast<RectTransform*>(
            engine::Object::Instantiate(root->gameObject(), panel, worldStays)->transform());
        ExpectRect(copy->rect(), -100, -50, 200, 100);
        auto* copiedBadge = static_cast<RectTransform*>(copy->GetChild(0));
        EXPECT_EQ(copiedBadge->anchoredPosition(), Vector2(-10, -5));
        EXPECT_EQ(copiedBadge->localPosition(), Vector3(90, 45, 0));
        EXPECT_EQ(badge->localPosition(), Vector3(-10, -5, 0));  // the template is left alone
    }
}

namespace {

// The layout worked out from the values alone (no cache): the rect and the anchor reference.
struct FreshLayout {
    Rect rect;
    Vector2 reference;
};
FreshLayout Fresh(const RectTransform* t) {
    Rect parentRect;
    if (t->parent() && t->parent()->isRectTransform())
        parentRect = Fresh(static_cast<const RectTransform*>(t->parent())).rect;
    const Vector2 parentSize = parentRect.size();
    const Vector2 size = Vector2::Scale(parentSize, t->anchorMax() - t->anchorMin()) + t->sizeDelta();
    const Vector2 low = parentRect.min() + Vector2::Scale(parentSize, t->anchorMin());
    const Vector2 high = parentRect.min() + Vector2::Scale(parentSize, t->anchorMax());
    return {Rect(-t->pivot().x * size.x, -t->pivot().y * size.y, size.x, size.y),
            low + Vector2::Scale(high - low, t->pivot())};
}

void ExpectNear2(const Vector2& actual, const Vector2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4F) << what;
}

}  // namespace

// rect() and the anchor reference are cached between layout changes. Each way the parent's
// rectangle or the parent itself can change must refresh them: a bar read and written first
// (so its cache is warm) then reads and writes what the values alone give.
TEST_F(RectTransformTest, CachedLayoutFollowsEveryChangeOfTheParentRectangle) {
    struct Case {
        const char* name;
        void (*change)(RectTransform* panel, RectTransform* container, RectTransform*& bar);
    };
    const Case cases[] = {
        {"panel resized",
         [](RectTransform* p, RectTransform*, RectTransform*&) {
             p->SetSizeDelta({400, 60});
         }},
        {"panel pivot",
         [](RectTransform* p, RectTransform*, RectTransform*&) {
             p->SetPivot({0, 1});
         }},
        {"container anchors",
         [](RectTransform*, RectTransform* c, RectTransform*&) {
             c->SetAnchorMax({0.5F, 1});
         }},
        {"container offsets",
         [](RectTransform*, RectTransform* c, RectTransform*&) {
             c->SetOffsetMin({10, 20});
         }},
        {"container inset",
         [](RectTransform*, RectTransform* c, RectTransform*&) {
             c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 30);
         }},
        {"container sized",
         [](RectTransform*, RectTransform* c, RectTransform*&) {
             c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
         }},
        {"bar moved to another parent",
         [](RectTransform*, RectTransform*, RectTransform*& b) {
             auto* other = static_cast<RectTransform*>(GameObject::Create("other", true)->transform());
             other->SetSizeDelta({60, 30});
             b->SetParent(other, false);
         }},
        {"bar's plain parent made a rect",
         [](RectTransform*, RectTransform* c, RectTransform*& b) {
             GameObject* holder = GameObject::Create("holder");
             holder->transform()->SetParent(c, false);
             b->SetParent(holder->transform(), false);
             (void)b->rect();  // cached under a plain parent: no rect
             holder->AddComponent<RectTransform>()->SetSizeDelta({70, 40});
         }},
        {"container copied under another panel",
         [](RectTransform*, RectTransform* c, RectTransform*& b) {
             auto* other = static_cast<RectTransform*>(GameObject::Create("other", true)->transform());
             other->SetSizeDelta({30, 300});
             GameObject* copy = engine::Object::Instantiate(c->gameObject(), other, false);
             b = static_cast<RectTransform*>(copy->transform()->GetChild(0));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RectTransform* root = Make("root", nullptr);
        root->SetSizeDelta({200, 100});
        RectTransform* container = Make("container", root);
        container->SetAnchorMin({0, 0});
        container->SetAnchorMax({1, 1});
        container->SetSizeDelta({0, 0});
        RectTransform* bar = Make("bar", container);
        bar->SetAnchorMin({1, 1});
        bar->SetAnchorMax({1, 1});
        bar->SetSizeDelta({20, 10});
        bar->SetLocalPosition({90, 40, 0});
        ExpectNear2(bar->anchoredPosition(), Vector2(-10, -10), "before");
        (void)container->rect();

        test.change(root, container, bar);

        const FreshLayout fresh = Fresh(bar);
        EXPECT_EQ(bar->rect(), fresh.rect);
        bar->SetLocalPosition({90, 40, 0});
        ExpectNear2(bar->anchoredPosition(), Vector2(90, 40) - fresh.reference, "after a position write");
        bar->SetAnchoredPosition({3, 4});
        ExpectNear2(Vector2(bar->localPosition().x, bar->localPosition().y), fresh.reference + Vector2(3, 4),
                    "after an anchored write");
        if (bar->parent()->isRectTransform()) {
            const auto* parent = static_cast<const RectTransform*>(bar->parent());
            EXPECT_EQ(parent->rect(), Fresh(parent).rect);
        }
    }
}
