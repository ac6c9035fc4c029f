// The game system module: its sub-systems' hooks and the daily reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "game/core/GameSystemModule.h"
#include "game/core/SaveDataModule.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

std::vector<std::string> calls;

template <int N>
class Recorder : public BaseSubSystem<Recorder<N>> {
public:
    void InitSystem() override {
        BaseSubSystem<Recorder<N>>::InitSystem();
        calls.push_back("init " + std::to_string(N));
    }
    void ReleaseSystem() override { calls.push_back("release " + std::to_string(N)); }
    void OnDataTableLoaded() override { calls.push_back("tables " + std::to_string(N)); }
    void OnNewDayReset() override { calls.push_back("new day " + std::to_string(N)); }
};

class GameSystemModuleTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        calls.clear();
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
        module = engine::GameObject::Create("Systems")->AddComponent<GameSystemModule>();
        module->InitGameModule();
        module->AddSubSystem<Recorder<1>>();
        module->AddSubSystem<Recorder<2>>();
    }
    savetest::SpyPlatform platform;
    SaveDataModule* saves = nullptr;
    GameSystemModule* module = nullptr;
};

TEST_F(GameSystemModuleTest, SubSystemsHearEveryMomentInCreationOrder) {
    EXPECT_EQ(Recorder<2>::Instance(), module->SubSystems()[1].get());
    // 10:00 UTC is 18:00 local, past the refresh hour (5), on a day after the record's last reset.
    KorvoEventSystem::Emit(FrameEvent::DataTableLoaded);
    module->PreReleaseGameModule();
    KorvoEventSystem::Emit(FrameEvent::DataTableLoaded);  // no longer heard
    module->ReleaseGameModule();
    EXPECT_EQ(calls, (std::vector<std::string>{"init 1", "init 2", "tables 1", "tables 2", "new day 1",
                                               "new day 2", "release 1", "release 2"}));
}

TEST_F(GameSystemModuleTest, TheDailyResetRunsOncePerDayAfterTheRefreshHour) {
    GameSaveData* game = SaveDataModule::GameSave();
    platform.system.written.clear();
    module->CheckResetNewDay();
    EXPECT_EQ(game->LastRefreshDay_TimeStap, GameSystemModule::CurrentUtcDay());
    EXPECT_EQ(platform.system.written, (std::vector<std::string>{"GameData"}));  // saved at once
    calls.clear();
    module->CheckResetNewDay();  // the same day
    EXPECT_TRUE(calls.empty());

    // A new day counts by the UTC day number, from the local refresh hour (5) on. At UTC-7:
    // 08:00 UTC of the next day is 01:00 locally, too early; 12:00 UTC is 05:00.
    lang::Clock::SetForTests(lang::DateTime(2024, 3, 6, 8, 0, 0), lang::TimeSpan(-7, 0, 0));
    module->CheckResetNewDay();
    EXPECT_TRUE(calls.empty());
    lang::Clock::SetForTests(lang::DateTime(2024, 3, 6, 12, 0, 0), lang::TimeSpan(-7, 0, 0));
    module->CheckResetNewDay();
    EXPECT_EQ(calls, (std::vector<std::string>{"new day 1", "new day 2"}));
}

}  // namespace
