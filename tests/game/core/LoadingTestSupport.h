#pragma once
// Fixture of the tests that run the game's real start-up and loading sequence on the
// shipped content: a reset engine and runtime, the game core's content, a fresh data
// directory, a channel of the test's choosing, and a record of the line completions and
// mode changes in the order they happen.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel/AnalyticsHelper.h"
#include "channel/ChannelConfig.h"
#include "channel/ChannelUtil.h"
#include "config/gen/Tables.h"
#include "content/GameCoreContent.h"
#include "content/GameStateReset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/World.h"
#include "game/core/AdsUtils.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameMode_Loading.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/core/PendingModuleHooks.h"
#include "game/core/SaveDataModule.h"
#include "script/ScriptUtil.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"
#include "tests/support/TestDataDir.h"

namespace loadingtest {

class LoadingTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Reset();
        events.clear();
        KorvoContent::RegisterGameCoreContent();
        dir_ = testsupport::TestDataDir("loading");
        std::filesystem::remove_all(dir_);
        engine::Application::SetPersistentDataPath(dir_);
        KorvoEventSystem::On(E_CustomEvent::LoadingLineComplete,
                             lang::Action<>::Lambda([this] { events.push_back("line"); }));
        KorvoEventSystem::On(FrameEvent::ChangeGameMode, lang::Action<EGameModeType, EGameModeType>::Lambda(
                                                             [this](EGameModeType, EGameModeType to) {
                                                                 events.push_back("mode " + ToString(to));
                                                             }));
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        Reset();
        engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir_);
    }
    static void Reset() { KorvoContent::ResetGameStateForTests(); }

    // This build's channel record: the debug platform under the given channel name.
    static void UseChannel(const std::string& name) {
        using Korvo::Channel::ChannelConfig;
        engine::AssetDatabase::RegisterAsset<Korvo::Channel::ChannelConfigTable>(
            Korvo::Channel::ChannelConfigTable::kPath, [name] {
                auto table = std::make_shared<Korvo::Channel::ChannelConfigTable>();
                table->editorChannel = name;
                return table;
            });
        engine::AssetDatabase::RegisterAsset<Korvo::Channel::ChannelConfigAssets<ChannelConfig>>(
            ChannelConfig::ResourcesPath(), [name] {
                auto assets = std::make_shared<Korvo::Channel::ChannelConfigAssets<ChannelConfig>>();
                auto config = std::make_shared<ChannelConfig>();
                config->channel = name;
                config->platformType = Korvo::Channel::E_PlatformType::Debug;
                assets->configs.push_back(config);
                return assets;
            });
    }
    // Stores a record under its key before the game starts, as an earlier run would have.
    template <class T>
    static void StoreRecord(const std::string& key, const T& record) {
        std::string text;
        DataStrategyText::Write(record, text);
        engine::StoredSettings::SetString(key, text);
    }
    template <class T>
    static T StoredRecord(const std::string& key) {
        T record;
        DataStrategyText::Read(engine::StoredSettings::GetString(key), record);
        return record;
    }

    static EGameModeType CurrentMode() {
        World* world = World::Current();
        GameModeBase<>* mode = world ? world->CurGameMode() : nullptr;
        return mode ? mode->GameModeType() : EGameModeType::None;
    }
    static GameMode_Loading* LoadingMode() {
        World* world = World::Current();
        return world ? world->GetGameMode<GameMode_Loading>() : nullptr;
    }
    // Steps frames (running `beforeEach` first each time) until the mode is `mode`; false
    // when `frames` frames pass first.
    static bool StepUntilMode(EGameModeType mode, int frames = 120,
                              const std::function<void()>& beforeEach = {}) {
        for (int i = 0; i < frames; ++i) {
            if (CurrentMode() == mode) return true;
            if (beforeEach) beforeEach();
            Step();
        }
        return CurrentMode() == mode;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events)
            if (e == event) ++n;
        return n;
    }

    std::vector<std::string> events;
    std::filesystem::path dir_;
};

}  // namespace loadingtest
