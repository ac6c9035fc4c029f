// The task system on the running game (started as the executable starts it, on a fixed
// clock): which events advance which tasks, progress within the target, the shared carnival
// count, claims, red points, and the reset schedule counted from the task start day.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/UnitActor.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/core/ShopItemData.h"
#include "game/gears/SettlementInfo.h"
#include "game/shop/TimeUtil.h"
#include "game/tasks/GameSystem_TaskSystem.h"
#include "game/ui/UI_GetResPage.h"
#include "framework/runtime/DataStrategyText.h"
#include "lang/DateTime.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using cfg::E_AllTaskType;
using Task = GameSystem_TaskSystem;

class TaskSystemTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        // Noon local time (UTC+8), past the daily refresh hour.
        lang::Clock::SetForTests(lang::DateTime(2026, 6, 1, 4, 0, 0, lang::DateTimeKind::Utc), lang::TimeSpan(8, 0, 0));
        LevelTest::SetUp();
        ASSERT_NE(Tasks(), nullptr);
    }
    void TearDown() override {
        for (engine::GameObject* go : units_)
            engine::Object::DestroyImmediate(go);
        LevelTest::TearDown();
        lang::Clock::Reset();
    }
    static Task* Tasks() { return Task::Instance(); }
    static TaskSaveData& Record() { return *SaveDataModule::TaskSave(); }
    static int32_t Today() { return static_cast<int32_t>(TimeUtil::GetCurrentTime(ETimeUnit::DAYS)); }

    // What a type has counted: the shared count of a carnival type, else the progress of the
    // first task of the type.
    static int32_t Counted(E_AllTaskType type) {
        for (const auto& task : Tasks()->CarnivalDailyTasks())
            if (task->TaskType == type) return Task::SharedProgress(type);
        const auto& all = Tasks()->AllTasks();
        auto it = all.find(type);
        return it == all.end() || it->second.empty() ? 0 : it->second.front()->m_currentProgress;
    }
    static std::map<E_AllTaskType, int32_t> Snapshot() {
        std::map<E_AllTaskType, int32_t> counts;
        for (const auto& [type, list] : Tasks()->AllTasks()) counts[type] = Counted(type);
        return counts;
    }
    // The types whose count changed since `before`, with the change.
    static std::map<E_AllTaskType, int32_t> Changes(const std::map<E_AllTaskType, int32_t>& before) {
        std::map<E_AllTaskType, int32_t> changed;
        for (const auto& [type, count] : Snapshot())
            if (type != E_AllTaskType::ActivityAmount && type != E_AllTaskType::CarnivalActivityAmount &&
                count != before.at(type))
                changed[type] = count - before.at(type);
        return changed;
    }
    static BaseRuntimeTaskInfo* TaskOf(const std::string& id) { return Tasks()->Find(id); }

    UnitActor* Unit(int32_t unitId, Korvo::E_Player player) {
        engine::GameObject* go = engine::GameObject::Create("Unit");
        units_.push_back(go);
        auto* unit = go->AddComponent<UnitActor>();
        unit->InitBeforeAdd(player, cfg::Tables::Instance().TblUnit().GetById(unitId));
        return unit;
    }
    static ERedPointState Badge(E_RedPoint root, E_RedPoint node, int32_t child) {
        ::RedPoint* tree = GameSystem_RedPoint::Instance()->FindRoot(root);
        ::RedPoint* found = tree ? tree->GetChild(node, child) : nullptr;
        return found ? found->state() : ERedPointState::None;
    }
    // Moves the clock to `days` after the task start day and runs the daily reset.
    void ResetOnDay(int32_t days) {
        const int32_t start = Record().taskStartDay;
        lang::Clock::Advance(lang::TimeSpan::FromDays(start + days - Today()));
        Tasks()->OnNewDayReset();
    }

    std::vector<engine::GameObject*> units_;
};

TEST_F(TaskSystemTest, EachEventAdvancesItsTypesAndNoOthers) {
    ShopItemData daily;
    ShopItemData golden;
    golden.isGolden = true;
    const ResSave coin(cfg::E_ResType::Currency, 1, 0, 0, -1);
    const ResSave diamond(cfg::E_ResType::Currency, 3, 0, 0, -1);
    struct Case {
        const char* what;
        std::function<void()> emit;
        std::map<E_AllTaskType, int32_t> advanced;
    };
    const std::vector<Case> cases = {
        {"a level starts", [] { KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, 1); },
         {{E_AllTaskType::EnterBattle, 1}}},
        {"a failed advert", [] { KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, false); }, {}},
        {"a watched advert", [] { KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true); },
         {{E_AllTaskType::WatchAd, 1}, {E_AllTaskType::CarnivalWatchAd, 1}}},
        {"a gold-shop purchase", [&] { KorvoEventSystem::Emit(E_CustomEvent::BuyShopItem, &golden); }, {}},
        {"a daily-shop purchase", [&] { KorvoEventSystem::Emit(E_CustomEvent::BuyShopItem, &daily); },
         {{E_AllTaskType::BuyShop, 1}, {E_AllTaskType::CarnivalDailyShopBuy, 1}}},
        {"a normal box", [] { KorvoEventSystem::Emit(E_CustomEvent::OpenShopBox, cfg::E_ShopType::NormalGearBox, 1); },
         {}},
        {"a super box", [] { KorvoEventSystem::Emit(E_CustomEvent::OpenShopBox, cfg::E_ShopType::SuperGearBox, 1); },
         {{E_AllTaskType::OpenTowerBox, 1}, {E_AllTaskType::CarnivalBoxShopBuy, 1}}},
        {"coins gained", [&] { KorvoEventSystem::Emit(E_CustomEvent::AddCurrency, coin, 30); },
         {{E_AllTaskType::CarnivalGetCoin, 30}}},
        {"diamonds gained", [&] { KorvoEventSystem::Emit(E_CustomEvent::AddCurrency, diamond, 30); }, {}},
        {"diamonds spent", [&] { KorvoEventSystem::Emit(E_CustomEvent::ReduceCurrency, diamond, 5); },
         {{E_AllTaskType::CarnivalUseDiamond, 5}}},
        {"coins spent", [&] { KorvoEventSystem::Emit(E_CustomEvent::ReduceCurrency, coin, 5); }, {}},
        {"power by advert", [] { KorvoEventSystem::Emit(E_CustomEvent::AdsGetResource, cfg::E_Currency::Power); },
         {{E_AllTaskType::CarnivalBuyPower, 1}}},
        {"coins by advert", [] { KorvoEventSystem::Emit(E_CustomEvent::AdsGetResource, cfg::E_Currency::Coin); }, {}},
        {"a gear level-up", [&] { KorvoEventSystem::Emit(E_CustomEvent::playerGearLevelUpEvent, coin); },
         {{E_AllTaskType::GearUp, 1}, {E_AllTaskType::CarnivalGearUP, 1}}},
        {"a lost level", [] { KorvoEventSystem::Emit(E_CustomEvent::OnLevelSettlement, SettlementInfo{}); }, {}},
        {"a won level",
         [] {
             SettlementInfo won;
             won.winOrLose = true;
             KorvoEventSystem::Emit(E_CustomEvent::OnLevelSettlement, won);
         },
         {{E_AllTaskType::CarnivalLevelFinish, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = Snapshot();
        c.emit();
        EXPECT_EQ(Changes(before), c.advanced);
    }
}

// Ten enemies and a boss count nothing until the level ends; the player's own units and units
// the level removes never count.
TEST_F(TaskSystemTest, KillsCountOnlyEnemiesAndApplyAtTheLevelsEnd) {
    for (int i = 0; i < 10; ++i)
        KorvoEventSystem::Emit(E_CustomEvent::UnitDead, Unit(101, Korvo::E_Player::P2));
    KorvoEventSystem::Emit(E_CustomEvent::UnitDead, Unit(201, Korvo::E_Player::P2));
    KorvoEventSystem::Emit(E_CustomEvent::UnitDead, Unit(1, Korvo::E_Player::P1));
    UnitActor* removed = Unit(101, Korvo::E_Player::P2);
    removed->deathReson = E_PropertyChangeReason::RemoveByLevel;
    KorvoEventSystem::Emit(E_CustomEvent::UnitDead, removed);
    const auto before = Snapshot();
    EXPECT_TRUE(Changes(before).empty());
    EXPECT_EQ(Record().KillMonster, 11);
    EXPECT_EQ(Record().KillBoss, 1);

    KorvoEventSystem::Emit(E_CustomEvent::OnLevelQuit, 1);
    const std::map<E_AllTaskType, int32_t> expected = {
        {E_AllTaskType::KillMonster, 11}, {E_AllTaskType::CarnivalKillMonster, 11}, {E_AllTaskType::CarnivalKillBoss, 1}};
    EXPECT_EQ(Changes(before), expected);
    EXPECT_EQ(Record().KillMonster, 0);
    EXPECT_EQ(Record().KillBoss, 0);
}

// Progress stops at the target before it is stored, and a stored count above the target (an
// older build's record) reads as complete.
TEST_F(TaskSystemTest, ProgressIsClampedBeforeItIsStoredAndAnOverTargetRecordIsComplete) {
    BaseRuntimeTaskInfo* ad = TaskOf("DT_Ad");
    ASSERT_NE(ad, nullptr);
    ASSERT_EQ(ad->TargetProgress(), 2);
    int announced = 0;
    ad->AddListener(lang::Action<>::Lambda([&] { ++announced; }));
    for (int i = 0; i < 3; ++i)
        KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    EXPECT_EQ(ad->CurrentProgress(), 2);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Record().taskRecordDataDic.Find("DT_Ad")->CurrentProgress, 2);
    EXPECT_EQ(ad->TaskState(), E_TaskState::Complete);

    BaseRuntimeTaskInfo* battle = TaskOf("DT_Battle");
    TaskRecordData stored;
    stored.TaskId = "DT_Battle";
    stored.CurrentProgress = battle->TargetProgress() + 3;
    Record().taskRecordDataDic.Remove("DT_Battle");
    Record().taskRecordDataDic.TryAdd("DT_Battle", stored);
    battle->LoadRecord();
    EXPECT_EQ(battle->CurrentProgress(), battle->TargetProgress());
    EXPECT_EQ(battle->TaskState(), E_TaskState::Complete);
}

// A change of progress is in the record at once and reaches the device with the frame's other
// changes at the save module's next update, or at quit when the game ends first.
TEST_F(TaskSystemTest, ProgressReachesTheDeviceAtTheNextUpdateOrAtQuit) {
    auto stored = [] {
        TaskSaveData record;
        DataStrategyText::Read(engine::StoredSettings::GetString("TaskData"), record);
        const TaskRecordData* entry = record.taskRecordDataDic.Find("DT_Ad");
        return entry ? entry->CurrentProgress : -1;
    };
    Step();
    ASSERT_EQ(stored(), 0);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    EXPECT_EQ(Record().taskRecordDataDic.Find("DT_Ad")->CurrentProgress, 1);
    EXPECT_EQ(stored(), 0);
    Step();
    EXPECT_EQ(stored(), 1);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    SaveDataModule::Instance()->OnGameQuit();
    EXPECT_EQ(stored(), 2);
}

// CT_Ad (target 5) and CT_AdMore (target 50) count adverts together: after 20 the stored count
// is 20, the small task shows its 5 and the large one 20, also when read back.
TEST_F(TaskSystemTest, CarnivalTasksOfOneTypeShareAnUnclampedCount) {
    BaseRuntimeTaskInfo* small = TaskOf("CT_Ad");
    BaseRuntimeTaskInfo* large = TaskOf("CT_AdMore");
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    ASSERT_EQ(small->TaskType, large->TaskType);
    ASSERT_LT(small->TargetProgress(), 20);
    ASSERT_GT(large->TargetProgress(), 20);
    for (int i = 0; i < 20; ++i)
        KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    EXPECT_EQ(Task::SharedProgress(E_AllTaskType::CarnivalWatchAd), 20);
    EXPECT_EQ(small->CurrentProgress(), small->TargetProgress());
    EXPECT_EQ(large->CurrentProgress(), 20);
    small->LoadRecord();
    large->LoadRecord();
    EXPECT_EQ(small->CurrentProgress(), small->TargetProgress());
    EXPECT_EQ(large->CurrentProgress(), 20);
}

// A claim grants the row's rewards on the get-resources page, stores the claim, clears the red
// point and lets the activity bar re-read its points.
TEST_F(TaskSystemTest, AClaimGrantsOnceStoresTheClaimAndClearsTheRedPoint) {
    BaseRuntimeTaskInfo* ad = TaskOf("DT_Ad");
    const int32_t child = GameSystem_RedPoint::ChildKeyOf("DT_Ad");
    EXPECT_EQ(Badge(E_RedPoint::Task_Root, E_RedPoint::Task_Daily_List, child), ERedPointState::Hide);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    EXPECT_EQ(Badge(E_RedPoint::Task_Root, E_RedPoint::Task_Daily_List, child), ERedPointState::Show);

    const int32_t points = Save().GetCurrency(4, 0).count;
    ad->GetReward();
    ad->GetReward();  // once only
    Step();
    EXPECT_EQ(ad->TaskState(), E_TaskState::Rewarded);
    EXPECT_TRUE(Record().taskRecordDataDic.Find("DT_Ad")->rewarded);
    EXPECT_EQ(Badge(E_RedPoint::Task_Root, E_RedPoint::Task_Daily_List, child), ERedPointState::Hide);
    auto* page = Page<UI_GetResPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ResList().size(), ad->Rewards().size());
    EXPECT_EQ(Save().GetCurrency(4, 0).count, points + 20);
    EXPECT_EQ(TaskOf("AT_20")->CurrentProgress(), points + 20);
    EXPECT_EQ(TaskOf("AT_20")->TaskState(), E_TaskState::Complete);
}

TEST_F(TaskSystemTest, CarnivalTabsGetRedPointsUpToTheCarnivalDay) {
    Save().GM_CarnivalDay = 2;  // day 3 of the carnival
    ASSERT_EQ(Task::CarnivalDay(), 3);
    constexpr E_RedPoint root = E_RedPoint::Carnival_Task_Root;
    // CT_Login (day 1) is complete on the first login.
    Tasks()->Update_CarnivalTaskRedPoint();
    EXPECT_EQ(Badge(root, E_RedPoint::Carnival_Task_Tab_List, 0), ERedPointState::Show);
    EXPECT_EQ(Badge(root, E_RedPoint::Carnival_Task_Tab_List, 1), ERedPointState::Hide);
    // A later day's tab is left as it is, even with a complete task.
    GameSystem_RedPoint::Instance()->SetState(root, E_RedPoint::Carnival_Task_Tab_List, 5, ERedPointState::None, 0);
    for (int i = 0; i < 10; ++i)
        KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);  // CT_Ad, day 6, complete
    EXPECT_EQ(Badge(root, E_RedPoint::Carnival_Task_Tab_List, 5), ERedPointState::None);
}

// From the start day: daily rows reset every day, weekly rows on the 7th and 14th day, the
// activity row with its daily tasks; a reset day spent away resets on the next day the game runs.
TEST_F(TaskSystemTest, RowsResetWhenTheirPeriodMovesOnAlsoAfterADayAway) {
    ASSERT_EQ(Record().taskStartDay, Today());  // the first reset of the start-up (n = 0)
    auto claimAll = [] {
        for (const char* id : {"DT_Battle", "WT_Battle", "AT_20", "WAT_60"}) {
            BaseRuntimeTaskInfo* task = TaskOf(id);
            task->rewarded = true;
            task->Record();
        }
    };
    auto claimed = [](const char* id) { return TaskOf(id)->rewarded; };
    struct Day {
        int32_t day;
        bool daily, weekly;
    };
    const Day days[] = {{1, true, false}, {2, true, false}, {6, true, false}, {8, true, true},
                        {13, true, false}, {14, true, true}, {15, true, false}};
    for (const Day& d : days) {
        SCOPED_TRACE(d.day);
        claimAll();
        Save().ModifyCurrency(4, 30, 0);
        ResetOnDay(d.day);
        EXPECT_EQ(claimed("DT_Battle"), !d.daily);
        EXPECT_EQ(claimed("AT_20"), !d.daily);
        EXPECT_EQ(claimed("WT_Battle"), !d.weekly);
        EXPECT_EQ(claimed("WAT_60"), !d.weekly);
        if (d.daily) {
            EXPECT_EQ(Save().GetCurrency(4, 0).count, 0);  // activity points zeroed
        }
    }
}

TEST_F(TaskSystemTest, TheFirstResetSetsTheStartDayAndResetsNothing) {
    Record().taskStartDay = -1;
    TaskOf("DT_Battle")->rewarded = true;
    TaskOf("DT_Battle")->Record();
    int refreshed = 0;
    auto heard = lang::Action<>::Lambda([&] { ++refreshed; });
    KorvoEventSystem::On(E_CustomEvent::TaskRefresh, heard);
    Tasks()->OnNewDayReset();
    KorvoEventSystem::Off(E_CustomEvent::TaskRefresh, heard);
    EXPECT_EQ(Record().taskStartDay, Today());
    EXPECT_TRUE(TaskOf("DT_Battle")->rewarded);
    EXPECT_EQ(refreshed, 1);
}

// A reset task's object goes back to its pool clean: the old listeners hear nothing of the new
// task, which starts unclaimed at 0.
TEST_F(TaskSystemTest, AResetTaskForgetsItsListenersAndState) {
    BaseRuntimeTaskInfo* before = TaskOf("DT_Ad");
    int heard = 0;
    before->AddListener(lang::Action<>::Lambda([&] { ++heard; }));
    before->rewarded = true;
    before->Record();
    ResetOnDay(1);
    BaseRuntimeTaskInfo* after = TaskOf("DT_Ad");
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->rewarded);
    EXPECT_EQ(after->CurrentProgress(), 0);
    EXPECT_EQ(after->onUpdateProgress.Count(), 0);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(after->CurrentProgress(), 1);
}

// An event reaches a task once its count is set back below the target (a stored record read
// again, or a count set and recorded), and each count is in the task's entry at once.
TEST_F(TaskSystemTest, ATaskSetBackBelowItsTargetCountsAgain) {
    BaseRuntimeTaskInfo* ad = TaskOf("DT_Ad");
    ASSERT_NE(ad, nullptr);
    ASSERT_EQ(ad->TargetProgress(), 2);
    const auto ads = [](int n) {
        for (int i = 0; i < n; ++i)
            KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    };
    ads(3);
    ASSERT_EQ(ad->CurrentProgress(), 2);

    TaskRecordData stored;
    stored.TaskId = "DT_Ad";
    Record().taskRecordDataDic.Remove("DT_Ad");
    Record().taskRecordDataDic.TryAdd("DT_Ad", stored);
    ad->LoadRecord();
    ASSERT_EQ(ad->CurrentProgress(), 0);
    ads(1);
    EXPECT_EQ(ad->CurrentProgress(), 1);
    EXPECT_EQ(Record().taskRecordDataDic.Find("DT_Ad")->CurrentProgress, 1);
    ads(1);
    EXPECT_EQ(ad->TaskState(), E_TaskState::Complete);
    EXPECT_EQ(Badge(E_RedPoint::Task_Root, E_RedPoint::Task_Daily_List, GameSystem_RedPoint::ChildKeyOf("DT_Ad")),
              ERedPointState::Show);

    ad->m_currentProgress = 0;
    ad->Record();
    ads(1);
    EXPECT_EQ(ad->CurrentProgress(), 1);
    EXPECT_EQ(Record().taskRecordDataDic.Find("DT_Ad")->CurrentProgress, 1);
}

}  // namespace
