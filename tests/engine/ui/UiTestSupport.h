#pragma once
// Helpers of the UI tests: a screen-overlay canvas with its raycaster and an
// event system with the standard input module, rectangles placed in screen
// pixels, a recorder of pointer events, and taps fed through simulated input.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerInputModule.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace uitest {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Records every pointer event it receives as "<name> <event>[ <pointer id>]".
class Recorder : public engine::MonoBehaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IScrollHandler {
public:
    bool withId = false;
    void OnPointerEnter(engine::PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(engine::PointerEventData& e) override { Add("exit", e); }
    void OnPointerDown(engine::PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Add("click", e); }
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { Add("init-drag", e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Add("begin-drag", e); }
    void OnDrag(engine::PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Add("end-drag", e); }
    void OnScroll(engine::PointerEventData& e) override { Add("scroll", e); }

private:
    void Add(const char* what, const engine::PointerEventData& e) {
        Log().push_back(name() + " " + what + (withId ? " " + std::to_string(e.pointerId()) : ""));
    }
};

// Only down and click: what a plain button listens to.
class Clickable : public engine::MonoBehaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { Log().push_back(name() + " down"); }
    void OnPointerClick(engine::PointerEventData&) override { Log().push_back(name() + " click"); }
};

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::ResetForTests();
        Log().clear();
        auto* es = engine::GameObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::ResetForTests();
        Log().clear();
    }

    // A screen-overlay root canvas covering the default 1080 x 1920 screen.
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int32_t sortingOrder = 0) {
        auto* go = engine::GameObject::Create(name, true);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }
    // A rectangle child anchored at the parent's lower left corner: x, y, w, h
    // in the parent's units (screen pixels on a canvas of scale 1).
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, float x,
                                           float y, float w, float h) {
        auto* go = engine::GameObject::Create(name, true);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetParent(parent, false);
        rt->SetAnchorMin(engine::Vector2::zero);
        rt->SetAnchorMax(engine::Vector2::zero);
        rt->SetPivot(engine::Vector2::zero);
        rt->SetSizeDelta(engine::Vector2(w, h));
        rt->SetAnchoredPosition(engine::Vector2(x, y));
        return rt;
    }
    // A rectangle with an image (a raycast target).
    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent, float x, float y,
                                    float w, float h) {
        return MakeRect(name, parent, x, y, w, h)->gameObject()->AddComponent<engine::Image>();
    }
    template <class T = Recorder>
    static T* Listen(engine::Component* on) {
        return on->gameObject()->AddComponent<T>();
    }

    // A finger goes down, then up, each processed in its own frame.
    static void Tap(int32_t finger, engine::Vector2 at) {
        engine::Input::SimulateTouchDown(finger, at);
        Step();
        engine::Input::SimulateTouchUp(finger);
        Step();
    }
    static std::vector<std::string> TakeLog() {
        std::vector<std::string> out = Log();
        Log().clear();
        return out;
    }
};

}  // namespace uitest
