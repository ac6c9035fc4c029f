#pragma once
// Fixture of the game core tests that run on the host: the channel of the host facade (the
// stand-in host behind the bridge, advert ids "reward-id" and "insert-id"), the advert
// helpers started, a world, the sound module and the save module with every record loaded
// from a store of the test's own, the shipped tables, a fixed clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "channel/ChannelUtil.h"
#include "channel/TessalyPlatform.h"
#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/LoadingBlock.h"
#include "framework/runtime/SoundModule.h"
#include "framework/runtime/World.h"
#include "game/core/AdsUtils.h"
#include "game/ui/AnalyticsManager.h"
#include "game/core/SaveDataModule.h"
#include "lang/DateTime.h"
#include "tests/channel/ChannelTestSupport.h"
#include "tests/config/TableTestUtil.h"
#include "tests/support/TestDataDir.h"

namespace gamecoretest {

class HostGameTest : public channeltest::HostChannelTest {
protected:
    void SetUp() override {
        HostChannelTest::SetUp();
        Reset();
        lang::Clock::SetForTests(lang::DateTime(2024, 3, 5, 10, 0, 0, lang::DateTimeKind::Utc),
                                 lang::TimeSpan(8, 0, 0));
        cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
        dir_ = testsupport::TestDataDir("hostgame");
        std::filesystem::remove_all(dir_);
        engine::Application::SetPersistentDataPath(dir_);
    }
    void TearDown() override {
        Reset();
        engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir_);
        HostChannelTest::TearDown();
    }

    // The game as far as the advert helpers and the debug tool need it, on the host facade.
    void StartGame(host::SdkOptions options = {}, const std::string& channel = {}) {
        InstallHost(std::move(options));
        UsePlatform(10, R"(,"adConfig":{"reward":["reward-id"],"insert":"insert-id"})" + channel);
        Korvo::Channel::RegisterHostPlatform();
        Korvo::Channel::ChannelUtil::InitPlatform(nullptr);
        AdsUtils::InitAdsUtil();
        world = engine::GameObject::Create("World")->AddComponent<World>();
        sound = engine::GameObject::Create("Sound")->AddComponent<SoundModule>();
        sound->InitGameModule();
        saves = engine::GameObject::Create("SaveDataModule")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
    }
    // The music's volume: the module's volume while on, 0 while off.
    float MusicVolume() const { return sound->m_bgmSource->volume(); }

    World* world = nullptr;
    SoundModule* sound = nullptr;
    SaveDataModule* saves = nullptr;

private:
    static void Reset() {
        AdsUtils::ResetForTests();
        Korvo::Analytics::Manager::ResetForTests();
        LoadingBlock::ClearBlockReasons();
        SaveDataModule::dirty = false;
        engine::StoredSettings::ResetForTests();
        cfg::Tables::Instance().Reset();
        lang::Clock::Reset();
    }
    std::filesystem::path dir_;
};

}  // namespace gamecoretest
