// The game system module: its sub-systems' slots and hooks, the daily reset and the clock tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSystemModule.h"
#include "game/core/SaveDataModule.h"
#include "game/shop/IPropertySystem.h"
#include "game/shop/TimeUtil.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

// Tests the game system module by filling it with recording sub-systems and comparing the order of
// the hooks they hear. Each recorder appends to one shared log, which the fixture empties once its
// own two recorders are in place, so a test starts from a blank log. The fixture loads the save
// record first, then builds the module, because the daily reset stamps its day in that record. The
// tests then drive the module through events, direct calls and a set clock, and check both the log
// and the stamp.
std::vector<std::string> calls;

// The number makes each recorder a type of its own, so each has its own Instance() and its entries
// can be told apart in the log.
template <int N>
class Recorder : public BaseSubSystem<Recorder<N>> {
public:
    Recorder() { calls.push_back("make " + std::to_string(N)); }
    void InitSystem() override {
        BaseSubSystem<Recorder<N>>::InitSystem();
        calls.push_back("init " + std::to_string(N));
    }
    void ReleaseSystem() override { calls.push_back("release " + std::to_string(N)); }
    void OnDataTableLoaded() override { calls.push_back("tables " + std::to_string(N)); }
    void OnNewDayReset() override { calls.push_back("new day " + std::to_string(N)); }
};

// Logs as number 9 and also counts as a property system that is dirty at every query, so a module
// holding it must report dirty.
class DirtyRecorder : public Recorder<9>, public IPropertySystem {
public:
    bool IsPropertyDirty(bool) override { return true; }
    lang::BigInteger GetAdditive(EPlayerPropertyType) override { return 0; }
    lang::BigInteger GetMultitive(EPlayerPropertyType) override { return 0; }
};

class GameSystemModuleTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // Slots an earlier test's start-up filled (the game's own sub-systems) are not this test's.
        GameSystemModule::ResetSubSystemsForTests();
        calls.clear();
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
        module = engine::GameObject::Create("Systems")->AddComponent<GameSystemModule>();
        module->InitGameModule();
        // The slots were emptied above, so InitGameModule made no sub-systems and these two, added
        // by hand, are the only ones.
        module->AddSubSystem<Recorder<1>>();
        module->AddSubSystem<Recorder<2>>();
        calls.clear();
    }
    void TearDown() override {
        // The slots are static and outlive the module, so recorders set by a test must not stay
        // for the next one.
        GameSystemModule::ResetSubSystemsForTests();
        SaveTest::TearDown();
    }

    // The global table with another refresh hour.
    static void SetRefreshHour(int hour) {
        // Only the refresh hour of the first row changes; the other values stay as shipped.
        cfg::Json global = cfgtest::ContentRows("tblglobal");
        global[0]["GameSystemRefreshDate"] = hour;
        cfg::Tables::Instance().InitTableJson("tblglobal", global);
    }

    savetest::SpyPlatform platform;
    SaveDataModule* saves = nullptr;
    GameSystemModule* module = nullptr;
};

TEST_F(GameSystemModuleTest, SubSystemsAreMadeInSlotOrderAndHearEveryMomentInThatOrder) {
    // Filled in another order, and with the task slot empty.
    GameSystemModule::SetSubSystem<Recorder<4>>(E_GameSubSystem::GameOver);
    GameSystemModule::SetSubSystem<Recorder<3>>(E_GameSubSystem::Shop);
    GameSystemModule::SetSubSystem<DirtyRecorder>(E_GameSubSystem::RedPoint);
    GameSystemModule* systems = engine::GameObject::Create("Systems2")->AddComponent<GameSystemModule>();
    systems->InitGameModule();
    // Sub-systems are made by InitGameModule, not by SetSubSystem: otherwise the log would begin
    // with "make 4". Each one is made and initialised before the next is made.
    EXPECT_EQ(calls, (std::vector<std::string>{"make 9", "init 9", "make 3", "init 3", "make 4", "init 4"}));
    EXPECT_EQ(Recorder<3>::Instance(), systems->SubSystems()[1].get());
    EXPECT_TRUE(systems->IsPropertyDirty(true));
    // The first module holds only plain recorders, none of them a property system, so nothing can
    // be dirty.
    EXPECT_FALSE(module->IsPropertyDirty(true));
    // The second module must stop listening before the event below, or its recorders would add
    // their entries to the first module's log.
    systems->PreReleaseGameModule();
    systems->ReleaseGameModule();

    // The first module: 10:00 UTC is 18:00 local, past the refresh hour (5), on a day after the
    // record's last reset.
    calls.clear();
    // The event runs the table hook of every sub-system first and then the daily check, so no "new
    // day" comes before the last "tables".
    KorvoEventSystem::Emit(FrameEvent::DataTableLoaded);
    module->PreReleaseGameModule();
    KorvoEventSystem::Emit(FrameEvent::DataTableLoaded);  // no longer heard
    module->ReleaseGameModule();
    EXPECT_EQ(calls, (std::vector<std::string>{"tables 1", "tables 2", "new day 1", "new day 2", "release 1",
                                               "release 2"}));
}

TEST_F(GameSystemModuleTest, TheDailyResetRunsOncePerDayAfterTheRefreshHour) {
    GameSaveData* game = SaveDataModule::GameSave();
    // Forgets what the start-up wrote, so the list below holds only the reset's own save.
    platform.system.written.clear();
    module->CheckResetNewDay();
    EXPECT_EQ(game->LastRefreshDay_TimeStap, TimeUtil::GetCurrentTime(ETimeUnit::DAYS));
    EXPECT_EQ(platform.system.written, (std::vector<std::string>{"GameData"}));  // saved at once
    calls.clear();
    module->CheckResetNewDay();  // the same day
    EXPECT_TRUE(calls.empty());
}

// The day counts in UTC, the hour locally: each row's checks run in order after a reset on
// 2024-03-05 (UTC).
TEST_F(GameSystemModuleTest, TheDailyResetWaitsForTheUtcDayAndTheLocalHour) {
    struct Check {
        lang::DateTime utc;
        bool resets;
    };
    // The checks of a case depend on each other: one that resets moves the stamp that the later
    // ones are measured against.
    struct Case {
        const char* name;
        int offsetHours;
        int refreshHour;
        std::vector<Check> checks;
    };
    using D = lang::DateTime;
    // A reset needs both a later UTC day than the stamp and a local hour at or past the refresh
    // hour. With UTC+3 and hour 5, midnight UTC is 03:00 local, too early, and 02:00 UTC is 05:00,
    // which resets. With UTC-10, midnight UTC is 14:00 local, so the day change alone decides.
    // Local hours end at 23, so hour 24 is never reached.
    const std::vector<Case> cases = {
        {"UTC+8, hour 5: at 08:00 local, the UTC day change",
         8,
         5,
         {{D(2024, 3, 5, 23, 59, 59), false},
          {D(2024, 3, 6, 0, 0, 0), true},
          {D(2024, 3, 6, 15, 0, 0), false},
          {D(2024, 3, 6, 21, 0, 0), false},  // 05:00 local of the 7th, still the 6th in UTC
          {D(2024, 3, 7, 0, 0, 0), true}}},
        {"UTC+8, hour 10: at 10:00 local",
         8,
         10,
         {{D(2024, 3, 6, 1, 59, 59), false}, {D(2024, 3, 6, 2, 0, 0), true}}},
        {"UTC-10, hour 5: at 14:00 local",
         -10,
         5,
         {{D(2024, 3, 5, 23, 59, 59), false}, {D(2024, 3, 6, 0, 0, 0), true}}},
        {"UTC+3, hour 5: at 05:00 local",
         3,
         5,
         {{D(2024, 3, 6, 0, 0, 0), false},
          {D(2024, 3, 6, 1, 59, 59), false},
          {D(2024, 3, 6, 2, 0, 0), true}}},
        {"hour 24: never", 8, 24, {{D(2024, 3, 6, 15, 59, 59), false}, {D(2024, 3, 9, 15, 0, 0), false}}},
    };
    GameSaveData* game = SaveDataModule::GameSave();
    // Whole days since the Unix epoch, the unit of the stamp: 19787 for 2024-03-05.
    const int64_t lastReset = (D(2024, 3, 5).Ticks() - D::UnixEpochTicks) / lang::TimeSpan::TicksPerDay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRefreshHour(c.refreshHour);
        // Each case starts from the same stamp; the first one ends on the 7th, later than the
        // times the next case checks.
        game->LastRefreshDay_TimeStap = lastReset;
        for (const Check& check : c.checks) {
            SCOPED_TRACE(check.utc.ToString());
            lang::Clock::SetForTests(check.utc, lang::TimeSpan(c.offsetHours, 0, 0));
            calls.clear();
            module->CheckResetNewDay();
            EXPECT_EQ(calls, check.resets ? (std::vector<std::string>{"new day 1", "new day 2"})
                                          : std::vector<std::string>{});
            if (check.resets) {
                EXPECT_EQ(game->LastRefreshDay_TimeStap, TimeUtil::GetCurrentTime(ETimeUnit::DAYS));
            }
        }
    }
}

TEST_F(GameSystemModuleTest, TheClockTicksOncePerWholeSecondAndOncePerFrame) {
    int ticks = 0;
    KorvoEventSystem::On(E_CustomEvent::UpdateRewardNextTime, lang::Action<>::Lambda([&ticks] { ++ticks; }));
    // Lets the 3.5 s frame below pass at full length instead of being cut to a smaller maximum.
    engine::Time::SetMaximumDeltaTime(4.0F);
    // Yesterday's stamp leaves a new day pending, which only a tick should pick up.
    SaveDataModule::GameSave()->LastRefreshDay_TimeStap = TimeUtil::GetCurrentTime(ETimeUnit::DAYS) - 1;
    auto frame = [this](float seconds) {
        Step(1, seconds);
        module->OnUpdate(seconds);
    };

    frame(0.5F);  // 0.5 s: no whole second yet
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(calls.empty());
    // This frame crosses the marks of 1, 2, 3 and 4 s but ticks once: missed seconds are not made
    // up for.
    frame(3.5F);  // 4.0 s: one tick, and with it the pending new day
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"new day 1", "new day 2"}));
    // Quarter seconds are exact in binary, so the sum lands on 5.0 with the next frame and not
    // just short of it.
    for (int i = 0; i < 3; ++i)
        frame(0.25F);  // 4.75 s
    EXPECT_EQ(ticks, 1);
    frame(0.25F);  // 5.0 s
    EXPECT_EQ(ticks, 2);
}

}  // namespace
