// Host callbacks: the dispatcher, the envelope, the receiver object, the controllers'
// listeners and held values, and a rewarded video end to end through the stand-in host.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "channel/bridge/AdControllers.h"
#include "channel/bridge/BridgeDefaults.h"
#include "channel/bridge/CallbackDispatcher.h"
#include "channel/bridge/HostCallbackReceiver.h"
#include "channel/bridge/HostMessageController.h"
#include "channel/bridge/ValueControllers.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "lang/Exceptions.h"
#include "tests/channel/bridge/BridgeTestSupport.h"

using engine::LogCapture;
using engine::LogType;

namespace {

std::string Envelope(std::string_view method, std::string_view param) {
    nlohmann::json envelope = {{"method", method}, {"param", param}};
    return envelope.dump();
}

// Sends a raw text to the receiver the way the host does, and runs the frame that delivers it.
void HostSends(const std::string& text) {
    engine::interop::HostInterop::SendMessage(std::string(BridgeDefaults::apiName),
                                              std::string(BridgeDefaults::apiMethod), text);
    engine::Engine::Step(0.02F);
}

class VideoListener : public IVideoAdListener {
public:
    std::vector<std::string> events;
    void Started(const GameAd& ad) override { events.push_back("started " + ad.entry); }
    void Closed(const GameAd& ad) override { events.push_back("closed " + ad.entry); }
    void Clicked(const GameAd& ad) override { events.push_back("clicked " + ad.entry); }
    void Completed(const GameAd& ad) override { events.push_back("completed " + ad.entry); }
};

class ThemeListener : public IThemeListener {
public:
    std::vector<bool> got;
    void OnTheme(bool on) override { got.push_back(on); }
};

class InviteListener : public IInviteCodeListener {
public:
    std::vector<std::string> got;
    void OnInviteCode(const std::string& code) override { got.push_back(code); }
};

class ConfigListener : public IConfigListener {
public:
    std::vector<std::string> got;
    void OnValue(const std::string& value) override { got.push_back(value); }
};

class LaunchListener : public ILaunchAppListener {
public:
    std::vector<int32_t> got;
    void OnLaunchApp(int32_t code) override { got.push_back(code); }
};

class HostCallbacksTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        InstallHost();
        StartBridge();
    }
    ControllerRegistry& registry() { return ControllerRegistry::Instance(); }
};

// ---- dispatcher ----

TEST_F(HostCallbacksTest, HandlersRunInOrderAndAThrowingOneDoesNotStopTheNext) {
    auto dispatcher = HostCallbackDispatcher::InstancePro();
    std::vector<std::string> ran;
    struct Owner {
    } owner;
    dispatcher->Add("cb", lang::Action<std::string>(&owner, [&](std::string p) {
                        ran.push_back("first " + p);
                        throw lang::InvalidOperationException("handler broke");
                    }));
    dispatcher->Add("cb",
                    lang::Action<std::string>(&owner, [&](std::string p) { ran.push_back("second " + p); }));
    dispatcher->Add("cb", lang::Action<>(&owner, [&] { ran.push_back("no-argument"); }));
    LogCapture log;
    dispatcher->Invoke("cb", std::string("x"));
    EXPECT_EQ(ran, (std::vector<std::string>{"first x", "second x"}));  // the other kind is skipped
    EXPECT_TRUE(log.Contains(LogType::Error, "Host callback 'cb' failed: handler broke"));
    dispatcher->Invoke("cb");
    EXPECT_EQ(ran.back(), "no-argument");
}

TEST_F(HostCallbacksTest, TheWalkSeesHandlersAddedAndRemovedDuringIt) {
    auto dispatcher = HostCallbackDispatcher::InstancePro();
    std::vector<std::string> ran;
    struct Owner {
    } a, b, c, d;
    const lang::Action<> third(&c, [&] { ran.push_back("third"); });
    dispatcher->Add("cb", lang::Action<>(&a, [&] {
                        ran.push_back("first");
                        dispatcher->Remove("cb", third);
                        dispatcher->Add("cb", lang::Action<>(&d, [&] { ran.push_back("added"); }));
                    }));
    dispatcher->Add("cb", lang::Action<>(&b, [&] { ran.push_back("second"); }));
    dispatcher->Add("cb", third);
    dispatcher->Invoke("cb");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(HostCallbacksTest, RemovingTheLastHandlerDropsTheName) {
    auto dispatcher = HostCallbackDispatcher::InstancePro();
    struct Owner {
    } owner;
    const lang::Action<std::string> handler(&owner, [](std::string) {});
    dispatcher->Add("mine", handler);
    EXPECT_TRUE(dispatcher->Remove("mine", handler));
    EXPECT_EQ(dispatcher->Count("mine"), 0);
    EXPECT_FALSE(dispatcher->Remove("mine", handler));
    dispatcher->Invoke("mine", std::string("nobody"));  // a name without handlers does nothing
}

// ---- envelope ----

TEST_F(HostCallbacksTest, EnvelopesWithoutAMemberAreDroppedAndUnreadableOnesLogged) {
    VideoListener listener;
    registry().Video()->SetListener(&listener);
    struct Case {
        const char* text;
        LogType level;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"param":"{}"})", LogType::Warning, "lacks \"method\""},
        {R"({"method":"onVideoStart"})", LogType::Warning, "lacks \"param\""},
        {R"({"method":"onVideoStart","param":null})", LogType::Warning, "lacks \"param\""},
        {"null", LogType::Warning, "lacks the envelope"},
        {"{not json", LogType::Error, "Host message not read"},
        {R"(["onVideoStart","{}"])", LogType::Error, "not a JSON object"},
        {R"({"method":7,"param":"{}"})", LogType::Error, "\"method\" is not a text"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        HostSends(c.text);
        EXPECT_TRUE(log.Contains(c.level, c.logged)) << c.text;
    }
    EXPECT_TRUE(listener.events.empty());
    HostSends(Envelope("onVideoStart", R"({"entry":"after","revenue":0})"));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"started after"}));
}

TEST_F(HostCallbacksTest, AnEmptyParamIsStillDispatched) {
    ConfigListener listener;
    registry().Config()->SetConfigListener(&listener);
    HostSends(Envelope("onCpClient", ""));
    EXPECT_EQ(listener.got, (std::vector<std::string>{""}));
}

TEST_F(HostCallbacksTest, AnUnreadableAdvertPayloadIsLoggedAndTheNextCallbackRuns) {
    VideoListener listener;
    registry().Video()->SetListener(&listener);
    LogCapture log;
    HostSends(Envelope("onVideoComplete", "not json"));
    HostSends(Envelope("onVideoClosed", R"({"entry":"revive"})"));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Host callback 'onVideoComplete' failed: advert payload is not JSON"));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"closed revive"}));
}

TEST_F(HostCallbacksTest, AVideoCloseBeforeAnyListenerIsDroppedNotHeld) {
    HostSends(Envelope("onVideoClosed", R"({"entry":"early"})"));
    VideoListener listener;
    registry().Video()->SetListener(&listener);
    EXPECT_TRUE(listener.events.empty());
    {
        VideoListener gone;
        registry().Video()->SetListener(&gone);
    }
    HostSends(Envelope("onVideoClosed", R"({"entry":"late"})"));  // a listener that is gone is none
    EXPECT_EQ(registry().Video()->listener(), nullptr);
}

// ---- a rewarded video through the stand-in host ----

TEST_F(HostCallbacksTest, ARewardedVideoStartsCompletesAndClosesThroughTheHost) {
    VideoListener listener;
    registry().Video()->SetListener(&listener);
    ASSERT_TRUE(registry().Video()->HasVideoAd("revive"));
    ASSERT_TRUE(registry().Video()->ShowVideoAd("revive"));
    Step(setup.sdk->options().videoFrames + 1);
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"started revive", "completed revive", "closed revive"}));

    setup.host->Script("showVideoAd", host::ScriptedAnswer::Value(false));
    EXPECT_FALSE(registry().Video()->ShowVideoAd("double"));
    Step(5);
    EXPECT_EQ(listener.events.size(), 3U);  // a refused show sends nothing
}

// ---- theme and held values ----

TEST_F(HostCallbacksTest, TheThemeIsOnForRedInAnyCaseAndEachChangeIsReported) {
    struct Case {
        const char* text;
        bool on;
    };
    const Case cases[] = {{"#ff0000", true}, {"#FF0000", true},  {"#Ff0000", true},
                          {"", false},       {"#00ff00", false}, {" #ff0000", false}};
    ThemeListener listener;
    registry().Theme()->SetThemeListener(&listener);
    for (const Case& c : cases) {
        setup.host->ClearCalls();
        HostSends(Envelope("onTheme", c.text));
        EXPECT_EQ(registry().Theme()->on, c.on) << c.text;
        const auto events = setup.host->CallsTo("logCommonEvent");
        ASSERT_EQ(events.size(), 1U) << c.text;
        EXPECT_EQ(events[0].args[0].AsText(),
                  std::string(R"({"event_name":"sdk_theme_stuff","properties":{"step":")") +
                      (c.on ? "game_on" : "game_off") + "\"}}");
    }
    EXPECT_EQ(listener.got, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(setup.host->SystemLog().back(), "onTheme args: #ff0000");
}

TEST_F(HostCallbacksTest, ValuesSentBeforeAListenerAreHeldUntilOneComes) {
    HostSends(Envelope("onTheme", "#FF0000"));
    HostSends(Envelope("onCpClient", "cfg"));
    HostSends(Envelope("onInviteCode", "INV42"));
    registry().Special()->OnLaunchApp(7);
    EXPECT_TRUE(registry().Theme()->pending);

    ThemeListener theme;
    ConfigListener config;
    InviteListener invite, laterInvite;
    LaunchListener launch;
    registry().Theme()->SetThemeListener(&theme);
    registry().Config()->SetConfigListener(&config);
    registry().Invite()->setInviteCodeListener(&invite);
    registry().Special()->SetLaunchAppListener(&launch);
    EXPECT_EQ(theme.got, (std::vector<bool>{true}));
    EXPECT_EQ(config.got, (std::vector<std::string>{"cfg"}));
    EXPECT_EQ(invite.got, (std::vector<std::string>{"INV42"}));
    EXPECT_EQ(launch.got, (std::vector<int32_t>{7}));
    EXPECT_FALSE(registry().Theme()->pending);
    EXPECT_FALSE(registry().Config()->pending);
    EXPECT_FALSE(registry().Special()->launchPending);

    // Taken values are gone, except the invite code, which every later listener gets too.
    ThemeListener laterTheme;
    registry().Theme()->SetThemeListener(&laterTheme);
    registry().Invite()->setInviteCodeListener(&laterInvite);
    EXPECT_TRUE(laterTheme.got.empty());
    EXPECT_EQ(laterInvite.got, (std::vector<std::string>{"INV42"}));
    EXPECT_EQ(setup.host->SystemLog().back(), "onLaunchAppCallBack args:7");
}

TEST_F(HostCallbacksTest, WithAListenerValuesGoStraightThrough) {
    InviteListener invite;
    registry().Invite()->setInviteCodeListener(&invite);
    HostSends(Envelope("onInviteCode", "A"));
    HostSends(Envelope("onInviteCode", "B"));
    EXPECT_EQ(invite.got, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(registry().Invite()->pending);
    EXPECT_EQ(registry().Invite()->code, "B");
}

TEST_F(HostCallbacksTest, BannerCallbacksAreLoggedToTheSystemLog) {
    HostSends(Envelope("onBannerStart", R"({"entry":"banner","revenue":0.5})"));
    EXPECT_EQ(setup.host->SystemLog().back(), R"(onBannerStart args:{"entry":"banner","revenue":0.5})");
}

// ---- registry and receiver ----

TEST_F(HostCallbacksTest, TheRegistryMakesEachKnownControllerOnce) {
    const auto& controllers = registry().controllers();
    std::vector<std::string> names;
    for (const auto& [name, controller] : controllers) {
        names.push_back(name);
        EXPECT_EQ(controller->Name, name);
        EXPECT_EQ(controller->Dispatcher, HostCallbackDispatcher::InstancePro());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"a2g", "invite", "video", "interstitial", "userInfo", "gameTool",
                                        "events", "special", "banner", "splash", "config", "theme"}));
    EXPECT_EQ(registry().GetOrCreate("a2g"), HostMessageController::Shared().get());
    EXPECT_EQ(registry().GetOrCreate("a2g"), registry().GetOrCreate("a2g"));
    EXPECT_EQ(registry().Get("nothing"), nullptr);
    EXPECT_EQ(registry().controllers().Count(), 12);
    EXPECT_EQ(HostCallbackDispatcher::InstancePro()->Count("onLaunchAppCallBack"), 0);
}

TEST_F(HostCallbacksTest, OneReceiverLivesAcrossSceneLoads) {
    HostCallbackReceiver* receiver = HostCallbackReceiver::Instance();
    ASSERT_NE(receiver, nullptr);
    LogCapture log;
    HostCallbackReceiver::EnsureExists();
    EXPECT_TRUE(log.Contains(LogType::Warning, "remove the duplicate receiver"));
    EXPECT_EQ(HostCallbackReceiver::Instance(), receiver);
    // No empty object of the receiver's name is left to take the host's messages.
    EXPECT_EQ(engine::GameObject::Find(BridgeDefaults::apiName), receiver->gameObject());

    engine::SceneManager::RegisterSceneBuilder("Next", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Next");
    EXPECT_EQ(HostCallbackReceiver::Instance(), receiver);
    EXPECT_EQ(engine::GameObject::Find(BridgeDefaults::apiName), receiver->gameObject());

    ConfigListener listener;
    registry().Config()->SetConfigListener(&listener);
    HostSends(Envelope("onCpClient", "still heard"));
    EXPECT_EQ(listener.got, (std::vector<std::string>{"still heard"}));
}

}  // namespace
