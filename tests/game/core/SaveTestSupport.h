#pragma once
// Fixtures of the save-record tests: a reset engine and event bus, the shipped tables, a
// store of the test's own in a fresh data directory, a fixed clock and generator, and a
// platform whose stored-settings service counts what it is asked.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/runtime/platform/EnginePlayerPrefs.h"
#include "channel/Platform.h"
#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/SaveDataModule.h"
#include "lang/DateTime.h"
#include "tests/config/TableTestUtil.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/TestDataDir.h"

namespace savetest {

// The engine's stored settings, counting the keys written and asked for.
class SpySaveSystem : public Korvo::Channel::EnginePlayerPrefs {
public:
    std::vector<std::string> written;
    std::map<std::string, int> asked;

    engine::Task<void> SetStringAsyns(const std::string& key, const std::string& str) override {
        written.push_back(key);
        return EnginePlayerPrefs::SetStringAsyns(key, str);
    }
    engine::Task<bool> HasKeyAsyns(const std::string& key) override {
        ++asked[key];
        return EnginePlayerPrefs::HasKeyAsyns(key);
    }
};

struct SpyPlatform {
    SpySaveSystem system;
    testsupport::TestPlatform platform{&system};
};

// 2024-03-05 10:00 UTC, local time UTC+8, unless a test moves it.
inline lang::DateTime TestUtcNow() {
    return lang::DateTime(2024, 3, 5, 10, 0, 0);
}

class SaveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KorvoEventSystem::Clear();
        SaveDataModule::dirty = false;
        GameSaveData::Last_GameTimeSeconds = 0;
        engine::Random::InitState(1234);
        lang::Clock::SetForTests(TestUtcNow(), lang::TimeSpan(8, 0, 0));
        cfg::Tables::Instance().Reset();
        cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
        dir_ = testsupport::TestDataDir("save");
        std::filesystem::remove_all(dir_);
        engine::StoredSettings::ResetForTests();
        engine::Application::SetPersistentDataPath(dir_);
    }
    void TearDown() override {
        engine::StoredSettings::ResetForTests();
        engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir_);
        cfg::Tables::Instance().Reset();
        lang::Clock::Reset();
        KorvoEventSystem::Clear();
        SaveDataModule::dirty = false;
        EngineTest::TearDown();
    }

    // Closes the store without saving and opens it again, as a new start after the process
    // died would.
    static void Restart() { engine::StoredSettings::ResetForTests(); }

    std::filesystem::path dir_;
};

}  // namespace savetest
