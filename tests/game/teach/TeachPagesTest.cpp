// The tutorial pages on the shipped templates and the page instructions: the mask's
// search, placing and touch forwarding, the text page, the other page instructions,
// and completions that arrive after their instruction was left.

#include <algorithm>
#include <array>

#include "content/TeachContent.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/runtime/TeachBlock.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/redpoint/Cmpt_Show.h"
#include "framework/runtime/ui/UICommonConfirmPage.h"
#include "game/teach/UITeachDragPage.h"
#include "game/teach/UITeachMaskPage.h"
#include "game/teach/UITeachTipsPage.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/teach/TeachTestSupport.h"

using namespace teachtest;
using engine::Vector2;

namespace {

class TeachPages : public TeachUITest {
protected:
    void SetUp() override {
        TeachUITest::SetUp();
        uitest::Log().clear();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        uitest::Log().clear();
        TeachUITest::TearDown();
    }

    // A frame that also steps the test's runners.
    void Tick(int frames = 1, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
            runner.Update(dt);
            second.Update(dt);
        }
    }
    void Run(KorvoScript<OtherData>& r, const std::string& script) {
        r.Init(ScriptUtil::GetConfig(script), data, UpdateType::Sync);
        r.Update(0);
    }
    // An image with a recorder of its pointer events under the base layer: x, y, w, h in
    // screen pixels from the lower left corner.
    uitest::Recorder* Target(const std::string& name, float x, float y, float w, float h) {
        auto* go = engine::GameObject::Create(name, true);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetParent(baseLayer, false);
        rt->SetAnchorMin(Vector2::zero);
        rt->SetAnchorMax(Vector2::zero);
        rt->SetPivot(Vector2::zero);
        rt->SetSizeDelta(Vector2(w, h));
        rt->SetAnchoredPosition(Vector2(x, y));
        engine::Image* image = go->AddComponent<engine::Image>();
        auto* recorder = image->gameObject()->AddComponent<uitest::Recorder>();
        recorder->withId = true;
        return recorder;
    }
    static std::vector<std::string> TakeTouches() {
        std::vector<std::string> out;
        out.swap(uitest::Log());
        return out;
    }
    static void Down(int32_t finger, Vector2 at) {
        engine::Input::SimulateTouchDown(finger, at);
        Step();
    }
    static void Up(int32_t finger) {
        engine::Input::SimulateTouchUp(finger);
        Step();
    }
    static void Tap(int32_t finger, Vector2 at) {
        Down(finger, at);
        Up(finger);
    }
    UITeachMaskPage* Mask() const { return ui->GetPage<UITeachMaskPage>(); }
    UITeachTipsPage* Tip() const { return ui->GetPage<UITeachTipsPage>(); }

    OtherData data;
    KorvoScript<OtherData> runner;
    KorvoScript<OtherData> second;
    using Log = std::vector<std::string>;
};

}  // namespace

TEST_F(TeachPages, TheMaskForwardsTheHolesTouchesFromOnePointerAfterAnUnscaledCoolDown) {
    Target("Target", 340, 900, 400, 200);
    LoadScripts(
        {"Mask\n1\nShowMaskByPath \"MenuCanvas(Clone)/Content/BaseLayer/Target\",1,1,2,0,0,0,204\n"
         "Note \"released\"\n"});
    Run(runner, "Mask");
    Tick(5);  // the template, the search, and the hole 0.03 s later
    UITeachMaskPage* page = Mask();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Target(), nullptr);
    EXPECT_EQ(page->maskParent->anchoredPosition(), Vector2(540, 1000));  // over the target, its size
    EXPECT_EQ(page->maskParent->sizeDelta(), Vector2(400, 200));
    EXPECT_TRUE(page->finger->gameObject()->activeSelf());
    EXPECT_EQ(page->mask->spritePtr(), page->circleSprite);
    EXPECT_FLOAT_EQ(page->block->color().a, 0.8f);
    const Vector2 hole(540, 1000);

    Tick(50);  // 1 s of the 2 s cool-down: a tap neither reaches the target nor closes the mask
    Tap(0, hole);
    EXPECT_TRUE(TakeTouches().empty());
    EXPECT_NE(Mask(), nullptr);

    engine::Time::SetTimeScale(0);  // the cool-down runs on unscaled time
    Tick(55);
    Tap(3, {100, 100});  // the dark background swallows touches outside the hole
    EXPECT_TRUE(TakeTouches().empty());

    Down(0, hole);
    EXPECT_EQ(TakeTouches(), (Log{"Target down 0"}));
    EXPECT_TRUE(page->Press());
    Down(1, hole + Vector2(20, 0));  // a second pointer on the held hole is ignored, its release too
    Up(1);
    EXPECT_TRUE(TakeTouches().empty());
    engine::Input::SimulateTouchMove(0, {540, 1400});  // leaving the hole exits the target; the mask stays
    Step();
    EXPECT_EQ(TakeTouches(), (Log{"Target exit 0"}));
    EXPECT_FALSE(page->Press());
    Up(0);
    EXPECT_TRUE(TakeTouches().empty());
    Tick();
    EXPECT_EQ(Mask(), page);
    EXPECT_TRUE(TakeNotes().empty());

    Down(2, hole);  // a new press is taken; its release clicks the target and closes the mask
    Up(2);
    EXPECT_EQ(TakeTouches(), (Log{"Target down 2", "Target up 2", "Target click 2"}));
    EXPECT_EQ(Mask(), nullptr);
    Tick();
    EXPECT_EQ(TakeNotes(), (Log{"released"}));  // the blocking instruction ended with the close
}

TEST_F(TeachPages, AFailedSearchClosesTheMaskAndReleasesItsBlockingInstruction) {
    Target("Below", 0, 0, 1080, 1920);
    LoadScripts(
        {"Lost\n1\nShowMaskByPath \"MenuCanvas(Clone)/Content/BaseLayer/Nowhere\",1,0,0,0,0,0,200\n"
         "Note \"went on\"\n"});
    engine::LogCapture log;
    Run(runner, "Lost");
    Tick(20);  // searching: everything is blocked
    ASSERT_NE(Mask(), nullptr);
    Tap(0, {540, 960});
    EXPECT_TRUE(TakeTouches().empty());
    EXPECT_TRUE(TakeNotes().empty());

    Tick(60);  // five searches 0.3 s apart
    EXPECT_EQ(Mask(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "can not find gameObject :::\nMenuCanvas(Clone)/Content/BaseLayer/Nowhere"));
    EXPECT_EQ(TakeNotes(), (Log{"went on"}));
    Tap(0, {540, 960});
    EXPECT_EQ(TakeTouches(), (Log{"Below enter 0", "Below down 0", "Below init-drag 0", "Below up 0",
                                  "Below click 0", "Below exit 0"}));
}

TEST_F(TeachPages, ANonBlockingMaskCompletesWhenOpenAndLetsTheHoleThroughToItsTarget) {
    LoadScripts(
        {"Look\n1\nShowMaskByPath \"MenuCanvas(Clone)/Content/BaseLayer/Late\",0,0,0,1,0,0,120\n"
         "Note \"after open\"\n"});
    Run(runner, "Look");
    EXPECT_TRUE(runner.Running());  // the page is loading
    Tick(3);
    EXPECT_EQ(TakeNotes(), (Log{"after open"}));  // before the target exists
    ASSERT_NE(Mask(), nullptr);
    EXPECT_EQ(Mask()->Target(), nullptr);

    uitest::Recorder* late = Target("Late", 440, 400, 200, 100);
    auto* rules = late->gameObject()->AddComponent<Cmpt_Show>();
    engine::Ref<Cmpt_Show> rulesRef(rules);
    Tick(20);
    UITeachMaskPage* page = Mask();
    ASSERT_EQ(page->Target(), late->gameObject());
    EXPECT_FALSE(rulesRef);  // its show rules can no longer hide it during the step
    EXPECT_EQ(page->maskParent->sizeDelta(), Vector2(200, 100));
    EXPECT_FALSE(page->finger->gameObject()->activeSelf());
    EXPECT_FALSE(page->fakeButton->Target()->raycastTarget());

    Tap(0, {540, 450});  // through the hole to the target itself; the mask stays
    EXPECT_EQ(TakeTouches(), (Log{"Late enter 0", "Late down 0", "Late init-drag 0", "Late up 0",
                                  "Late click 0", "Late exit 0"}));
    Tap(0, {540, 1500});  // the background blocks the rest (bgBlock)
    EXPECT_TRUE(TakeTouches().empty());
    EXPECT_EQ(Mask(), page);

    // A size of its own: 100 wide and 0 high is taken as it is.
    UITeachMaskPage::InitParam param = page->Param();
    param.width = 100;
    param.height = 0;
    page->OnOpen(param);
    Tick(20);
    EXPECT_EQ(page->maskParent->sizeDelta(), Vector2(100, 0));
}

TEST_F(TeachPages, TheTextPageClosesOnAClickAfterItsUnscaledCoolDownOrOnAClosePage) {
    LanguageUtil::SetCurLanguage(engine::SystemLanguage::English);
    LoadScripts({"Tip\n1\nShowTeachTips \"Teach_FirstBattle_Welcome\",1,2,128,1\nNote \"tip closed\"\n",
                 "Hint\n1\nShowTeachTips \"Teach_FirstBattle_Defend\",0,0,0,0\nNote \"hint shown\"\n"
                 "ShowTeachTips \"Teach_FirstBattle_Defend\",1,0,0,30\nNote \"closed from elsewhere\"\n",
                 "Close\n1\nClosePage 5001\n"});
    Run(runner, "Tip");
    Tick(3);
    UITeachTipsPage* page = Tip();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->content->text(), "Welcome to the battle! Enemies are coming from above.");
    EXPECT_EQ(static_cast<engine::RectTransform*>(page->panel->transform())->anchoredPosition(),
              static_cast<engine::RectTransform*>(page->panels[2]->transform())->anchoredPosition());
    EXPECT_TRUE(page->bg->raycastTarget());
    EXPECT_FLOAT_EQ(page->bg->color().a, 128.f / 255.f);

    Tap(0, {100, 100});  // within the cool-down
    EXPECT_NE(Tip(), nullptr);
    engine::Time::SetTimeScale(0);
    Tick(50);
    Tap(0, {100, 100});  // the cool-down ran out in unscaled time
    EXPECT_EQ(Tip(), nullptr);
    Tick();
    EXPECT_EQ(TakeNotes(), (Log{"tip closed"}));

    Run(runner, "Hint");  // not blocking: goes on once open; blocking: until the page closes
    Tick(3);
    EXPECT_EQ(TakeNotes(), (Log{"hint shown"}));
    Tick(3);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_TRUE(TakeNotes().empty());
    Run(second, "Close");  // 'ClosePage 5001' from another script ends the wait
    EXPECT_EQ(Tip(), nullptr);
    Tick();
    EXPECT_EQ(TakeNotes(), (Log{"closed from elsewhere"}));
}

TEST_F(TeachPages, AnOpeningThatFinishesAfterItsScriptWasClearedOrRestartedCompletesNothing) {
    LoadScripts({"Tip\n1\nShowTeachTips \"Teach_FirstBattle_Defend\",0,0,0,0\nNote \"tip\"\n",
                 "Wait\n1\nStartSuspend \"never\"\nNote \"wrongly released\"\n"});
    engine::AssetDatabase::Hold(KorvoContent::kTeachTipPageAddress);
    Run(runner, "Tip");
    Tick(2);
    Run(runner, "Wait");  // restarted while the tip page still loads
    Run(second, "Tip");
    second.Clear();  // cleared while it loads
    engine::AssetDatabase::ReleaseHold(KorvoContent::kTeachTipPageAddress);
    Tick(5);
    EXPECT_NE(Tip(), nullptr);  // the page opened all the same
    EXPECT_TRUE(runner.Running());
    EXPECT_EQ(runner.GetRunningData().orderData->SuspendTag(), "never");
    EXPECT_TRUE(second.End());
    EXPECT_TRUE(TakeNotes().empty());

    Run(runner, "Tip");  // an opening of its own still completes
    Tick(2);
    EXPECT_EQ(TakeNotes(), (Log{"tip"}));
}

TEST_F(TeachPages, PagesOpenAndCloseByTypeAndTheDragPageWaitsForItsClose) {
    LoadScripts(
        {"Open\n1\nOpenPage 102\nNote \"confirm open\"\nOpenPage 20000\nNote \"nothing to open\"\n"
         "ClosePage 102\nClosePage 30000\nNote \"closed\"\n",
         "Drag\n1\nShowTeachDrag \"\",1,2,3,4\nNote \"dragged\"\n", "EndDrag\n1\nClosePage 5500\n"});
    engine::LogCapture log;
    Run(runner, "Open");
    EXPECT_TRUE(TakeNotes().empty());
    Tick(5);
    EXPECT_EQ(TakeNotes(), (Log{"confirm open", "nothing to open", "closed"}));
    EXPECT_EQ(ui->GetPage<UICommonConfirmPage>(), nullptr);

    Run(runner, "Drag");
    Tick(5);
    auto* drag = ui->GetPage<UITeachDragPage>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->Param().startPos, engine::Vector2Int(1, 2));
    EXPECT_EQ(drag->Param().endPos, engine::Vector2Int(3, 4));
    EXPECT_TRUE(TakeNotes().empty());
    Run(second, "EndDrag");
    Tick();
    EXPECT_EQ(TakeNotes(), (Log{"dragged"}));
}

TEST_F(TeachPages, PauseAndBlockReasonsAreSetsAndATagWaitsForItsSignal) {
    World* world = engine::GameObject::Create("World")->AddComponent<World>();
    LoadScripts({"Pause\n1\nPauseGame 1\nPauseGame 1\n", "Resume\n1\nPauseGame 0\n",
                 "Block\n1\nShowTeachBlock 1\n", "Unblock\n1\nShowTeachBlock 0\n", "Top\n1\nShowTopBlock 1\n",
                 "Untop\n1\nShowTopBlock 0\n", "Tag\n1\nStartSuspend \"go\"\nNote \"signalled\"\n",
                 "Empty\n1\nStartSuspend \"\"\nNote \"never\"\n"});
    auto once = [&](const char* script, auto& data) {
        KorvoScript<std::remove_reference_t<decltype(data)>> r;
        r.Init(ScriptUtil::GetConfig(script), data, UpdateType::AtOnce);
    };
    once("Pause", data);
    EXPECT_EQ(world->PauseReasonCount(), 1);
    once("Resume", data);  // twice paused, once resumed: no pause left for the reason
    EXPECT_FALSE(world->IsPause());
    world->Pause(std::string("Menu"));
    once("Pause", data);
    once("Resume", data);
    EXPECT_TRUE(world->IsPause());  // another reason stays

    OtherData more;
    once("Block", data);
    once("Block", more);  // scripts of one data type give one reason
    once("Unblock", data);
    EXPECT_FALSE(TeachBlock::IsBlock());
    once("Block", data);
    teach = engine::GameObject::Create("TeachModule")->AddComponent<TeachModule>();
    once("Block", *teach);  // another data type, another reason
    once("Unblock", more);
    EXPECT_TRUE(TeachBlock::IsBlock());
    once("Unblock", *teach);
    EXPECT_FALSE(TeachBlock::IsBlock());
    once("Top", data);
    EXPECT_TRUE(TopBlock::IsBlock());
    once("Untop", data);
    EXPECT_FALSE(TopBlock::IsBlock());

    Run(runner, "Empty");  // the empty tag matches nothing, also the empty signal
    Run(second, "Tag");
    ScriptUtil::EndSuspend("");
    Tick(3);
    EXPECT_TRUE(TakeNotes().empty());
    ScriptUtil::EndSuspend("go");
    Tick(3);
    EXPECT_EQ(TakeNotes(), (Log{"signalled"}));
    EXPECT_TRUE(runner.Running());
}
