#pragma once
// Fixture of the channel tests: a reset engine, the channel's asset kinds registered, no
// looked-up configuration, no facade, an asset folder of the test's own when it writes one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "channel/ChannelConfig.h"
#include "channel/ChannelUtil.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "lang/DateTime.h"
#include "tests/support/EngineTest.h"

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
            assets_ = std::filesystem::temp_directory_path() /
                      ("korvo-channel-" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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

}  // namespace channeltest
