#include <gtest/gtest.h>

#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/PointerDriver.h"

using namespace engine;
using uitest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class Physics2DRaycasterTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.f);
        raycaster = go->AddComponent<Physics2DRaycaster>();
    }

    // A box of `size` world units at (x, y, z) with a recorder of its pointer events.
    static BoxCollider2D* MakeBox(const std::string& name, float x, float y, float z = 0.f,
                                  Vector2 size = {1, 1}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(x, y, z));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        go->AddComponent<Recorder>();
        return box;
    }
    // The name of the object that gets the down of a tap at the pixel of world (x, y).
    std::string DownAt(float x, float y) const {
        Tap(0, pointer::ScreenOf(Vector3(x, y, 0), camera));
        for (const std::string& line : TakeLog())
            if (line.ends_with(" down")) return line.substr(0, line.size() - 5);
        return "";
    }

    Camera* camera = nullptr;
    Physics2DRaycaster* raycaster = nullptr;
};

}  // namespace

TEST_F(Physics2DRaycasterTest, ATapAndADragAtAWorldObjectsPixelReachItsHandlers) {
    MakeBox("box", 2, 3);
    Tap(0, pointer::ScreenOf(Vector3(2.4f, 3.4f, 0), camera));  // inside, off centre
    EXPECT_EQ(TakeLog(), (Strings{"box enter", "box down", "box init-drag", "box up", "box click", "box exit"}));
    Tap(0, pointer::ScreenOf(Vector3(2.6f, 3, 0), camera));  // just outside
    EXPECT_TRUE(TakeLog().empty());

    // The collider on a child: the handlers of its parent get the drag, wherever it goes.
    auto* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>();
    MakeBox("child", -2, -3)->transform()->SetParent(parent->transform(), true);
    Object::DestroyImmediate(GameObject::Find("child")->GetComponent<Recorder>());
    pointer::Drag(pointer::ScreenOf(Vector3(-2, -3, 0), camera), pointer::ScreenOf(Vector3(2, 3, 0), camera));
    const Strings log = TakeLog();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[1], "parent down");
    EXPECT_NE(std::find(log.begin(), log.end(), "parent begin-drag"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "parent end-drag"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "parent click"), log.end());  // a drag is no click
    EXPECT_EQ(std::count(log.begin(), log.end(), "box down"), 0);
}

TEST_F(Physics2DRaycasterTest, WorldHitsAreOrderedBySortingOrderThenNearnessAndOverlaysComeFirst) {
    BoxCollider2D* far = MakeBox("far", 0, 0, 2.f);
    BoxCollider2D* near = MakeBox("near", 0, 0, -2.f);
    EXPECT_EQ(DownAt(0, 0), "near");
    near->transform()->SetPosition(Vector3(0, 0, 4.f));  // now behind `far`
    EXPECT_EQ(DownAt(0, 0), "far");

    // A sprite drawn above wins however far it is.
    near->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
    far->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(1);
    EXPECT_EQ(DownAt(0, 0), "near");

    // A screen overlay's graphic lies above every world object; where it has none, the world is hit.
    Canvas* canvas = MakeCanvas();
    Listen(MakeImage("panel", canvas->transform(), 0, 0, 540, 1920));  // the left half of the screen
    EXPECT_EQ(DownAt(0, 0), "near");
    far->transform()->SetPosition(Vector3(-2, 0, 0));
    EXPECT_EQ(DownAt(-2, 0), "panel");
}

TEST_F(Physics2DRaycasterTest, OnlyLayersBothTheRaycastersAndTheCamerasMasksLetThroughAreHit) {
    MakeBox("below", 0, 0, 1.f);
    BoxCollider2D* top = MakeBox("top", 0, 0, -1.f);
    top->gameObject()->SetLayer(8);
    struct Case {
        const char* what;
        int32_t raycasterMask;
        int32_t cameraMask;
        const char* receiver;
    };
    const Case cases[] = {
        {"both masks hold every layer", LayerMask::kAllLayers, LayerMask::kAllLayers, "top"},
        {"the raycaster's leaves layer 8 out", ~(1 << 8), LayerMask::kAllLayers, "below"},
        {"the camera's leaves layer 8 out", LayerMask::kAllLayers, ~(1 << 8), "below"},
        {"the two hold no layer in common", 1 << 8, 1 << 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raycaster->SetEventMask(c.raycasterMask);
        camera->SetEventMask(c.cameraMask);
        EXPECT_EQ(DownAt(0, 0), c.receiver);
    }
}

TEST_F(Physics2DRaycasterTest, TheScreenPointIsSeenThroughTheCamerasPlacementAndProjection) {
    MakeBox("box", 6, 0);
    const Vector2 centre(540, 960);
    Tap(0, centre);
    EXPECT_TRUE(TakeLog().empty());
    camera->transform()->SetPosition(Vector3(6, 0, -10));  // the box is now in the middle of the view
    EXPECT_EQ(DownAt(6, 0), "box");
    Tap(0, centre);
    EXPECT_EQ(TakeLog()[1], "box down");

    // A perspective camera meets the world's plane where its ray does.
    camera->SetOrthographic(false);
    camera->transform()->SetPosition(Vector3(4, 0, -10));
    const Vector2 pixel = pointer::ScreenOf(Vector3(6, 0, 0), camera);
    EXPECT_GT(pixel.x, 1080.f * 0.5f);
    Tap(0, pixel);
    EXPECT_EQ(TakeLog()[1], "box down");

    // Off the camera's target and without a camera nothing is hit.
    Tap(0, {-5, 960});
    camera->SetEnabled(false);
    Tap(0, pixel);
    EXPECT_TRUE(TakeLog().empty());
}
