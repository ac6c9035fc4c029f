// The bridge's host calls through the stand-in host: start-up, "init", renamed methods,
// argument kinds and event JSON.
#include "channel/bridge/HostBridge.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "channel/bridge/AdControllers.h"
#include "channel/bridge/BridgeDefaults.h"
#include "channel/bridge/CallbackDispatcher.h"
#include "channel/bridge/InfoControllers.h"
#include "channel/bridge/ValueControllers.h"
#include "engine/interop/HostException.h"
#include "lang/Exceptions.h"
#include "tests/channel/bridge/BridgeTestSupport.h"

using engine::interop::HostException;
using host::HostValue;
using host::ScriptedAnswer;

namespace {

class HostBridgeTest : public BridgeTest {};

TEST_F(HostBridgeTest, StartDerivesTheNamesAndSendsInitOnce) {
    InstallHost();
    StartBridge();
    StartBridge();
    ControllerRegistry::Instance().IntegrationNotes("com.korvo.game");

    EXPECT_TRUE(ControllerRegistry::Instance().started());
    EXPECT_EQ(HostBridge::Instance().className, "com.korvo.sdk.bridge.wRPflR");
    const auto inits = setup.host->CallsTo("init");
    ASSERT_EQ(inits.size(), 1U);
    EXPECT_EQ(inits[0].className, "com.korvo.sdk.bridge.wRPflR");
    EXPECT_EQ(inits[0].methodName, "dtc");
    ASSERT_EQ(inits[0].args.size(), 1U);
    EXPECT_EQ(inits[0].args[0].AsText(),
              R"({"engine":"korvo","engine_ver":"0.1.0","sdk_ver":"1.12.3","sdk_ver_code":4,)"
              R"("api_name":"SDMWYFVN","api_method":"XUGZYZDMJUKI"})");
    EXPECT_EQ(setup.sdk->receiverObject(), "SDMWYFVN");
}

TEST_F(HostBridgeTest, BeforeStartCallsUseTheDefaultClassAndPlainNames) {
    InstallHost();
    try {
        HostBridge::HasVideoAd("revive");
        FAIL() << "the renamed host answered a plain call";
    } catch (const HostException& e) {
        EXPECT_EQ(e.reason(), HostException::Reason::ClassNotFound);
    }
    EXPECT_EQ(setup.host->Calls().back().className, std::string(BridgeDefaults::defaultClassName));
    EXPECT_EQ(setup.host->Calls().back().methodName, "hasVideoAd");
}

TEST_F(HostBridgeTest, ArgumentsKeepTheirKindsAndDataKeysAreNotRenamed) {
    InstallHost();
    StartBridge();
    ControllerRegistry& registry = ControllerRegistry::Instance();
    registry.Banner()->ShowBannerAdKind1(5, -7);
    registry.Splash()->SplashAdCustomCtrl(true);
    registry.UserInfo()->CountryCode();

    const auto banner = setup.host->CallsTo("showBannerAd");
    ASSERT_EQ(banner.size(), 1U);
    EXPECT_EQ(banner[0].methodName, "e");
    EXPECT_EQ(banner[0].args, (std::vector<HostValue>{HostValue(1), HostValue(5), HostValue(-7)}));
    EXPECT_EQ(setup.host->CallsTo("splashAdCustomCtrl")[0].args, (std::vector<HostValue>{HostValue(true)}));
    EXPECT_EQ(setup.host->CallsTo("getInfoData")[0].args, (std::vector<HostValue>{HostValue("countryCode")}));
}

TEST_F(HostBridgeTest, EventsCarryTypedValues) {
    InstallHost();
    StartBridge();
    HostEventParams params;
    params.Set("level", int32_t{3});
    params.Set("coins", int64_t{5000000000});
    params.Set("first", true);
    params.Set("stage_id", std::string("1-2"));
    params.Set("at", lang::DateTime(2024, 5, 1, 8, 30, 5, 42));
    EventsController* events = ControllerRegistry::Instance().Events();
    events->LogEvent("ta_stage_start", &params);
    events->LogEvent("ta_register");
    events->LogThirdEvent2("ad", &params);

    const auto common = setup.host->CallsTo("logCommonEvent");
    ASSERT_EQ(common.size(), 2U);
    EXPECT_EQ(common[0].args[0].AsText(),
              R"({"event_name":"ta_stage_start","properties":{"level":3,"coins":5000000000,"first":true,)"
              R"("stage_id":"1-2","at":"2024-05-01 08:30:05.042"}})");
    EXPECT_EQ(common[1].args[0].AsText(), R"({"event_name":"ta_register"})");
    const auto third = setup.host->CallsTo("logThirdEvent");
    ASSERT_EQ(third.size(), 1U);
    EXPECT_EQ(third[0].args[0], HostValue(2));
    EXPECT_EQ(third[0].args[1], HostValue("ad"));
}

TEST_F(HostBridgeTest, HostAnswersAreReadAndTheirFailuresReachTheCaller) {
    InstallHost();
    StartBridge();
    ControllerRegistry& registry = ControllerRegistry::Instance();
    setup.host->Script("getInfoData", ScriptedAnswer::Value("tRuE"));
    EXPECT_TRUE(registry.GameTool()->NetworkAvailable());
    setup.host->Script("getInfoData", ScriptedAnswer::Value("maybe"));
    EXPECT_THROW(registry.GameTool()->NetworkAvailable(), lang::FormatException);
    setup.host->Script("getInfoData", ScriptedAnswer::Value("1714521600123"));
    EXPECT_EQ(registry.UserInfo()->ServerTimeMillis(), 1714521600123);
    setup.host->Script("showVideoAd", ScriptedAnswer::Fail("no activity"));
    EXPECT_THROW(registry.Video()->ShowVideoAd("revive"), HostException);
}

TEST_F(HostBridgeTest, SpecialValuesAreAskedForUntilTheHostHasOne) {
    InstallHost();
    StartBridge();
    SpecialController* special = ControllerRegistry::Instance().Special();
    setup.host->Script("getInfoData", ScriptedAnswer::Value(""));
    setup.host->Script("getInfoData", ScriptedAnswer::Value("organic"));
    EXPECT_EQ(special->Attribution(), "");
    EXPECT_EQ(special->Attribution(), "organic");
    EXPECT_EQ(special->Attribution(), "organic");
    EXPECT_EQ(setup.host->CallsTo("getInfoData").size(), 2U);

    setup.host->Script("getCpClient", ScriptedAnswer::Value("cfg-a"));
    EXPECT_EQ(special->ClientValue("a"), "cfg-a");
    EXPECT_EQ(special->ClientValue("b"), "cfg-a");  // kept, whatever the argument
    EXPECT_EQ(setup.host->CallsTo("getCpClient").size(), 1U);
}

TEST_F(HostBridgeTest, AStartWhoseInitFailedRetriesWithoutDoublingTheCallbacks) {
    InstallHost();
    setup.host->Script("init", ScriptedAnswer::Fail("host not ready"));
    EXPECT_THROW(StartBridge(), HostException);
    EXPECT_FALSE(ControllerRegistry::Instance().started());
    StartBridge();
    EXPECT_TRUE(ControllerRegistry::Instance().started());
    EXPECT_EQ(setup.host->CallsTo("init").size(), 2U);
    EXPECT_EQ(HostBridge::Instance().className, "com.korvo.sdk.bridge.wRPflR");
    EXPECT_EQ(HostCallbackDispatcher::InstancePro()->Count("onVideoClosed"), 1);
}

}  // namespace
