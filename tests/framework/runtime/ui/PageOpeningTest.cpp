/*
 * Drives a page module built on four layers and six pages through opens and closes, and checks the
 * events logged, the list of open pages, the pool of kept ones and the click block. An open hands
 * back a task; Step runs the frames in which templates load and clips play, and TakeEvents hands
 * over what was logged since it was last called, so a test drains the log before the part it wants
 * to see alone. Frames are counted against clip lengths, so changing a clip's time means changing
 * the steps too.
 */
#include <gtest/gtest.h>

#include "engine/LogConsole.h"
#include "tests/framework/runtime/ui/UITestSupport.h"

using engine::AssetDatabase;
using uitest::ArgPage;
using uitest::TestPage;
using Strings = std::vector<std::string>;

namespace {

constexpr E_UIPageType kStart = E_UIPageType::UI_StartPage;
constexpr E_UIPageType kShop = E_UIPageType::UI_ShopPage;
constexpr E_UIPageType kSkin = E_UIPageType::UI_SkinPage;
constexpr E_UIPageType kTip = E_UIPageType::UI_RewardTip;
constexpr E_UIPageType kSetting = E_UIPageType::UI_SettingPage;
constexpr E_UIPageType kRevive = E_UIPageType::UI_RevivePage;

// Layers: 0 base (several pages), 1 popups (one at a time), 2 tips (kept when
// lower layers change), 3 top (closed when a popup opens).
class PageOpeningTest : public uitest::UIModuleTest {
protected:
    void SetUp() override {
        UIModuleTest::SetUp();
        uitest::RegisterPage("Start", kStart);
        uitest::RegisterPage("Shop", kShop, 0.1f);  // show and hide clips of 0.1 s
        uitest::RegisterPage("Skin", kSkin);
        uitest::RegisterPage("Tip", kTip);
        uitest::RegisterPage("Setting", kSetting);
        uitest::RegisterPage<ArgPage>("Revive", kRevive);
        // In a layer row the first flag lets several pages be open at once, the second keeps the
        // layer when a lower one changes. In a page row the number is the layer's index, the flag
        // after it allows several instances, and the next one keeps a closed page for reuse: Start
        // is single, Shop is both multiple and cached.
        StartModule(uitest::MakeConfig({{"BaseLayer", true, false},
                                        {"PopLayer", false, false},
                                        {"TipLayer", true, true},
                                        {"TopLayer", true, false}},
                                       {{kStart, "Start", 0, false},
                                        {kShop, "Shop", 1, true, true},
                                        {kSkin, "Skin", 1},
                                        {kTip, "Tip", 2, true, false, false},
                                        {kSetting, "Setting", 3},
                                        {kRevive, "Revive", 0, false}}));
    }
};

}  // namespace

TEST_F(PageOpeningTest, AFirstOpenLoadsBehindTheBlockAndSendsItsEventsInOrder) {
    // The task comes back while the template still loads and is complete one frame later. The
    // reason is checked as well as the block, which ties the block to this page, since its key is
    // made from the page type.
    engine::Task<UIPageBase<>*> task = module->OpenPage(kStart);
    EXPECT_TRUE(TopBlock::IsBlock());  // while the template loads
    EXPECT_EQ(TopBlock::BlockReason().count(KorvoCommon::ClickBlockReason("UI_StartPage")), 1u);
    Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(TopBlock::IsBlock());
    UIPageBase<>* page = task.GetResult();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->gameObject()->name(), "Start(Clone)");
    EXPECT_EQ(page->transform()->parent()->name(), "BaseLayer");
    // The instance wakes before the module reports OpenPage; the page's own open and show follow.
    // Start has no show clip, so its show does not wait for further frames.
    EXPECT_EQ(TakeEvents(), (Strings{"awake UI_StartPage", "OpenPage UI_StartPage", "open UI_StartPage",
                                     "show UI_StartPage"}));
    EXPECT_EQ(module->CurUIPageType(), kStart);

    // A close without a hide clip finishes at once: AfterRealClosePage comes before ClosePage.
    module->ClosePage(page);
    EXPECT_EQ(TakeEvents(), (Strings{"hide UI_StartPage", "close UI_StartPage",
                                     "AfterRealClosePage UI_StartPage", "ClosePage UI_StartPage"}));
    EXPECT_TRUE(module->PagesOpened().empty());
    EXPECT_EQ(module->CurUIPageType(), E_UIPageType::None);
}

TEST_F(PageOpeningTest, ShowAndHideClipsDelayTheirCallbacksAndAReopenWhileHidingMakesAnotherInstance) {
    UIPageBase<>* shop = Open(kShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TakeEvents(), (Strings{"awake UI_ShopPage", "OpenPage UI_ShopPage", "open UI_ShopPage"}));
    // Six frames of 0.02 s make 0.12 s, just past the 0.1 s show clip whose end the show callback
    // waits for.
    Step(6, 0.02f);
    EXPECT_EQ(TakeEvents(), (Strings{"show UI_ShopPage"}));

    module->ClosePage(shop);
    // The page counts as closed from here on, though its close callback and AfterRealClosePage
    // wait for the hide clip to end.
    EXPECT_EQ(TakeEvents(), (Strings{"hide UI_ShopPage", "ClosePage UI_ShopPage"}));
    EXPECT_TRUE(shop->gameObject()->activeSelf());  // still visible while it hides

    // Opened again while hiding: not open, not yet kept: a second instance.
    UIPageBase<>* again = Open(kShop);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, shop);
    // 0.16 s covers the first page's hide clip and the second's show clip, so events of both
    // instances mix in the log. Hence the search for one event instead of a comparison of the
    // whole list.
    Step(8, 0.02f);
    const Strings events = TakeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "AfterRealClosePage UI_ShopPage"), events.end());
    EXPECT_FALSE(shop->gameObject()->activeSelf());  // kept, since the type is cached
    ASSERT_EQ(module->PagePool().size(), 1u);
    EXPECT_EQ(module->PagePool()[0].Get(), shop);
}

TEST_F(PageOpeningTest, ClosingWhileTheShowClipPlaysShowsFirstThenCloses) {
    UIPageBase<>* shop = Open(kShop);
    TakeEvents();
    module->ClosePage(shop);  // the show clip is still playing
    // The close does not wait for the show clip: hide and ClosePage come first, and the show
    // callback follows a frame later, when its routine resumes. A page's show code can therefore
    // run after its hide code.
    EXPECT_EQ(TakeEvents(), (Strings{"hide UI_ShopPage", "ClosePage UI_ShopPage"}));
    Step();
    EXPECT_EQ(TakeEvents(), (Strings{"show UI_ShopPage"}));  // the show routine saw its clip stopped
    Step(8, 0.02f);
    // The close callback still comes after the late show, once the 0.1 s hide clip has ended
    // within these 0.16 s.
    EXPECT_EQ(TakeEvents(), (Strings{"close UI_ShopPage", "AfterRealClosePage UI_ShopPage"}));
}

TEST_F(PageOpeningTest, ASingleInstancePageOpenedAgainIsTheSameAndOnlyItsOpenStepRunsAgain) {
    UIPageBase<>* first = Open(kStart);
    TakeEvents();
    UIPageBase<>* second = Open(kStart);
    EXPECT_EQ(first, second);
    // Neither awake nor OpenPage repeats, because no instance is made and the page is already
    // registered.
    EXPECT_EQ(TakeEvents(), (Strings{"open UI_StartPage", "show UI_StartPage"}));
    EXPECT_EQ(module->PagesOpened().size(), 1u);

    // Several instances where both the entry and the layer allow it.
    Open(kTip);
    Open(kTip);
    // One Start and two Tips: 1 + 2 = 3.
    EXPECT_EQ(module->PagesOpened().size(), 3u);
}

TEST_F(PageOpeningTest, TwoOverlappingOpensOfAnUnloadedSingleInstancePageMakeOneInstance) {
    engine::Task<UIPageBase<>*> a = module->OpenPage(kStart);
    // The second call comes before any instance exists, so a look at the open pages alone would
    // not stop a duplicate.
    engine::Task<UIPageBase<>*> b = module->OpenPage(kStart);
    Step();
    ASSERT_TRUE(a.IsCompletedSuccessfully() && b.IsCompletedSuccessfully());
    EXPECT_EQ(a.GetResult(), b.GetResult());
    EXPECT_EQ(module->PagesOpened().size(), 1u);
    EXPECT_EQ(ChildNames(0), (Strings{"Start(Clone)"}));
    EXPECT_EQ(AssetDatabase::RequestCount("Start"), 1);  // one load shared by both
    // Two opens overlapped, so a release missed by either would leave clicks blocked here.
    EXPECT_FALSE(TopBlock::IsBlock());
}

TEST_F(PageOpeningTest, APopupDisplacesItsLayerAndHigherLayersButThoseThatIgnoreLowerLayers) {
    Open(kStart);
    Open(kSkin);
    Open(kTip);
    Open(kSetting);
    // Drains the events of the four opens, so that the log below holds just what opening Shop
    // causes.
    TakeEvents();
    Open(kShop);
    const Strings events = TakeEvents();
    const auto has = [&events](const std::string& e) {
        return std::find(events.begin(), events.end(), e) != events.end();
    };
    EXPECT_TRUE(has("ClosePage UI_SkinPage"));     // same layer
    EXPECT_TRUE(has("ClosePage UI_SettingPage"));  // higher layer
    EXPECT_FALSE(has("ClosePage UI_RewardTip"));   // ignores lower layers
    EXPECT_FALSE(has("ClosePage UI_StartPage"));   // lower layer
    // Displaced pages close before the new page is registered.
    EXPECT_LT(std::find(events.begin(), events.end(), "ClosePage UI_SkinPage") - events.begin(),
              std::find(events.begin(), events.end(), "OpenPage UI_ShopPage") - events.begin());
    // The list keeps the order of opening: Skin and Setting drop out of Start, Skin, Tip, Setting,
    // and Shop joins at the end.
    Strings open;
    for (const auto& p : module->PagesOpened())
        open.push_back(ToString(p->PageType()));
    EXPECT_EQ(open, (Strings{"UI_StartPage", "UI_RewardTip", "UI_ShopPage"}));
}

TEST_F(PageOpeningTest, PagesStackByZIndexWithinTheirLayer) {
    uitest::RegisterPage("Z200", E_UIPageType::UI_DailyTaskPage);
    uitest::RegisterPage("Z1000", E_UIPageType::UI_CarnivalTaskPage);
    uitest::RegisterPage("Z500", E_UIPageType::UI_SignInPage);
    uitest::RegisterPage("Z200b", E_UIPageType::UI_RewardWallPage);
    // One layer replaces the four, and the last value of each page row is its z-index. The module
    // is initialised again afterwards so that it works from the new configuration.
    module->m_uiConfig =
        uitest::MakeConfig({{"BaseLayer", true, false}},
                           {{E_UIPageType::UI_DailyTaskPage, "Z200", 0, true, false, true, 200},
                            {E_UIPageType::UI_CarnivalTaskPage, "Z1000", 0, true, false, true, 1000},
                            {E_UIPageType::UI_SignInPage, "Z500", 0, true, false, true, 500},
                            {E_UIPageType::UI_RewardWallPage, "Z200b", 0, true, false, true, 200}});
    module->InitGameModule();
    Open(E_UIPageType::UI_CarnivalTaskPage);
    Open(E_UIPageType::UI_DailyTaskPage);  // goes below the page of 1000
    EXPECT_EQ(ChildNames(0), (Strings{"Z200(Clone)", "Z1000(Clone)"}));
    Open(E_UIPageType::UI_SignInPage);  // between 200 and 1000
    EXPECT_EQ(ChildNames(0), (Strings{"Z200(Clone)", "Z500(Clone)", "Z1000(Clone)"}));
    Open(E_UIPageType::UI_RewardWallPage);  // above the page of equal z-index
    // A page goes after the siblings whose z-index is not above its own: among 200, 500 and 1000,
    // a new 200 passes the first and lands at index 1.
    EXPECT_EQ(ChildNames(0), (Strings{"Z200(Clone)", "Z200b(Clone)", "Z500(Clone)", "Z1000(Clone)"}));
    Open(E_UIPageType::UI_CarnivalTaskPage);  // 1000: always last
    EXPECT_EQ(ChildNames(0).back(), "Z1000(Clone)");
    // The fifth child is a second instance of Z1000, which its row allows. Both carry the same
    // name, so the count is what shows it.
    EXPECT_EQ(ChildNames(0).size(), 5u);
}

TEST_F(PageOpeningTest, ACachedPageIsKeptAndReusedWithoutASecondCreationHook) {
    UIPageBase<>* shop = Open(kShop);
    // The show clip ends within 0.12 s here and the hide clip within 0.16 s below. A page reaches
    // the pool only after its hide clip, so too few frames would leave the pool empty.
    Step(6, 0.02f);
    module->ClosePage(shop);
    Step(8, 0.02f);
    ASSERT_EQ(module->PagePool().size(), 1u);
    TakeEvents();
    UIPageBase<>* again = Open(kShop);
    EXPECT_EQ(again, shop);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_TRUE(module->PagePool().empty());
    const Strings events = TakeEvents();
    // Waking belongs to creation, so a reused page skips it but goes through OpenPage like a new
    // one.
    EXPECT_EQ(std::count(events.begin(), events.end(), "awake UI_ShopPage"), 0);
    EXPECT_EQ(events.front(), "OpenPage UI_ShopPage");

    // Closing a layer to destroy it does not keep even a cached page.
    const engine::Ref<UIPageBase<>> shopRef(shop);
    module->CloseAndDestroyLayerAllPage(1);
    Step(8, 0.02f);
    EXPECT_TRUE(module->PagePool().empty());
    EXPECT_FALSE(shopRef);
}

TEST_F(PageOpeningTest, TheBlockIsReleasedWhenTheTemplateLoadFailsOrThrows) {
    AssetDatabase::SetFailure("Start");
    engine::LogCapture capture;
    engine::Task<UIPageBase<>*> failed = module->OpenPage(kStart);
    EXPECT_TRUE(TopBlock::IsBlock());
    Step();
    EXPECT_FALSE(TopBlock::IsBlock());
    EXPECT_TRUE(failed.IsFaulted());  // the missing template ends the task with its error
    // The error is kept in the task and thrown when the result is asked for; the call to OpenPage
    // does not throw.
    EXPECT_THROW(failed.GetResult(), lang::NullReferenceException);
    EXPECT_TRUE(module->PagesOpened().empty());

    // A later open loads again once the template can be had.
    AssetDatabase::ClearFailure("Start");
    EXPECT_NE(Open(kStart), nullptr);

    // A reference without an address throws from the load itself.
    auto broken = std::make_shared<UIConfigInfo>();
    // The entry gets a type and a layer but no reference. Init follows the replacement of the
    // list, since the entries have changed under it.
    broken->m_uiPageType = kSkin;
    broken->m_layer = 0;
    module->m_uiConfig->m_configs = {broken};
    module->m_uiConfig->Init();
    engine::Task<UIPageBase<>*> thrown = module->OpenPage(kSkin);
    // No Step comes first: the load fails before anything is waited for, so the task is already
    // faulted on return and the block must be gone by then too.
    EXPECT_TRUE(thrown.IsFaulted());
    EXPECT_THROW(thrown.GetResult(), lang::InvalidOperationException);
    EXPECT_FALSE(TopBlock::IsBlock());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "AssetReference"));
}

TEST_F(PageOpeningTest, OpenArgumentsReachTheMatchingPageBaseOnly) {
    // The argument types are spelled out because they decide whether the page's open runs: this
    // page takes an int32_t and a string, and a lone string further down reaches nothing.
    engine::Task<void> open = module->OpenPage(kRevive, int32_t{3}, std::string("x"));
    Step();
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_EQ(TakeEvents(), (Strings{"OpenPage UI_RevivePage", "open 3 x", "show"}));

    // The same type again: the open instance takes the new arguments.
    module->OpenPage(kRevive, int32_t{4}, std::string("y"));
    // No Step is needed, since the instance is open and its callbacks run inside the call.
    EXPECT_EQ(TakeEvents(), (Strings{"open 4 y", "show"}));
    // Arguments of other kinds: nothing runs; without arguments: the empty open, then the show.
    module->OpenPage(kRevive, std::string("wrong"));
    EXPECT_TRUE(TakeEvents().empty());
    Open(kRevive);
    EXPECT_EQ(TakeEvents(), (Strings{"show"}));
    // A page of another kind is placed and opened without its callbacks.
    module->OpenPage(kStart, int32_t{1});
    Step();
    // Neither open nor show is logged, yet the page is registered, so the list holds Revive and
    // Start.
    EXPECT_EQ(TakeEvents(), (Strings{"awake UI_StartPage", "OpenPage UI_StartPage"}));
    EXPECT_EQ(module->PagesOpened().size(), 2u);
}

TEST_F(PageOpeningTest, FailuresOfPageCallbacksAreLoggedAndNeverReachTheOpener) {
    auto* info = module->m_uiConfig->Find(kStart);
    ASSERT_NE(info, nullptr);
    engine::LogCapture capture;
    module->LoadPageAsync(kStart);
    Step();
    // The cast gives access to the failure switches of the test page. The first open has to
    // succeed, as there is no page to set them on before it.
    auto* page = dynamic_cast<TestPage*>(Open(kStart));
    ASSERT_NE(page, nullptr);
    page->failOpen = true;
    engine::Task<UIPageBase<>*> again = module->OpenPage(kStart);
    // Start is single, so this call reruns the open callback on the same instance. The callback
    // fails, but the task completes and the page stays registered.
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(capture.Contains(engine::LogType::Info, "打开界面内部报错:"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "open failed"));
    EXPECT_EQ(module->PagesOpened().size(), 1u);  // still open

    page->failHide = true;
    module->ClosePage(page);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "关闭界面内部报错: hide failed堆栈:"));
    // A failing hide does not stop the close: the page still leaves the list.
    EXPECT_TRUE(module->PagesOpened().empty());

    // The cast picks the form of ClosePage that takes a page; a null there is reported in the log.
    module->ClosePage(static_cast<UIPageBase<>*>(nullptr));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "试图关闭一个null的UIPage"));
}

TEST_F(PageOpeningTest, ATypeWithoutAnEntryOpensNothingAndNeverThrows) {
    engine::LogCapture capture;
    engine::Task<UIPageBase<>*> open = module->OpenPage(E_UIPageType::UI_GamePlay);
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    // Without an entry there is nothing to load, so the task is complete without a Step. The null
    // result is what tells the caller that no page opened.
    EXPECT_EQ(open.GetResult(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "No page of type UI_GamePlay"));  // the missing page
    EXPECT_TRUE(module->OpenPage(E_UIPageType::UI_GamePlay, int32_t{1}).IsCompletedSuccessfully());
    // Two opens found no page but only the first logged an error. This count has to come before
    // LoadPageAsync, which adds an error of its own.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1);  // the forms with arguments stay silent
    module->LoadPageAsync(E_UIPageType::UI_GamePlay);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "UIConfig does not have this page:UI_GamePlay"));
}

TEST_F(PageOpeningTest, ClosingByTypeAndByLayer) {
    Open(kTip);
    Open(kTip);
    Open(kTip);
    // The count runs 3, 2, 0: the flag limits the close to one instance, and without it all
    // instances of the type go. Tips have no hide clip, so no frames are needed.
    module->ClosePage(kTip, true);  // the newest only
    EXPECT_EQ(module->PagesOpened().size(), 2u);
    module->ClosePage(kTip);
    EXPECT_TRUE(module->PagesOpened().empty());

    Open(kTip);
    Open(kTip);
    Open(kTip);
    Open(kStart);
    module->CloseLayerAllPage(2);  // every tip, none of the base layer
    ASSERT_EQ(module->PagesOpened().size(), 1u);
    EXPECT_EQ(module->PagesOpened()[0]->PageType(), kStart);
    // An index that names no layer closes nothing, so Start stays.
    module->CloseLayerAllPage(-1);
    EXPECT_EQ(module->PagesOpened().size(), 1u);
}

TEST_F(PageOpeningTest, AnotherClipEndsWithItsFinishCallbackAndTheDestroyFlagOnlyRises) {
    UIPageBase<>* shop = Open(kShop);
    // Lets the show clip end first, or its show callback would land among the events checked
    // below.
    Step(6, 0.02f);
    shop->Animation()->AddClip({"Wiggle", 0.05f});
    TakeEvents();
    shop->PlayAnimation("Wiggle");
    EXPECT_TRUE(TakeEvents().empty());
    // Four frames make 0.08 s, which outlasts the clip of 0.05 s.
    Step(4, 0.02f);
    EXPECT_EQ(TakeEvents(), (Strings{"finished Wiggle UI_ShopPage"}));
    shop->PlayAnimation("NoSuchClip");  // never plays: finished in the same frame
    EXPECT_EQ(TakeEvents(), (Strings{"finished NoSuchClip UI_ShopPage"}));

    // Once raised, the flag ignores a later false, so a request to destroy the page cannot be
    // taken back.
    shop->SetDestroyOnClose(true);
    shop->SetDestroyOnClose(false);
    EXPECT_TRUE(shop->DestroyOnClose());
}

TEST_F(PageOpeningTest, ClosingALayerOrATypeWithdrawsTheOpensStillLoading) {
    // A plain function pointer is enough for the close, because the lambdas capture nothing: the
    // module comes in as an argument and kStart is a constant.
    struct Case {
        const char* name;
        void (*close)(UIModule&);
        size_t opened;  // pages open once the loads end
    };
    const Case cases[] = {
        {"the layer", [](UIModule& m) { m.CloseLayerAllPage(0); }, 0},
        {"the layer, destroying", [](UIModule& m) { m.CloseAndDestroyLayerAllPage(0); }, 0},
        {"the type", [](UIModule& m) { m.ClosePage(kStart); }, 0},
        {"another layer", [](UIModule& m) { m.CloseLayerAllPage(2); }, 1},
    };
    // The cases share one module, so each must leave it as it was found. The last one leaves Start
    // open, hence the destroying close at the end, and a template still loaded would let the next
    // open complete before its close is called.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Task<UIPageBase<>*> task = module->OpenPage(kStart);
        ASSERT_FALSE(task.IsCompleted());  // the template is loading
        c.close(*module);
        Step();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        // A withdrawn open ends successfully with a null page instead of an error, so whoever
        // awaits it has to check for null.
        EXPECT_EQ(task.GetResult() != nullptr, c.opened == 1);
        EXPECT_EQ(module->PagesOpened().size(), c.opened);
        EXPECT_FALSE(TopBlock::IsBlock());
        module->CloseAndDestroyLayerAllPage(0);
        Step();
        module->ReleasePage(kStart);  // the next case loads it again
    }
    // An open made after the close is not touched by it.
    module->CloseLayerAllPage(0);
    // A close withdraws the opens pending at that moment and leaves nothing behind that would drop
    // a later one.
    engine::Task<UIPageBase<>*> later = module->OpenPage(kStart);
    Step();
    ASSERT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_NE(later.GetResult(), nullptr);
}
