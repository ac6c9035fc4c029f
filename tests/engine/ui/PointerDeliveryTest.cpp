/*
 * Sends simulated touches and mouse input through whole frames and checks which objects' handlers
 * were called, and in which order. Listen adds a handler that logs its calls as "name event"; Tap,
 * or Input calls followed by Step, lets the event system run; TakeLog returns the lines gathered
 * so far and empties the log. On a hit graphic with a full recorder the first line is the enter
 * and the second the press, which is why many tests look at index 1 only. Points are screen
 * pixels, counted from the lower left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using uitest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class PointerDeliveryTest : public uitest::UiTest {};

// Lets a ray cast through only right of x = 500.
class RightHalfFilter : public MonoBehaviour, public ICanvasRaycastFilter {
public:
    // The bound itself passes. The test taps at x = 100, which is refused.
    bool IsRaycastLocationValid(const Vector2& sp, Camera*) const override { return sp.x >= 500.f; }
};

}  // namespace

TEST_F(PointerDeliveryTest, TheTopmostGraphicByHierarchyGetsTheTapAndTheClick) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage("back", canvas->transform(), 0, 0, 400, 400);
    Image* front = MakeImage("front", canvas->transform(), 100, 100, 400, 400);  // later sibling: on top
    Image* child = MakeImage("child", back->transform(), 0, 0, 50, 50);  // above its parent, below `front`
    Listen(back);
    Listen(front);
    Listen(child);

    // `back` lies under this point too but gets nothing, not even an enter: it is a sibling of the
    // hit graphic, not its parent. Lifting a finger also ends the hover, hence the exit at the
    // end.
    Tap(0, {150, 150});
    EXPECT_EQ(TakeLog(), (Strings{"front enter", "front down", "front init-drag", "front up", "front click",
                                  "front exit"}));

    Tap(0, {20, 20});  // only `back` and its child lie here: the child is drawn after its parent
    // Enter and exit go to the hit object and then to its parent; press, release and click stop at
    // the first object that handles them.
    EXPECT_EQ(TakeLog(), (Strings{"child enter", "back enter", "child down", "child init-drag", "child up",
                                  "child click", "child exit", "back exit"}));

    front->transform()->SetAsFirstSibling();  // now below `back`
    Tap(0, {150, 150});
    EXPECT_EQ(TakeLog()[1], "back down");
}

TEST_F(PointerDeliveryTest, CanvasSortOrderComesBeforeHierarchy) {
    Canvas* high = MakeCanvas("high", 5);
    Canvas* low = MakeCanvas("low", 0);  // enabled later, still below
    Listen(MakeImage("onHigh", high->transform(), 0, 0, 500, 500));
    Listen(MakeImage("onLow", low->transform(), 0, 0, 500, 500));
    // Both images cover the point. Order 5 wins over 0, whatever the order in which the canvases
    // were made.
    Tap(0, {10, 10});
    EXPECT_EQ(TakeLog()[1], "onHigh down");

    // A nested canvas that overrides sorting lifts its graphics over the other canvas.
    auto* nested = MakeRect("nested", low->transform(), 0, 0, 500, 500);
    auto* nestedCanvas = nested->gameObject()->AddComponent<Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    // 9 beats the 5 of `high`, although the canvas that contains this one has only 0.
    nestedCanvas->SetSortingOrder(9);
    Listen(MakeImage("lifted", nested, 0, 0, 100, 100));
    Tap(0, {10, 10});
    EXPECT_EQ(TakeLog()[1], "lifted down");
}

TEST_F(PointerDeliveryTest, FiltersAndGroupsThatBlockNothingLetTheTapThroughToTheNextGraphic) {
    Canvas* canvas = MakeCanvas();
    Listen(MakeImage("below", canvas->transform(), 0, 0, 1000, 1000));
    Image* top = MakeImage("top", canvas->transform(), 0, 0, 1000, 1000);
    Listen(top);

    // `arrange` changes the top image and `undo` takes that back, so the cases can share one
    // scene. `receiver` names the image that must get the press.
    struct Case {
        const char* what;
        void (*arrange)(Image*);
        void (*undo)(Image*);
        const char* receiver;
    };
    const Case cases[] = {
        {"not a raycast target", [](Image* i) { i->SetRaycastTarget(false); },
         [](Image* i) { i->SetRaycastTarget(true); }, "below"},
        {"group that blocks no ray casts",
         [](Image* i) { i->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         [](Image* i) { Object::DestroyImmediate(i->GetComponent<CanvasGroup>()); }, "below"},
        {"disabled group",
         [](Image* i) {
             // A disabled group has no say: its setting would let the tap through, yet `top` still
             // receives it.
             auto* g = i->gameObject()->AddComponent<CanvasGroup>();
             g->SetBlocksRaycasts(false);
             g->SetEnabled(false);
         },
         [](Image* i) { Object::DestroyImmediate(i->GetComponent<CanvasGroup>()); }, "top"},
        {"filter that refuses the point", [](Image* i) { i->gameObject()->AddComponent<RightHalfFilter>(); },
         [](Image* i) { Object::DestroyImmediate(i->GetComponent<RightHalfFilter>()); }, "below"},
        {"alpha threshold above 1 with a sprite",
         [](Image* i) {
             // Alpha does not go above 1, so a threshold of 1.5 turns every point away whatever
             // the sprite shows.
             i->SetSprite(std::make_shared<Sprite>());
             i->SetAlphaHitTestMinimumThreshold(1.5f);
         },
         [](Image* i) { i->SetAlphaHitTestMinimumThreshold(0.f); }, "below"},
        {"disabled image", [](Image* i) { i->SetEnabled(false); }, [](Image* i) { i->SetEnabled(true); },
         "below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(top);
        Tap(0, {100, 100});
        const Strings log = TakeLog();
        // Stops the test before log[1] is read from a log that is too short.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[1], std::string(c.receiver) + " down");
        c.undo(top);
    }
}

TEST_F(PointerDeliveryTest, AGroupBlocksThePointsItsFilterAndParentsRefuse) {
    Canvas* canvas = MakeCanvas();
    Listen(MakeImage("below", canvas->transform(), 0, 0, 1000, 1000));
    auto* panel = MakeRect("panel", canvas->transform(), 0, 0, 1000, 1000);
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    // This reaches `top` two levels further down, because `inner` has no group of its own yet.
    outer->SetBlocksRaycasts(false);
    auto* inner = MakeRect("inner", panel, 0, 0, 1000, 1000);
    Listen(MakeImage("top", inner, 0, 0, 1000, 1000));

    Tap(0, {100, 100});
    EXPECT_EQ(TakeLog()[1], "below down");
    // A group that ignores its parents hides the outer group from the graphics below it.
    inner->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    Tap(0, {100, 100});
    EXPECT_EQ(TakeLog()[1], "top down");
}

TEST_F(PointerDeliveryTest, AMaskClipsWhatLiesBelowItToItsRectangle) {
    Canvas* canvas = MakeCanvas();
    Listen(MakeImage("under", canvas->transform(), 0, 0, 1000, 1000));
    auto* viewport = MakeRect("viewport", canvas->transform(), 0, 0, 200, 200);
    // The viewport has no image; its rectangle alone does the clipping.
    viewport->gameObject()->AddComponent<Mask>();
    Listen(MakeImage("item", viewport, 0, 0, 800, 800));  // sticks out of the viewport

    Tap(0, {100, 100});
    EXPECT_EQ(TakeLog()[1], "item down");
    // The clipped item does not swallow the tap either: it goes on to the next graphic below.
    Tap(0, {500, 500});  // on the item, but outside the mask
    EXPECT_EQ(TakeLog()[1], "under down");
}

TEST_F(PointerDeliveryTest, ABlockerWithoutHandlersSwallowsThePress) {
    Canvas* canvas = MakeCanvas();
    Listen<uitest::Clickable>(MakeImage("button", canvas->transform(), 0, 0, 300, 300));
    // It is hit first because it is the later sibling. Handlers are then looked for on it and its
    // parents only, and `button` is neither, so the press ends here.
    MakeImage("blocker", canvas->transform(), 0, 0, 1080, 1920);
    Tap(0, {100, 100});
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PointerDeliveryTest, DownGoesToTheNearestHandlerAboveTheHitAndClickNeedsTheSameObjectAtRelease) {
    Canvas* canvas = MakeCanvas();
    auto* button = MakeRect("button", canvas->transform(), 0, 0, 400, 400);
    button->gameObject()->AddComponent<uitest::Clickable>();
    // The press climbs from the label to its parent, which is how a button with a text on top
    // still works.
    MakeImage("label", button, 0, 0, 400, 400);  // hit, but handles nothing
    Listen<uitest::Clickable>(MakeImage("other", canvas->transform(), 500, 0, 400, 400));

    Tap(0, {50, 50});
    // Clickable logs just the press and the click, so there are no enter, up or exit lines here.
    EXPECT_EQ(TakeLog(), (Strings{"button down", "button click"}));

    Input::SimulateTouchDown(0, {50, 50});
    Step();
    // `other` gets no click either, since the press did not begin on it.
    Input::SimulateTouchMove(0, {600, 50});  // released over another button: no click
    Input::SimulateTouchUp(0);
    Step(2);
    EXPECT_EQ(TakeLog(), (Strings{"button down"}));
}

TEST_F(PointerDeliveryTest, ADragKeepsItsTargetUntilItEnds) {
    Canvas* canvas = MakeCanvas();
    Image* source = MakeImage("source", canvas->transform(), 0, 0, 300, 300);
    Image* other = MakeImage("other", canvas->transform(), 400, 0, 300, 300);
    Listen(source);
    Listen(other);

    Input::SimulateTouchDown(0, {50, 50});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"source enter", "source down", "source init-drag"}));
    // 5 pixels from where the press began.
    Input::SimulateTouchMove(0, {55, 50});  // within the 10-pixel threshold: no drag yet
    Step();
    EXPECT_TRUE(TakeLog().empty());
    Input::SimulateTouchMove(0, {500, 50});  // over `other`, still dragging `source`
    Step();
    // Hover and drag part ways here: exit and enter follow the pointer, while the drag events go
    // to the object that was pressed. The first frame past the threshold brings both begin-drag
    // and drag.
    EXPECT_EQ(TakeLog(), (Strings{"source exit", "other enter", "source begin-drag", "source drag"}));
    // Still over `other`, so no enter or exit this time.
    Input::SimulateTouchMove(0, {520, 60});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"source drag"}));
    Input::SimulateTouchUp(0);
    Step();
    // The release and the end of the drag go to `source`, the exit to the object under the finger.
    // No click follows.
    EXPECT_EQ(TakeLog(), (Strings{"source up", "source end-drag", "other exit"}));
}

TEST_F(PointerDeliveryTest, ASecondPointerIdIsKeptApart) {
    Canvas* canvas = MakeCanvas();
    // Adds the pointer id to each line, so the log shows which finger caused it.
    Listen<uitest::Recorder>(MakeImage("a", canvas->transform(), 0, 0, 300, 300))->withId = true;
    Listen<uitest::Recorder>(MakeImage("b", canvas->transform(), 400, 0, 300, 300))->withId = true;

    Input::SimulateTouchDown(0, {50, 50});
    Input::SimulateTouchDown(1, {450, 50});
    Step();
    EXPECT_EQ(TakeLog(),
              (Strings{"a enter 0", "a down 0", "a init-drag 0", "b enter 1", "b down 1", "b init-drag 1"}));
    // The second finger leaves first. The press of finger 0 must survive this and still end in a
    // click below.
    Input::SimulateTouchUp(1);
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"b up 1", "b click 1", "b exit 1"}));
    Input::SimulateTouchUp(0);
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"a up 0", "a click 0", "a exit 0"}));
}

TEST_F(PointerDeliveryTest, HoverEntersAndExitsUpToTheCommonParent) {
    Canvas* canvas = MakeCanvas();
    auto* parent = MakeRect("parent", canvas->transform(), 0, 0, 1000, 1000);
    // The parent has a handler but no graphic. It cannot be hit itself and is entered only through
    // its children.
    parent->gameObject()->AddComponent<Recorder>();
    Listen(MakeImage("left", parent, 0, 0, 400, 400));
    Listen(MakeImage("right", parent, 500, 0, 400, 400));

    Input::SimulateMouseMove({50, 50});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"left enter", "parent enter"}));
    Input::SimulateMouseMove({550, 50});
    Step();
    // The parent holds both images, so the pointer never left it and it gets neither exit nor
    // enter.
    EXPECT_EQ(TakeLog(), (Strings{"left exit", "right enter"}));
    // Outside the 1000 x 1000 parent, so the whole chain is left, the child first.
    Input::SimulateMouseMove({1050, 1500});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"right exit", "parent exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(PointerDeliveryTest, TheWheelScrollsTheObjectUnderTheMouse) {
    Canvas* canvas = MakeCanvas();
    Listen(MakeImage("list", canvas->transform(), 0, 0, 400, 400));
    Input::SimulateMouseMove({50, 50});
    // Move and scroll arrive in the same frame; the hover is settled first, so the wheel already
    // finds the list.
    Input::SimulateMouseScroll({0, 2});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"list enter", "list scroll"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(PointerDeliveryTest, AScaledCanvasAndACameraCanvasMapScreenPointsThroughTheirTransform) {
    Screen::SetResolution(1000, 2000);
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(2.f);  // 500 x 1000 canvas units
    auto* rt = static_cast<RectTransform*>(canvas->transform());
    // The canvas measures the screen in its own units: 1000 / 2 by 2000 / 2.
    EXPECT_EQ(rt->sizeDelta(), Vector2(500, 1000));
    Listen(MakeImage("unit", canvas->transform(), 100, 100, 50, 50));  // screen pixels 200..300
    Tap(0, {250, 250});
    EXPECT_EQ(TakeLog()[1], "unit down");
    // These pixels are unit (75, 75), left of and below the image that starts at 100.
    Tap(0, {150, 150});
    EXPECT_TRUE(TakeLog().empty());

    // Camera mode: an orthographic camera 10 units high shows the whole canvas.
    auto* camGo = GameObject::Create("cam");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    // The orthographic size is half the height of the view, so 5 gives the 10 units.
    cam->SetOrthographicSize(5.f);
    cam->SetPixelSize(1000, 2000);
    // Away from the origin, so a mapping that left out the camera's position would miss.
    camGo->transform()->SetPosition(Vector3(3, 4, -10));
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    Vector2 local;
    // The result is relative to the canvas's centre: (750 / 1000 - 0.5) * 500 = 125 and (500 /
    // 2000 - 0.5) * 1000 = -250.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {750, 500}, cam, local));
    EXPECT_NEAR(local.x, 125.f, 1e-3f);  // a quarter right of the centre of 500 units
    EXPECT_NEAR(local.y, -250.f, 1e-3f);
    // The same pixel as before the switch hits the same image, since the canvas still fills the
    // screen.
    Tap(0, {250, 250});
    EXPECT_EQ(TakeLog()[1], "unit down");
}

// The canvas keeps each graphic's screen box between taps: every change that can move a
// graphic under or away from the pointer must be seen by the next tap.
TEST_F(PointerDeliveryTest, ATapAfterAChangeFindsWhatTheChangePutUnderThePointer) {
    struct Case {
        const char* what;
        // A std::function because some of the changes capture `rectOf`, which a plain function
        // pointer cannot do.
        std::function<void(Canvas*, RectTransform* parent, Image* target)> change;
        Vector2 at;    // where the second tap goes
        bool hitAfter;  // whether it reaches `target`
    };
    auto rectOf = [](Image* t) { return t->rectTransform(); };
    // The target starts at 200..300 on both axes. Where the changes put it: the parent's move by
    // 700 gives x 900..1000; half scale gives 100..150; a quarter turn about its lower left corner
    // gives x 100..200 with y 200..300; the size of 300 gives 200..500; the pivot (1, 1) gives
    // 100..200; canvas scale 2 gives 400..600; the parent at 600 gives 800..900. Each second tap
    // that should hit lies inside the new box and outside the old one.
    const std::vector<Case> cases = {
        {"moved", [&](Canvas*, RectTransform*, Image* t) { rectOf(t)->SetAnchoredPosition({600, 600}); },
         {650, 650}, true},
        {"moved away", [&](Canvas*, RectTransform*, Image* t) { rectOf(t)->SetAnchoredPosition({600, 600}); },
         {250, 250}, false},
        {"parent moved", [](Canvas*, RectTransform* p, Image*) { p->SetAnchoredPosition({700, 0}); },
         {950, 250}, true},
        {"parent scaled", [](Canvas*, RectTransform* p, Image*) { p->SetLocalScale(Vector3(0.5f, 0.5f, 1)); },
         {125, 125}, true},
        {"turned about z", [&](Canvas*, RectTransform*, Image* t) { rectOf(t)->SetLocalEulerAngles({0, 0, 90}); },
         {150, 250}, true},
        {"resized", [&](Canvas*, RectTransform*, Image* t) { rectOf(t)->SetSizeDelta({300, 300}); },
         {450, 450}, true},
        {"pivot moved", [&](Canvas*, RectTransform*, Image* t) { rectOf(t)->SetPivot({1, 1}); }, {150, 150}, true},
        {"stretched by its parent's size",
         [&](Canvas*, RectTransform* p, Image* t) {
             RectTransform* rt = rectOf(t);
             // With anchors in the parent's corners and a size delta of 0 the target takes on the
             // parent's size. The parent is resized last, so the target ends up covering 0..400
             // through a change that was not made on it.
             rt->SetAnchorMin({0, 0});
             rt->SetAnchorMax({1, 1});
             rt->SetSizeDelta({0, 0});
             rt->SetAnchoredPosition({0, 0});
             p->SetSizeDelta({400, 400});
         },
         {350, 350}, true},
        {"canvas scale factor", [](Canvas* c, RectTransform*, Image*) { c->SetScaleFactor(2.f); }, {500, 500}, true},
        {"moved to another parent",
         [](Canvas* c, RectTransform*, Image* t) {
             // `false` keeps the local placement: 200 inside the new parent is 600 + 200 = 800 on
             // the canvas.
             t->transform()->SetParent(MakeRect("far", c->transform(), 600, 600, 400, 400), false);
         },
         {850, 850}, true},
        {"not a target any more", [](Canvas*, RectTransform*, Image* t) { t->SetRaycastTarget(false); },
         {250, 250}, false},
        {"disabled", [](Canvas*, RectTransform*, Image* t) { t->SetEnabled(false); }, {250, 250}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already called SetUp once before the first case, and its own
        // TearDown clears the scene of the last one.
        TearDown();  // each case on a scene of its own
        SetUp();
        Canvas* canvas = MakeCanvas();
        RectTransform* parent = MakeRect("parent", canvas->transform(), 0, 0, 1080, 1920);
        Image* target = MakeImage("target", parent, 200, 200, 100, 100);
        Listen(target);
        // A second graphic far away, so the canvas has more than one box to keep.
        MakeImage("other", canvas->transform(), 1000, 1800, 50, 50);

        // This tap makes the canvas work out its boxes before the change. Without it the second
        // tap would find nothing outdated and prove little.
        Tap(0, {250, 250});
        ASSERT_EQ(TakeLog()[1], "target down");
        c.change(canvas, parent, target);
        Tap(0, c.at);
        const Strings log = TakeLog();
        // The size check comes first, so an empty log counts as a miss and log[1] is not read.
        EXPECT_EQ(log.size() > 1 && log[1] == "target down", c.hitAfter);
    }
}

TEST_F(PointerDeliveryTest, AGraphicOnAPlainTransformTurnedIntoARectIsHitFromThen) {
    Canvas* canvas = MakeCanvas();
    // Without the second argument Create gives the object a plain transform.
    auto* go = GameObject::Create("plain");
    go->transform()->SetParent(canvas->transform(), false);
    Image* image = go->AddComponent<Image>();
    Listen(image);
    Tap(0, {50, 50});
    EXPECT_TRUE(TakeLog().empty());  // a plain transform has no rectangle

    // Adding a RectTransform replaces the plain transform on the same object; the image and its
    // handler stay.
    auto* rt = go->AddComponent<RectTransform>();
    // Anchors and pivot at zero put the rectangle at the canvas's lower left corner, 0..100 on
    // both axes, so (50, 50) is its middle.
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::zero);
    rt->SetPivot(Vector2::zero);
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({0, 0});
    image->RefreshCanvas();
    Step();  // the old transform is gone
    Tap(0, {50, 50});
    const Strings log = TakeLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "plain down");
}
