// The channel's debug advert and share pages with the debug adapters that open them, on the UI
// module and menu canvas the game uses.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "channel/ChannelEvent.h"
#include "channel/DebugAdAdapters.h"
#include "channel/DebugAdPages.h"
#include "channel/ShareAdapter.h"
#include "content/GameCoreContent.h"
#include "content/UIContent.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "extensions/EngineUtils.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"
#include "tests/support/SourceDir.h"

namespace {

using namespace Korvo::Channel;

// SetUp builds a usable UI in dependency order: the content is registered, the module is
// configured and initialised, and only then is an instance of the menu canvas attached. Tests open
// pages through the adapters, look them up in the module and read the answers from calls.
class ChannelContentTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::Screen::ResetForTests();
        EngineExtensions::EngineUtils::Initialize();
        KorvoContent::RegisterGameCoreContent();
        module = engine::GameObject::Create("UIModule")->AddComponent<UIModule>();
        KorvoContent::ConfigureUIModule(*module);
        module->InitGameModule();
        KorvoContent::AttachMenuCanvas(engine::Object::Instantiate(
            engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kMenuCanvasAddress)));
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        engine::Screen::ResetForTests();
    }
    // A request; the page has loaded and opened a few frames later.
    void Request(DebugRewardAdAdapter& adapter) {
        // Both answers go into one list, so a test sees their order and number, and a second
        // answer to the same request shows up as an extra entry.
        adapter.ShowRewardAd("ad", lang::Action<>::Lambda([this] { calls.push_back("reward"); }),
                             lang::Action<>::Lambda([this] { calls.push_back("fail"); }));
        Step(5);
    }
    // Looked up afresh on each use, so a null result means the page has closed; a pointer kept
    // from an earlier request could not show that.
    UIDebugRewardAdPage* RewardPage() const { return module->GetPage<UIDebugRewardAdPage>(); }

    UIModule* module = nullptr;
    std::vector<std::string> calls;
};

// Success, failure, and a page closed from outside: each request ends once, as its page says.
TEST_F(ChannelContentTest, TheDebugRewardedPageEndsEachRequestOnce) {
    DebugRewardAdAdapter adapter;
    adapter.InitRewardAd({"ad"});
    // This handler stays attached for all three requests and adds to the same list, so each
    // comparison also fixes that the result comes before the finish.
    adapter.onShowFinish.Add(lang::Action<>::Lambda([this] { calls.push_back("finish"); }));

    Request(adapter);
    ASSERT_NE(RewardPage(), nullptr);
    EXPECT_EQ(module->CurUIPageType(), E_UIPageType::UI_DebugRewardAdPage);
    RewardPage()->btnSuccess->onClick().Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "finish"}));
    EXPECT_EQ(RewardPage(), nullptr);  // it closed itself

    calls.clear();
    Request(adapter);
    ASSERT_NE(RewardPage(), nullptr);
    RewardPage()->btnFail->onClick().Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"fail", "finish"}));

    calls.clear();
    Request(adapter);
    ASSERT_NE(RewardPage(), nullptr);
    // Closing the layer goes past both buttons, yet the caller still has to get an answer, and it
    // counts as a failure.
    module->CloseLayerAllPage(module->UIConfig()->GetLayerByName("TopLayer"));
    EXPECT_EQ(calls, (std::vector<std::string>{"fail", "finish"}));
    Step();
    EXPECT_EQ(calls.size(), 2U);
}

TEST_F(ChannelContentTest, TheDebugInterstitialPageReportsItsOpeningAndClosing) {
    DebugInsertAdAdapter adapter;
    int opened = 0;
    int closed = 0;
    adapter.onOpen.Add(lang::Action<>::Lambda([&] { ++opened; }));
    adapter.onClose.Add(lang::Action<>::Lambda([&] { ++closed; }));
    adapter.ShowInsertAd();
    EXPECT_EQ(opened, 0);  // not before the page has opened
    Step(5);
    auto* page = module->GetPage<UIDebugInsertAdPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(opened, 1);
    // The check turns false while the page is open and true again once the close button has ended
    // it.
    EXPECT_FALSE(adapter.CheckInsertAd());
    page->btnClose->onClick().Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(adapter.CheckInsertAd());
    EXPECT_EQ(module->GetPage<UIDebugInsertAdPage>(), nullptr);
}

// A finger down and up at the middle of a widget, each in its own frame.
void Tap(const engine::Component* c) {
    std::array<engine::Vector3, 4> corners{};
    static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so the mean of their coordinates is the centre.
    // World coordinates go straight into the touch, which fits a canvas whose world units are
    // screen pixels.
    const engine::Vector2 at((corners[0].x + corners[2].x) * 0.5F, (corners[0].y + corners[2].y) * 0.5F);
    engine::Input::SimulateTouchDown(0, at);
    engine::Engine::Step(0.02F);
    engine::Input::SimulateTouchUp(0);
    engine::Engine::Step(0.02F);
}

// One second of frames.
void Second() {
    // 50 frames of 0.02 s make one second.
    for (int i = 0; i < 50; ++i)
        engine::Engine::Step(0.02F);
}

// Left alone the reward page counts 3, 2, 1 and succeeds; a fail press ends it with no success.
TEST_F(ChannelContentTest, TheDebugRewardedPageSucceedsAfterThreeSecondsUnlessFailed) {
    DebugRewardAdAdapter adapter;
    adapter.InitRewardAd({"ad"});
    Request(adapter);
    ASSERT_NE(RewardPage(), nullptr);
    const engine::Text* tips = RewardPage()->textTips.Get();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->text(), "Debug RewardAd Playing\nAuto Success After 3s");
    Second();
    EXPECT_EQ(tips->text(), "Debug RewardAd Playing\nAuto Success After 2s");
    Second();
    EXPECT_EQ(tips->text(), "Debug RewardAd Playing\nAuto Success After 1s");
    EXPECT_TRUE(calls.empty());
    Second();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"reward"}));
    EXPECT_EQ(RewardPage(), nullptr);

    calls.clear();
    Request(adapter);
    ASSERT_NE(RewardPage(), nullptr);
    EXPECT_EQ(RewardPage()->textTips->text(), "Debug RewardAd Playing\nAuto Success After 3s");  // anew
    Tap(RewardPage()->btnFail.Get());
    // Four seconds outlast the three-second count, so a countdown that survived the fail press
    // would have added a reward here.
    for (int i = 0; i < 4; ++i)
        Second();
    EXPECT_EQ(calls, (std::vector<std::string>{"fail"}));
}

// The share page: success is raised at the press and again when the count ends (the adapter
// answers the first only); fail closes it and nothing follows.
TEST_F(ChannelContentTest, TheDebugSharePageAnswersThroughItsEvents) {
    int successes = 0;
    // successes counts every raise of the event, shared only what the adapter passes on; after one
    // request they end at 2 and 1.
    KorvoEventSystem::On(ChannelEvent::DebugShareSuccess, lang::Action<>::Lambda([&] { ++successes; }));
    DebugShareAdapter share;
    int shared = 0;
    int failed = 0;
    // Starts a request and waits for its page; the result is null if none has opened. The
    // callbacks fire after this lambda has returned, so they write to the test's own counters.
    const auto request = [&] {
        share.ShareNoServer(lang::Action<>::Lambda([&] { ++shared; }),
                            lang::Action<>::Lambda([&] { ++failed; }));
        Step(5);
        return module->GetPage<UIDebugSharePage>();
    };
    UIDebugSharePage* page = request();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->textTips->text(), "Debug Sharing\nAuto Success After 3s");
    Tap(page->btnSuccess.Get());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(shared, 1);
    EXPECT_NE(module->GetPage<UIDebugSharePage>(), nullptr);  // still counting
    // The count runs on after the press, so three more seconds end it, raise the second success
    // and close the page.
    for (int i = 0; i < 3; ++i)
        Second();
    Step();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(module->GetPage<UIDebugSharePage>(), nullptr);

    page = request();
    ASSERT_NE(page, nullptr);
    Tap(page->btnFail.Get());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(module->GetPage<UIDebugSharePage>(), nullptr);
    // Longer than the count: successes staying at 2 shows that the fail press ended the countdown
    // along with the page.
    for (int i = 0; i < 4; ++i)
        Second();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(shared, 1);
}

}  // namespace

namespace {

// Channel keys and secrets are settings of a channel's build: the shipped records carry none.
TEST(ChannelContent, TheShippedChannelRecordsCarryNoKeysOrSecrets) {
    const std::filesystem::path folder =
        std::filesystem::path(KORVO_SOURCE_DIR) / "assets/Korvo/ChannelConfig";
    // Counted so that a folder without a single channel record fails the test instead of passing
    // with nothing checked.
    int records = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        // parse throws on malformed or unreadable JSON, which ends the test with an error instead
        // of skipping the file.
        const auto root = nlohmann::json::parse(in);
        if (!root.is_array()) continue;  // the selector
        for (const auto& record : root) {
            SCOPED_TRACE(entry.path().filename().string() + " " + record.value("channel", std::string()));
            ++records;
            for (const char* secret : {"appSecret", "appKey", "lunvikKey", "accessToken"}) {
                // A missing field and a null one are skipped; any other value is read as a string,
                // and get throws if it is of another type.
                const auto found = record.find(secret);
                if (found != record.end() && !found->is_null()) {
                    EXPECT_EQ(found->get<std::string>(), "") << secret;
                }
            }
            if (record.contains("tkConfig")) {
                EXPECT_EQ(record["tkConfig"].value("serverUrl", ""), "");
            }
        }
    }
    EXPECT_GT(records, 0);
}

}  // namespace
