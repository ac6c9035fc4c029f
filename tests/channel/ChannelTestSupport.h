#pragma once
// Fixtures of the channel tests.
//   ChannelTest      a reset engine, the channel's asset kinds registered, no looked-up
//                    configuration, no facade, an asset folder of the test's own when it
//                    writes one.
//   HostChannelTest  the same with no bridge state and no analytics state, and (where
//                    asked) the stand-in host installed with its analytics kept off the disk;
//                    the events the host received as JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "channel/AnalyticsHelper.h"
#include "channel/ChannelConfig.h"
#include "channel/ChannelUtil.h"
#include "channel/bridge/ControllerRegistry.h"
#include "channel/bridge/StandInHostSetup.h"
#include "engine/interop/HostInterop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "lang/DateTime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestDataDir.h"

namespace channeltest {

class ChannelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        Korvo::Channel::RegisterChannelConfigAssetKinds();
    }
    void TearDown() override {
        Reset();
        engine::Application::ResetForTests();
        if (!assets_.empty()) std::filesystem::remove_all(assets_);
        EngineTest::TearDown();
    }

    // Makes the test's own asset folder the engine's and writes `text` at `address`.json.
    void WriteAsset(const std::string& address, const std::string& text) {
        if (assets_.empty()) {
            assets_ = testsupport::TestDataDir("channel");
            std::filesystem::remove_all(assets_);
            engine::Application::SetDataPath(assets_);
        }
        const auto file = assets_ / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    static void Reset() {
        Korvo::Channel::ChannelUtil::ResetForTests();
        Korvo::Channel::ChannelConfig::ResetInstance();
        Korvo::Channel::GravityConfig::ResetInstance();
        Korvo::Channel::ChannelExtraDataKinds::Reset();
        KorvoEventSystem::Clear();
        engine::Screen::ResetForTests();
        lang::Clock::Reset();
    }
    std::filesystem::path assets_;
};

class HostChannelTest : public ChannelTest {
protected:
    void SetUp() override {
        ChannelTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        ChannelTest::TearDown();
    }

    // Installs the stand-in host for the current application id.
    StandInHostSetup& InstallHost(host::SdkOptions options = {}) {
        options.analyticsFile.clear();
        options.analyticsToLog = false;
        setup = InstallStandInHost(std::move(options));
        return setup;
    }
    // The channel record of this build names the platform kind (1 editor, 2 debug, 10 Tessaly).
    void UsePlatform(int kind, const std::string& more = {}) {
        WriteAsset("Korvo/ChannelConfig/ChannelConfig",
                   R"([{"platformType":)" + std::to_string(kind) + more + "}]");
    }
    // What the host's common-event call received, in order.
    std::vector<nlohmann::ordered_json> HostEvents() const {
        std::vector<nlohmann::ordered_json> events;
        for (const auto& call : setup.host->CallsTo("logCommonEvent"))
            events.push_back(nlohmann::ordered_json::parse(call.args.at(0).AsText()));
        return events;
    }
    std::vector<std::string> HostEventNames() const {
        std::vector<std::string> names;
        for (const auto& event : HostEvents())
            names.push_back(event["event_name"].get<std::string>());
        return names;
    }

    StandInHostSetup setup;

private:
    static void Reset() {
        engine::interop::HostInterop::ResetForTests();
        ControllerRegistry::ResetForTests();
        Korvo::Channel::Analytics::TessalyDataAdapter::ResetInstanceForTests();
        Korvo::Channel::Analytics::TessalyDataAdapter::SetSink(nullptr);
        AnalyticsHelper::ResetForTests();
    }
};

}  // namespace channeltest
