// The host facade and the advert adapters: the host adapters through the stand-in host,
// the time-out adapter's wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/RewardTimeOutAdapter.h"
#include "channel/TessalyAdAdapters.h"
#include "channel/TessalyPlatform.h"
#include "engine/LogConsole.h"
#include "engine/tween/MotionScheduler.h"
#include "tests/channel/ChannelTestSupport.h"

namespace {

using namespace Korvo::Channel;
using engine::LogCapture;
using engine::LogType;
using host::ScriptedAnswer;

// Fixture for both kinds of adapter. What a request reports is gathered in one list, calls, so a
// test that makes several requests has to clear it between them.
class AdAdaptersTest : public channeltest::HostChannelTest {
protected:
    // The host facade started as the game starts it.
    Platform* StartHostFacade() {
        // The record with kind 10 is written before the facade starts, because the configuration
        // is kept after its first lookup and a later record would not be read.
        UsePlatform(10);
        RegisterHostPlatform();
        ChannelUtil::InitPlatform(nullptr);
        return Platform::Instance();
    }
    // One rewarded request on the facade's adapter; what it reported, in order.
    std::vector<std::string>& Request(RewardAdAdapter& adapter, const std::string& adId = "place") {
        // These handlers are added and not removed here, so the tests call Request once per
        // adapter; a second call on the same one would leave two finish handlers writing to calls.
        adapter.onShowFinish.Add(lang::Action<>::Lambda([this] { calls.push_back("finish"); }));
        adapter.onLoadFail.Add(lang::Action<>::Lambda([this] { calls.push_back("load fail"); }));
        // The first action is the reward and the second the failure. A load failure comes through
        // its own event above, so the list tells an advert that never loaded from one that was
        // closed early.
        adapter.ShowRewardAd(adId, lang::Action<>::Lambda([this] { calls.push_back("reward"); }),
                             lang::Action<>::Lambda([this] { calls.push_back("fail"); }));
        return calls;
    }
    std::vector<std::string> calls;
};

TEST_F(AdAdaptersTest, TheHostFacadeHasItsServicesAndStartsTheBridgeOnce) {
    // The host has to be in place before the facade starts, since starting the facade also starts
    // the bridge; the next test shows that start failing without a host.
    InstallHost();
    Platform* platform = StartHostFacade();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->Type(), E_PlatformType::Tessaly);
    EXPECT_NE(dynamic_cast<TessalyRewardAdAdapter*>(platform->RewardAd()), nullptr);
    EXPECT_NE(dynamic_cast<TessalyInsertAdAdapter*>(platform->InsertAd()), nullptr);
    EXPECT_EQ(RewardAdAdapter::Instance(), platform->RewardAd());
    EXPECT_EQ(InsertAdAdapter::Instance(), platform->InsertAd());
    EXPECT_NE(dynamic_cast<EnginePlayerPrefs*>(platform->SaveSystem()), nullptr);
    EXPECT_NE(dynamic_cast<EngineSafeArea*>(platform->SafeArea()), nullptr);
    EXPECT_EQ(dynamic_cast<DebugShortcut*>(platform->Shortcut()), nullptr);  // the base service
    // Starts as true so that the false checked below can only have come from the callback, which
    // proves that it ran.
    bool supported = true;
    platform->Shortcut()->IsSupport(lang::Action<bool>::Lambda([&](bool v) { supported = v; }));
    EXPECT_FALSE(supported);
    EXPECT_TRUE(ControllerRegistry::Instance().started());
    EXPECT_TRUE(StartHostBridge());  // a second start only returns
    EXPECT_EQ(setup.host->CallsTo("init").size(), 1U);

    LogCapture log;
    platform->ExitGame();
    EXPECT_TRUE(log.Contains(LogType::Error, "Platform not has exit game function. please overwrite"));
}

// A missing host is a warning at start and an error at the first advert call, but the facade
// itself still exists and its services still answer.
TEST_F(AdAdaptersTest, WithoutAHostTheFacadeStillStartsAndRefusesAdverts) {
    LogCapture log;
    Platform* platform = StartHostFacade();
    ASSERT_NE(platform, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "The host bridge did not start"));
    EXPECT_FALSE(ControllerRegistry::Instance().started());
    platform->RewardAd()->InitRewardAd({"place"});
    Request(*platform->RewardAd());
    // Checked without stepping the engine: with no bridge the request ends inside ShowRewardAd. It
    // counts as a load failure, so neither the reward nor the fail action runs, yet finish is
    // still reported.
    EXPECT_EQ(calls, (std::vector<std::string>{"load fail", "finish"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "Host advert call showVideoAd failed"));
    EXPECT_FALSE(platform->InsertAd()->CheckInsertAd());
    platform->InsertAd()->ShowInsertAd();  // logged, nothing thrown
}

// The host's answers and callbacks decide the request's end, and each request ends once.
TEST_F(AdAdaptersTest, AHostVideoEndsItsRequestOnceByHowItPlayed) {
    // The outcome comes before finish in each row. The refused row also has completes set, so it
    // shows that a refusal ends the request whatever the video would have done.
    struct Case {
        const char* name;
        bool completes;
        bool refused;
        std::vector<std::string> expected;
    } cases[] = {
        {"watched to the end", true, false, {"reward", "finish"}},
        {"closed early", false, false, {"fail", "finish"}},
        {"refused by the host", true, true, {"load fail", "finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each row clears the engine, bridge, facade and
        // configuration by hand and registers the asset kinds again. Otherwise a row would start
        // with the facade and host of the row before.
        engine::Engine::Reset();
        engine::interop::HostInterop::ResetForTests();
        ControllerRegistry::ResetForTests();
        ChannelUtil::ResetForTests();
        ChannelConfig::ResetInstance();
        RegisterChannelConfigAssetKinds();
        calls.clear();
        host::SdkOptions options;
        options.videoCompletes = c.completes;
        InstallHost(options);
        Platform* platform = StartHostFacade();
        if (c.refused) setup.host->Script("showVideoAd", ScriptedAnswer::Value(false));
        platform->RewardAd()->InitRewardAd({"place"});
        Request(*platform->RewardAd());
        // The host's callbacks arrive over later frames, so the engine is stepped before the
        // result is read.
        Step(6);
        EXPECT_EQ(calls, c.expected);
        EXPECT_FALSE(platform->RewardAd()->RequestInProgress());
        // Late notifications of the same advert: a complete after the close, a second close.
        setup.sdk->SendCallback("onVideoComplete", setup.sdk->AdPayload("place"));
        // The request is already over here, so neither notification may add an entry; the same
        // expected list is compared again after a few more frames.
        setup.sdk->SendCallback("onVideoClosed", setup.sdk->AdPayload("place"), 2);
        Step(3);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(AdAdaptersTest, AHostInterstitialIsAskedForThePlaceGame) {
    InstallHost();
    Platform* platform = StartHostFacade();
    InsertAdAdapter* insert = platform->InsertAd();
    insert->InitInsertAd("insert-id");
    EXPECT_EQ(static_cast<TessalyInsertAdAdapter*>(insert)->adId, "insert-id");
    // A scripted answer serves one call: the first check gets false and the second falls back to
    // the host's own answer, true.
    setup.host->Script("hasInterstitialAd", ScriptedAnswer::Value(false));
    EXPECT_FALSE(insert->CheckInsertAd());
    EXPECT_TRUE(insert->CheckInsertAd());
    int opened = 0;
    insert->onOpen.Add(lang::Action<>::Lambda([&] { ++opened; }));
    insert->ShowInsertAd();
    Step(4);
    const auto shows = setup.host->CallsTo("showInterstitialAd");
    ASSERT_EQ(shows.size(), 1U);
    // The id given to InitInsertAd is stored but is not what the host is asked for; the call
    // carries the fixed place name.
    EXPECT_EQ(shows[0].args.at(0).AsText(), "game");
    EXPECT_EQ(opened, 0);  // the host adapter reports no opening
}

// A platform that loads on demand: ready after ProtectedLoadRewardAd only when it reports the load.
class LoadingAdapter : public RewardTimeOutAdapter {
public:
    // Loading does not set this. The test sets it by hand before it reports a load, so it controls
    // both readiness and the moment of the report.
    bool ready = false;
    std::vector<std::string> log;

protected:
    bool CheckRewardAdIsReady(const std::string&) override { return ready; }
    // Only notes the call and never reports a result, so the adapter keeps waiting until the test
    // calls OnRewardAdLoadSuccess or the time runs out.
    void ProtectedLoadRewardAd(const std::string& id) override { log.push_back("load " + id); }
    void ProtectedShowRewardAd(const std::string& id) override { log.push_back("show " + id); }
    void ProtectedDestroyRewardAd() override { log.push_back("destroy"); }
    void InitRewardAd(const std::vector<std::string>&) override {}
};

TEST_F(AdAdaptersTest, TheTimeOutAdapterShowsWhatLoadsInTimeAndGivesUpAfterTheWait) {
    {
        LoadingAdapter ready;
        ready.ready = true;
        // An advert that is ready is shown at once: no load is logged and no id is left waiting.
        Request(ready, "a");
        EXPECT_EQ(ready.log, (std::vector<std::string>{"show a"}));
        EXPECT_FALSE(ready.WaitingAdId().has_value());
    }
    {
        calls.clear();
        LoadingAdapter adapter;
        Request(adapter, "a");
        EXPECT_EQ(adapter.log, (std::vector<std::string>{"load a"}));
        // Set before the report for "b", so the id alone is the reason why nothing is shown.
        adapter.ready = true;
        adapter.OnRewardAdLoadSuccess("b");  // another advert: ignored
        EXPECT_EQ(adapter.log.size(), 1U);
        // 20 steps of 0.25 s make 5 s, still inside the wait, so the load of "a" that follows is
        // accepted.
        Step(20, 0.25F);
        adapter.OnRewardAdLoadSuccess("a");
        EXPECT_EQ(adapter.log, (std::vector<std::string>{"load a", "show a"}));
        adapter.OnReward();
        adapter.ShowRewardAdFinish();
        EXPECT_EQ(calls, (std::vector<std::string>{"reward", "finish"}));
        EXPECT_EQ(adapter.log.back(), "destroy");
        // 48 steps make 12 s, longer than the wait measured in the next block; a timer still
        // running would add a load failure to calls.
        Step(48, 0.25F);  // the wait was stopped with the show
        EXPECT_EQ(calls.size(), 2U);
    }
    {
        // The block before left reward and finish in the list, and the check during the wait needs
        // it empty.
        calls.clear();
        LoadingAdapter adapter;
        Request(adapter, "a");
        // 36 steps make 9 s with nothing reported; the 8 steps below bring it to 11 s, by which
        // time the adapter has given up. The limit therefore lies between the two.
        Step(36, 0.25F);
        EXPECT_TRUE(calls.empty());
        Step(8, 0.25F);
        EXPECT_EQ(calls, (std::vector<std::string>{"load fail", "finish"}));
        EXPECT_FALSE(adapter.WaitingAdId().has_value());
        adapter.ready = true;
        adapter.OnRewardAdLoadSuccess("a");  // after the time-out: ignored
        // The destroy entry comes from the time-out, and no show follows it even though the advert
        // is now ready.
        EXPECT_EQ(adapter.log, (std::vector<std::string>{"load a", "destroy"}));
    }
}

}  // namespace
