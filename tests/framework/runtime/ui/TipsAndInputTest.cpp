#include <gtest/gtest.h>

#include "content/UIContent.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "extensions/EngineUtils.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/KorvoPointerInputModule.h"
#include "framework/runtime/ui/PlatformSafeArea.h"
#include "framework/runtime/ui/PointerIdContainer.h"
#include "framework/runtime/ui/SaveArea.h"
#include "framework/runtime/ui/UIMask.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/framework/runtime/ui/UITestSupport.h"

using engine::Vector2;

namespace {

class TipsAndInputTest : public uitest::UIModuleTest {
protected:
    void SetUp() override {
        UIModuleTest::SetUp();
        engine::Screen::ResetForTests();
        EngineExtensions::EngineUtils::Initialize();
    }
    void TearDown() override {
        UIModuleTest::TearDown();
        engine::Screen::ResetForTests();
    }
    UITipsModule* StartTips() {
        auto* parentGo = engine::GameObject::Create("Tips", true);
        parentGo->transform()->SetParent(pageRoot->parent(), false);
        auto* go = engine::GameObject::Create("UITipsModule");
        auto* tips = go->AddComponent<UITipsModule>();
        tips->prefab = engine::AssetDatabase::LoadAssetImmediate<UITips>(KorvoContent::kUITipsAddress);
        tips->parent = static_cast<engine::RectTransform*>(parentGo->transform());
        tips->InitGameModule();
        return tips;
    }
    // SaveArea's anchors on a rectangle of the page root, fitted at its first frame.
    engine::RectTransform* Fitted(const std::function<void(SaveArea&)>& arrange) {
        auto* go = engine::GameObject::Create("Safe", true);
        go->transform()->SetParent(pageRoot, false);
        arrange(*go->AddComponent<SaveArea>());
        Step();
        return static_cast<engine::RectTransform*>(go->transform());
    }
};

}  // namespace

TEST_F(TipsAndInputTest, TipsAppearStayAndGoBackToThePoolEachAfterItsOwnTime) {
    UITipsModule* module = StartTips();
    engine::Transform* parent = module->parent.Get();
    UITipsModule::ShowDictTips("Tips_Missing", 1.f);  // a key missing from the table shows as itself
    UITipsModule::ShowDictTips("Tips_Missing", 1.5f);
    KorvoEventSystem::Emit(FrameEvent::ShowTips, std::string("from the bus"), 3.f);
    ASSERT_EQ(parent->childCount(), 3);
    EXPECT_EQ(parent->GetChild(0)->GetComponent<UITips>()->content->text(), "Tips_Missing");
    EXPECT_EQ(parent->GetChild(2)->GetComponent<UITips>()->content->text(), "from the bus");

    // 0.2 s to appear, the stay, 0.3 s to disappear: gone after 1.5, 2 and 3.5 s.
    Step(70, 0.02f);  // 1.4 s
    EXPECT_EQ(parent->childCount(), 3);
    Step(10, 0.02f);  // 1.6 s
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(module->IdleCount(), 1);
    Step(25, 0.02f);  // 2.1 s
    EXPECT_EQ(parent->childCount(), 1);
    Step(75, 0.02f);  // 3.6 s
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(module->IdleCount(), 3);

    // Reused tips are not deactivated, and come back opaque.
    UITipsModule::ShowTips("again", 1.f);
    ASSERT_EQ(parent->childCount(), 1);
    auto* reused = parent->GetChild(0)->GetComponent<UITips>();
    EXPECT_TRUE(reused->gameObject()->activeSelf());
    EXPECT_EQ(module->IdleCount(), 2);
}

TEST_F(TipsAndInputTest, ANinthIdleTipIsDestroyed) {
    UITipsModule* module = StartTips();
    std::vector<engine::Ref<UITips>> shown;
    for (int i = 0; i < 9; ++i) {
        module->AddTips("tip", 1.f);
        shown.emplace_back(module->parent->GetChild(i)->GetComponent<UITips>());
    }
    for (const auto& t : shown)
        module->ReleaseTips(t.Get());
    Step();
    EXPECT_EQ(module->IdleCount(), 8);
    EXPECT_FALSE(shown.back());                     // the ninth
    EXPECT_FALSE(shown.front()->anim1->enabled());  // put away with its animations stopped
}

TEST_F(TipsAndInputTest, SaveAreaAnchorsFollowTheSafeAreaMarginsAndMenuButton) {
    engine::Screen::SetResolution(1000, 2000);
    // A safe area that reaches the top, and a margin of 100 of 2000 pixels there.
    EXPECT_NEAR(Fitted([](SaveArea& s) { s.minTop = 100.f; })->anchorMax().y, 0.95f, 1e-6f);

    // A notch: the safe area is 40 pixels short at the top and 20 at the left.
    engine::Screen::SetSafeArea(engine::Rect(20, 0, 980, 1960));
    engine::RectTransform* fitted = Fitted([](SaveArea&) {});
    EXPECT_NEAR(fitted->anchorMin().x, 0.02f, 1e-6f);
    EXPECT_NEAR(fitted->anchorMax().y, 0.98f, 1e-6f);
    EXPECT_NEAR(fitted->anchorMax().x, 1.f, 1e-6f);
    // Edges that are switched off stay at the parent's edge.
    EXPECT_EQ(Fitted([](SaveArea& s) { s.left = s.top = false; })->anchorMin().x, 0.f);

    // A menu button from 0.8 of the width: stop at it, or go halfway past it.
    engine::Screen::SetResolution(1000, 2000);
    PlatformSafeArea::SetMenuButtonRect(engine::Rect(0.8f, 0.9f, 0.15f, 0.05f));
    EXPECT_LE(Fitted([](SaveArea& s) { s.menuButtonOffset = {0.f, 1.f}; })->anchorMax().x, 0.8f);
    engine::RectTransform* half = Fitted([](SaveArea& s) { s.menuButtonOffset = {0.5f, 0.f}; });
    EXPECT_NEAR(half->anchorMax().x, 0.9f, 1e-6f);
    EXPECT_NEAR(half->anchorMax().y, 0.9f, 1e-6f);
}

namespace {

// Asks for a second pass of the input module at its first press.
class AgainOnce : public uitest::Recorder {
public:
    void OnPointerDown(engine::PointerEventData& e) override {
        uitest::Recorder::OnPointerDown(e);
        if (!asked) KorvoPointerInputModule::again = asked = true;
    }
    bool asked = false;
};

// A rectangle with an image under `parent`, x, y, w, h in screen pixels from the lower left.
engine::GameObject* ImageAt(engine::Transform* parent, const char* name, float x, float y, float w, float h) {
    auto* go = engine::GameObject::Create(name, true);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetParent(parent, true);
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::zero);
    rt->SetPivot(Vector2::zero);
    rt->SetSizeDelta({w, h});
    rt->SetPosition({x, y, 0});
    go->AddComponent<engine::Image>();
    return go;
}

class PointerInputTest : public TipsAndInputTest {
protected:
    void SetUp() override {
        TipsAndInputTest::SetUp();
        auto* es = engine::GameObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<KorvoPointerInputModule>();
        canvas = pageRoot->parent();
        canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
        uitest::Log().clear();
    }
    static std::vector<std::string> Tap(Vector2 at) {
        uitest::Log().clear();
        engine::Input::SimulateTouchDown(0, at);
        Step();
        engine::Input::SimulateTouchUp(0);
        Step();
        return uitest::Log();
    }
    engine::Transform* canvas = nullptr;
};

}  // namespace

TEST_F(PointerInputTest, AUIMaskLetsTouchesThroughItsHoleOnly) {
    ImageAt(canvas, "button", 0, 0, 300, 300)->AddComponent<uitest::Recorder>();
    // The hole is the mask's own rectangle; the blocking overlay below it covers the screen.
    auto* hole = engine::GameObject::Create("hole", true);
    auto* holeRt = static_cast<engine::RectTransform*>(hole->transform());
    holeRt->SetParent(canvas, false);
    holeRt->SetAnchorMin(Vector2::zero);
    holeRt->SetAnchorMax(Vector2::zero);
    holeRt->SetPivot(Vector2::zero);
    holeRt->SetSizeDelta({200, 200});
    holeRt->SetPosition({0, 0, 0});
    auto* mask = hole->AddComponent<UIMask>();
    ImageAt(hole->transform(), "overlay", 0, 0, 1080, 1920)->AddComponent<uitest::Recorder>();

    EXPECT_EQ(Tap({100, 100})[1], "button down");   // in the hole: through to the button
    EXPECT_EQ(Tap({250, 250})[1], "overlay down");  // outside: the overlay catches it
    mask->SetEnabled(false);                        // a disabled mask lets nothing hit the overlay
    EXPECT_EQ(Tap({250, 250})[1], "button down");
}

TEST_F(PointerInputTest, AgainProcessesTheInputOnceMoreInTheSameUpdate) {
    ImageAt(canvas, "button", 0, 0, 300, 300)->AddComponent<AgainOnce>();
    engine::Input::SimulateTouchDown(0, {50, 50});
    Step();
    const std::vector<std::string> log = uitest::Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "button down"), 2);
    EXPECT_FALSE(KorvoPointerInputModule::again);
}

TEST_F(PointerInputTest, APointerIdContainerKeepsItsOwnerUntilTheOwnerLifts) {
    PointerIdContainer owner;
    EXPECT_FALSE(owner.Press());
    owner.SetPointerId(3);
    owner.SetPointerId(5);  // taken already
    EXPECT_EQ(owner.PointerId(), 3);

    engine::Input::SimulateTouchDown(3, {10, 10});
    Step();
    EXPECT_TRUE(owner.Press());
    EXPECT_TRUE(owner.CheckPointerId(3));
    EXPECT_FALSE(owner.CheckPointerId(5));  // the owner still touches
    EXPECT_FALSE(owner.ClearPointerId(5));
    EXPECT_EQ(owner.PointerId(), 3);

    engine::Input::SimulateTouchUp(3);
    Step(2);  // gone from the touches
    EXPECT_FALSE(owner.Press());
    EXPECT_TRUE(owner.CheckPointerId(5));  // the owner lifted: cleared
    EXPECT_EQ(owner.PointerId(), PointerIdContainer::kNone);
    owner.SetPointerId(7);
    EXPECT_TRUE(owner.ClearPointerId(7));
    EXPECT_EQ(owner.PointerId(), PointerIdContainer::kNone);
}
