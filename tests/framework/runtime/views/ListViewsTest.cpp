/*
 * Exercises three list helpers on real scene objects. GridVirtualLayout keeps items just for the
 * cells a scroll view shows and pools the rest, GridView fills a container with items over several
 * frames, and MultiScrollItem hands a drag to one of two scroll views. Items are copies of an
 * inactive-held template carrying a Cell, which records the entry written to it, so a test can
 * tell which entry an item shows. Since scrolling and coroutines advance with frames, tests act,
 * call Step, and then count or look up items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "framework/runtime/views/GridView.h"
#include "framework/runtime/views/GridVirtualLayout.h"
#include "framework/runtime/views/MultiScrollItem.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The virtual layout's init callback writes data alone; updates is counted by the GridView
// callback.
class Cell : public engine::MonoBehaviour {
public:
    std::string data;
    int updates = 0;
};

// The cast relies on the true passed to Create, which gives the object a RectTransform. A null
// parent leaves the object at the top of the scene.
RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create(name, true)->transform());
    if (parent != nullptr) rt->SetParent(parent, false);
    rt->SetSizeDelta(size);
    return rt;
}

// A template kept under an inactive holder: its copies are active.
Cell* MakeTemplate(Vector2 anchor) {
    RectTransform* holder = MakeRect("templates", nullptr, Vector2(0, 0));
    holder->gameObject()->SetActive(false);
    RectTransform* cell = MakeRect("cell", holder, Vector2(100, 100));
    // Equal minimum and maximum anchors make a point anchor, so the size delta of 100 x 100 is the
    // cell's real size whatever its parent measures.
    cell->SetAnchorMin(anchor);
    cell->SetAnchorMax(anchor);
    return cell->gameObject()->AddComponent<Cell>();
}

// Searches inactive objects too, so idle pool items are counted unless activeOnly is set. It looks
// at each cell's own active flag, not at its parents'.
int CountCells(engine::Transform* parent, bool activeOnly) {
    int n = 0;
    for (Cell* c : parent->gameObject()->GetComponentsInChildren<Cell>(true))
        if (!activeOnly || c->gameObject()->activeSelf()) ++n;
    return n;
}

std::shared_ptr<std::vector<std::string>> Entries(int n) {
    auto list = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < n; ++i)
        list->push_back("e" + std::to_string(i));
    return list;
}

// A 300 x 250 scroll view whose content's pivot is its upper left corner,
// with a grid of 100 x 100 cells, three columns, from the upper left.
class VirtualLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RectTransform* view = MakeRect("scroll", nullptr, Vector2(300, 250));
        // The height starts at 0 because the layout sets it from the number of rows once it has
        // data.
        content = MakeRect("content", view, Vector2(300, 0));
        content->SetAnchorMin(Vector2(0, 1));
        content->SetAnchorMax(Vector2(0, 1));
        content->SetPivot(Vector2(0, 1));
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        // Without inertia the content stays where ScrollTo puts it instead of drifting in later
        // frames.
        scroll->inertia = false;
        prefab = MakeTemplate(Vector2(0, 1));
        weight.cellSize = Vector2(100, 100);
        weight.startCorner = GridLayoutWeight::Corner::UpperLeft;
        weight.m_Constraint = GridLayoutWeight::Constraint::FixedColumnCount;
        weight.m_ConstraintCount = 3;
        // Runs each time an item is given an entry, also when the item comes from the pool, so
        // inits counts assignments and not objects made.
        layout.Init(scroll, prefab, weight, [this](Cell* cell, const std::string& data) {
            cell->data = data;
            ++inits;
        });
    }
    void TearDown() override {
        // Detaches the layout before the base fixture is torn down. One test has already called
        // DeInit by then, so a second call has to be harmless.
        layout.DeInit();
        EngineTest::TearDown();
    }

    // Returns where the entry's item sits, or (-1, -1) if it has none. No cell centre can be
    // there: they lie at x = 50, 150 or 250 and at y = -50 or lower.
    Vector2 ShownAt(const std::string& data) {
        Cell* cell = nullptr;
        if (!layout.TryGetItem(data, cell)) return Vector2(-1, -1);
        EXPECT_EQ(cell->data, data);
        return static_cast<RectTransform*>(cell->transform())->anchoredPosition();
    }
    // A positive y moves the content up and so shows later rows; the frame that follows lets the
    // layout react to the new position.
    void ScrollTo(float y) {
        content->SetAnchoredPosition(Vector2(0, y));
        Step();
    }

    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    Cell* prefab = nullptr;
    GridLayoutWeight weight;
    GridVirtualLayout<Cell, std::string> layout;
    int inits = 0;
};

TEST_F(VirtualLayoutTest, OnlyVisibleCellsHaveItemsAndScrolledOutOnesAreReused) {
    layout.SetData(Entries(30));
    // 30 entries in three columns make 10 rows of 100.
    EXPECT_EQ(content->sizeDelta(), Vector2(300, 1000));
    // Rows 0 to 2 overlap the 250 units shown.
    EXPECT_EQ(CountCells(content, true), 9);
    EXPECT_EQ(ShownAt("e0"), Vector2(50, -50));
    // Entry 8 is column 2 of row 2, whose centre is 250 right of and 250 below the content's upper
    // left corner.
    EXPECT_EQ(ShownAt("e8"), Vector2(250, -250));
    EXPECT_EQ(ShownAt("e9"), Vector2(-1, -1));

    ScrollTo(300);  // rows 3 to 5: nine new items, the nine old ones idle
    EXPECT_EQ(ShownAt("e0"), Vector2(-1, -1));
    EXPECT_EQ(ShownAt("e9"), Vector2(50, -350));
    EXPECT_EQ(ShownAt("e17"), Vector2(250, -550));
    EXPECT_EQ(CountCells(content, true), 9);
    EXPECT_EQ(CountCells(content, false), 18);

    const int madeBefore = inits;
    ScrollTo(0);
    ScrollTo(300);
    EXPECT_EQ(CountCells(content, false), 18) << "items came back from the pool";
    // Scrolling back and forth assigns nine items each way, 18 in all, though no object is made.
    EXPECT_EQ(inits, madeBefore + 18);
    EXPECT_EQ(ShownAt("e12"), Vector2(50, -450));
}

TEST_F(VirtualLayoutTest, TheLastRowHoldsOnlyTheEntriesThereAre) {
    layout.SetData(Entries(7));  // 3 x 3 cells, 7 entries
    EXPECT_EQ(CountCells(content, true), 7);
    EXPECT_EQ(ShownAt("e6"), Vector2(50, -250));
}

TEST_F(VirtualLayoutTest, AnUnchangedRectangleDoesNotRefresh) {
    layout.SetData(Entries(30));
    // Hides the shown items but leaves the remembered rectangle as it was, which is why refreshing
    // with that same rectangle brings nothing back and ForceRefreshCur is needed.
    layout.ClearCurShow();
    EXPECT_EQ(CountCells(content, true), 0);
    layout.RefreshVisibleRect(layout.visibleRect());  // the same rectangle: nothing happens
    EXPECT_EQ(CountCells(content, true), 0);
    layout.ForceRefreshCur();
    EXPECT_EQ(CountCells(content, true), 9);
}

TEST_F(VirtualLayoutTest, EqualEntriesShareOneItemAtTheLaterCell) {
    // Items are looked up by the entry's value, so the two "a" entries cannot have one each: cell
    // 2 takes over the item of cell 0, and its centre is (250, -50).
    layout.SetData(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(CountCells(content, true), 2);
    EXPECT_EQ(ShownAt("a"), Vector2(250, -50));
}

TEST_F(VirtualLayoutTest, DeInitStopsFollowingTheScrollViewAndDestroysIdleItems) {
    layout.SetData(Entries(30));
    ScrollTo(300);
    layout.DeInit();
    // Were the layout still following, rows 0 to 2 would need items again and the total would rise
    // above nine.
    ScrollTo(0);
    EXPECT_EQ(CountCells(content, false), 9) << "the idle ones are destroyed, the shown ones stay";
    EXPECT_EQ(CountCells(content, true), 9);
}

// ---- GridView ----

class GridViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RectTransform* root = MakeRect("grid", nullptr, Vector2(300, 300));
        view = root->gameObject()->AddComponent<GridView>();
        view->GridContentTrans = MakeRect("content", root, Vector2(300, 300));
        prefab = MakeTemplate(Vector2(0.5F, 0.5F));
    }

    // Throws before it touches the cell, so an item whose update fails keeps its empty data and
    // its count.
    std::function<void(const std::string&, Cell*)> Update() {
        return [](const std::string& data, Cell* cell) {
            if (data == "bad") throw std::runtime_error("bad");
            cell->data = data;
            ++cell->updates;
        };
    }
    // Counts the items made so far, including deactivated ones.
    int Made() const { return static_cast<int>(view->ElementInstances().size()); }
    Cell* Item(int i) const {
        return dynamic_cast<Cell*>(view->ElementInstances()[static_cast<std::size_t>(i)].Get());
    }

    GridView* view = nullptr;
    Cell* prefab = nullptr;
};

std::vector<std::string> Names(int n) {
    return *Entries(n);
}

TEST_F(GridViewTest, ThePlainFillMakesOneItemPerFrameNamedByIndex) {
    // The first item is made inside this call, before a frame has passed; the other two take one
    // frame each.
    view->InitGridView(prefab, Names(3), Update());
    EXPECT_EQ(Made(), 1);
    Step();
    EXPECT_EQ(Made(), 2);
    Step(2);
    ASSERT_EQ(Made(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i)->name(), "CommonIcon" + std::to_string(i));
        EXPECT_EQ(Item(i)->data, "e" + std::to_string(i));
        EXPECT_EQ(Item(i)->transform()->parent(), view->GridContentTrans.Get());
    }
}

TEST_F(GridViewTest, MadeItemsAreReusedAtOnceAndSurplusOnesDeactivated) {
    view->InitGridViewDelay(prefab, Names(12), Update(), {});
    Step(2);
    ASSERT_EQ(Made(), 12);
    view->InitGridView(prefab, Names(5), Update());  // all refreshed in this call
    EXPECT_EQ(Made(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Item(i)->gameObject()->activeSelf(), i < 5) << i;
        // The first fill updated the twelve items once. The second updates the five it needs and
        // leaves the surplus ones untouched.
        EXPECT_EQ(Item(i)->updates, i < 5 ? 2 : 1) << i;
    }
    view->InitGridView(prefab, Names(6), Update());  // a deactivated item comes back
    EXPECT_TRUE(Item(5)->gameObject()->activeSelf());
    EXPECT_EQ(Made(), 12);
}

TEST_F(GridViewTest, TheDelayedFillMakesSevenItemsPerFrame) {
    view->InitGridViewDelay(prefab, Names(15), Update(), {});
    EXPECT_EQ(Made(), 7);
    EXPECT_TRUE(view->Coroutine().IsRunning());
    Step();
    EXPECT_EQ(Made(), 14);
    Step();
    EXPECT_EQ(Made(), 15);
    // The third batch makes a single item, which fits a counter that starts at 7 and drops by one
    // per item.
    EXPECT_EQ(view->num, 6);
    // The fill needs one more frame after its last item before its coroutine ends and the handle
    // is cleared.
    Step();
    EXPECT_FALSE(view->Coroutine().IsRunning());
    EXPECT_TRUE(view->Coroutine().IsEmpty());
}

TEST_F(GridViewTest, WithIsDelayEveryEntryPausesAndPickedOnesLonger) {
    view->IsDelay = true;
    view->InitGridViewDelay(
        prefab, Names(3), Update(),
        std::function<bool(const std::string&)>([](const std::string& d) { return d == "e0"; }));
    EXPECT_EQ(Made(), 1);
    // A wait ends at the first frame after its time is up, so here even 0.03 s costs a whole frame
    // of 0.25 s. "e0" is picked and waits 0.3 s, over at 0.5 s, and then 0.03 s, over at 0.75 s,
    // when the second item appears. "e1" has just the short wait, so the third follows at 1 s.
    Step(1, 0.25F);
    EXPECT_EQ(Made(), 1);
    Step(1, 0.25F);  // the first entry's 0.3 s are over, its 0.03 s not yet
    EXPECT_EQ(Made(), 1);
    Step(1, 0.25F);
    EXPECT_EQ(Made(), 2);
    Step(1, 0.25F);
    EXPECT_EQ(Made(), 3);
    view->StopDelayCoroutine();
    EXPECT_TRUE(view->Coroutine().IsEmpty());
}

TEST_F(GridViewTest, AFailingUpdateIsLoggedAndTheFillGoesOn) {
    engine::LogCapture capture;
    std::vector<std::string> data{"e0", "bad", "e2"};
    // Three entries fit in the first batch of seven, so the fill passes the failing one within
    // this call. Its item still counts as made.
    view->InitGridViewDelay(prefab, data, Update(), {});
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "InitGridViewCoroutine 异常: bad堆栈:bad"));
    ASSERT_EQ(Made(), 3);
    EXPECT_EQ(Item(2)->data, "e2");
}

TEST_F(GridViewTest, AnInactiveViewDoesNothingAndDisablingStopsAFill) {
    view->gameObject()->SetActive(false);
    view->InitGridView(prefab, Names(3), Update());
    view->gameObject()->SetActive(true);
    // The request made while inactive is dropped, not kept for later: three frames after
    // reactivation there is still no item.
    Step(3);
    EXPECT_EQ(Made(), 0);

    view->InitGridView(prefab, Names(3), Update());
    EXPECT_EQ(Made(), 1);
    // Disabling the component is enough to end the fill; the item already made stays.
    view->SetEnabled(false);
    Step(3);
    EXPECT_EQ(Made(), 1);
}

// ---- MultiScrollItem ----

class MultiScrollItemTest : public EngineTest {};

TEST_F(MultiScrollItemTest, ADragGoesWhereItsFirstStepPointedUntilItEnds) {
    // The content is larger than the view on both axes, so either scroll view could follow a drag
    // in either direction.
    auto makeScroll = [](const std::string& name) {
        RectTransform* view = MakeRect(name, nullptr, Vector2(100, 100));
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = MakeRect(name + "-content", view, Vector2(400, 400));
        return scroll;
    };
    engine::ScrollRect* outer = makeScroll("outer");
    engine::ScrollRect* inner = makeScroll("inner");
    auto* item = GameObject::Create("item", true)->AddComponent<MultiScrollItem>();
    item->SupperScrollRect = outer;
    item->RelatedScrollRect = inner;
    item->ReleatedScrollDirection = MultiScrollItem::Direction::Horizontal;

    engine::PointerEventData e(0);
    // The larger part of the first delta decides: 20 against 3 is vertical, which is not the inner
    // view's direction, so the outer one gets the drag.
    e.delta = Vector2(3, 20);  // more vertical: the outer view's
    item->OnBeginDrag(e);
    EXPECT_EQ(item->m_BeginDragDirection, MultiScrollItem::Direction::Vertical);
    EXPECT_TRUE(outer->dragging());
    EXPECT_FALSE(inner->dragging());
    e.delta = Vector2(40, 0);  // turning horizontal changes nothing
    item->OnDrag(e);
    EXPECT_FALSE(inner->dragging());
    item->OnEndDrag(e);
    EXPECT_FALSE(outer->dragging());

    // Ending the drag gave up the earlier choice, so this one is decided afresh: 20 against 3 is
    // now horizontal, the inner view's direction.
    e.delta = Vector2(20, 3);
    item->OnBeginDrag(e);
    EXPECT_TRUE(inner->dragging());
    EXPECT_FALSE(outer->dragging());
    item->OnEndDrag(e);
}

}  // namespace
