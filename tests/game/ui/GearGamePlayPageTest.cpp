// The gear mode's gameplay page: the battle gold the gear shop spends, the wave progress, the
// settings button, the revive page, the wave-success conversion of the belt's cargo holding
// the victory phase, and the level's result written at the settlement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/LevelSaveData.h"
#include "game/gears/LevelSettlement.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/UI_GearGameInnerSettingsPage.h"
#include "game/ui/UI_RevivePage.h"
#include "game/ui/UI_SettlementPage.h"
#include "tests/game/ui/GearPagesTestSupport.h"

namespace {

using engine::Vector3;
using gearpagestest::GearPagesTest;

// Wave indices count from zero and the table brackets each limit. A loss at index 1 is below the
// target of 2 and earns nothing, index 2 earns the one star, and index 4, the last of five waves,
// still earns one even with full health. A win gives three stars at 100 of 100 health and two at
// 99.
TEST(GearLevelStars, ALossNeverEarnsMoreThanTheTargetWavesStar) {
    struct Case {
        bool win;
        int32_t wave;
        int32_t restHp;
        int32_t stars;
    };
    // Five waves, the first star at wave 2, a wall of 100.
    for (const Case& c : {Case{false, 1, 100, 0}, Case{false, 2, 100, 1}, Case{false, 3, 0, 1},
                          // lost in the last wave: still the one-star rule
                          Case{false, 4, 0, 1}, Case{false, 4, 100, 1},
                          Case{true, 4, 100, 3}, Case{true, 4, 99, 2}}) {
        SettlementInfo info;
        info.winOrLose = c.win;
        info.currentWaveIndex = c.wave;
        info.playerRestHp = c.restHp;
        info.playerMaxHp = 100;
        EXPECT_EQ(LevelSettlement::Stars(info, 2, 5), c.stars) << c.win << " at wave " << c.wave << " hp " << c.restHp;
    }
}

class GearGamePlayPageTest : public GearPagesTest {
protected:
    // Only the victory phase is swapped for the gear mode's own, because the conversion tests need
    // its PlayingAnim hold; each other phase still comes from the base fixture.
    std::unique_ptr<Phase> MakePhase(E_Phase type) override {
        if (type == E_Phase::Victory) return std::make_unique<Gear_VictoryPhase>();
        return GearPagesTest::MakePhase(type);
    }
    // Runs the test loop's phases beside the engine's frames, as the mode's update does.
    void Frame() {
        Step();
        loop->OnUpdate(0.02F);
        ++frames;
    }
    // Counts calls of Frame only; frames run through Step directly are not included, so a time
    // computed from it is a lower bound.
    int frames = 0;
    template <class F>
    bool FramesUntil(F done, int frames = 600) {
        // The limit parameter hides the member of the same name here, while Frame still advances
        // the member. The condition is asked once more after the loop, so one that comes true in
        // the very last frame still counts.
        for (int i = 0; i < frames && !done(); ++i)
            Frame();
        return done();
    }
    // Describes the end of the level selected in the save, so playerSelectedLv must be set before
    // the call. The wave is a zero-based index: the last wave is Waves(level) - 1.
    SettlementInfo Result(bool win, int32_t wave, int32_t restHp = 100) const {
        SettlementInfo info;
        info.winOrLose = win;
        info.currentLevel = Save().playerSelectedLv;
        const auto row = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(info.currentLevel);
        // A level without a table row keeps an empty wave list instead of failing here.
        if (row) info.waveInfos = row->EnemyList;
        info.currentWaveIndex = wave;
        info.playerRestHp = restHp;
        info.playerMaxHp = 100;
        return info;
    }
    // The row is used without a check, so the level must exist in the table.
    static int32_t Waves(int32_t level) {
        return static_cast<int32_t>(cfg::Tables::Instance().TblGameLevel1().GetOrDefault(level)->EnemyList.size());
    }
    // None is returned both for a stored None and for an id with no entry, so a test expecting
    // None accepts either.
    static E_LvRewardType Reward(int32_t id) {
        for (const auto& entry : SaveDataModule::LevelSave()->lvRewardDatas)
            if (entry.RewardId == id) return entry.RewardType;
        return E_LvRewardType::None;
    }
    // The frames after the event let the settlement finish before a test reads the save or looks
    // for the settlement page.
    void Settle(const SettlementInfo& info) {
        KorvoEventSystem::Emit(E_CustomEvent::OnLevelSettlement, info);
        Step(3);
    }
};

TEST_F(GearGamePlayPageTest, TheGoldStartsAtInitCoinGrowsWithCoinsAndIsSpentOnlyWhenEnough) {
    UI_GamePlay_Page* page = OpenPlayPage();
    ASSERT_NE(page, nullptr);
    const int32_t start = cfg::Tables::Instance().TblGlobal().InitCoin();
    EXPECT_EQ(page->Gold(), start);
    EXPECT_EQ(page->goldText->text(), std::to_string(start));
    KorvoEventSystem::Emit(E_CustomEvent::OnAddCoin, AddCoinInfo{engine::Vector2::zero, 7});
    EXPECT_EQ(page->Gold(), start + 7);
    EXPECT_TRUE(page->CanBuy(start + 7));
    EXPECT_FALSE(page->CanBuy(start + 8));
    // Spending the opening amount leaves exactly the 7 that were added, which shows that a
    // purchase subtracts its price instead of resetting the gold.
    page->Buy(start);
    EXPECT_EQ(page->Gold(), 7);
    EXPECT_EQ(page->goldText->text(), "7");
    // A new opening starts again from the table's value.
    page->CloseSelf();
    Step(2);
    // Closed (and gone): a coin event reaches nothing.
    KorvoEventSystem::Emit(E_CustomEvent::OnAddCoin, AddCoinInfo{engine::Vector2::zero, 5});
    // The old pointer is replaced because its page is gone. The 5 sent in between must not turn up
    // in the new page's gold.
    page = OpenPlayPage();
    EXPECT_EQ(page->Gold(), start);
}

TEST_F(GearGamePlayPageTest, TheWaveProgressFollowsTheLoopAndItsAnnouncements) {
    loop->SetLevel(1);
    // Level and wave are set before the page opens, since the first text is expected without any
    // wave event: index 0 reads as wave 1.
    loop->SetWave(0);
    UI_GamePlay_Page* page = OpenPlayPage();
    const int32_t count = Waves(1);
    EXPECT_EQ(page->waveText->text(), "1/" + std::to_string(count));
    EXPECT_FLOAT_EQ(page->ProgressMax(), static_cast<float>(count));
    // The event carries the wave total first and then the zero-based index, so index 2 is shown as
    // wave 3.
    KorvoEventSystem::Emit(E_CustomEvent::OnGameWaveInfoChange, CurrentWaveInfo{count, 2});
    EXPECT_EQ(page->waveText->text(), "3/" + std::to_string(count));
    EXPECT_FLOAT_EQ(page->ProgressValue(), 3.0F);
    EXPECT_FLOAT_EQ(page->progress->fillAmount(), 3.0F / static_cast<float>(count));
    // The gold-gear count is every currency-1 award of the waves reached so far.
    int32_t expected = 0;
    // The event changed what the page shows but not the loop, which still stands at wave 0. The
    // expected sum therefore covers that one wave, although the text reads 3.
    for (int32_t w = 0; w <= 0; ++w)
        for (const ResSave& award : loop->GetWaveInfo(w).AwardList)
            if (static_cast<int32_t>(award.type) == 0 && award.id == 1) expected += award.count;
    EXPECT_EQ(UI_GamePlay_Page::GetRewardNum(1), expected);
}

TEST_F(GearGamePlayPageTest, SettingsAreHiddenInTheFirstLevelAndATapOpensThemLater) {
    Save().playerSelectedLv = 1;
    Save().playerUnlockedLv = 1;
    UI_GamePlay_Page* page = OpenPlayPage();
    // Checks the button's own flag, so an inactive parent could not make this pass. The later
    // check uses the whole hierarchy, because a tap needs the button really showing.
    EXPECT_FALSE(page->settingBtn->activeSelf());
    page->CloseSelf();
    Step(2);

    Save().playerSelectedLv = 2;
    Save().playerUnlockedLv = 2;
    page = OpenPlayPage();
    ASSERT_TRUE(page->settingBtn->activeInHierarchy());
    Tap(page->settings.Get());
    Step(2);
    auto* settings = Page<UI_GearGameInnerSettingsPage>();
    ASSERT_NE(settings, nullptr);
    // The world is paused while the settings are open, and this has to hold first for the check
    // after closing to mean anything.
    EXPECT_TRUE(world->IsPause());
    // Closing the settings lets the level run on: the page holds no pause of its own.
    settings->CloseSelf();
    Step(2);
    EXPECT_FALSE(world->IsPause());
}

TEST_F(GearGamePlayPageTest, TheSettingsShowTheGroupsLetterAndNoneForAPlayerInNoGroup) {
    Save().playerSelectedLv = 2;
    Save().playerUnlockedLv = 2;
    UI_GamePlay_Page* page = OpenPlayPage();
    SaveDataModule::ChannelSave()->guid = "abc";
    // The letter is counted from A by group number, so 0 gives A and 2 gives C, while -1 adds
    // nothing. The page is closed and opened again for each case, so the text is built from the
    // new group.
    for (const auto& [group, shown] : {std::pair{-1, "abc"}, std::pair{0, "abcA"}, std::pair{2, "abcC"}}) {
        SaveDataModule::ChannelSave()->userGroup = group;
        Tap(page->settings.Get());
        Step(2);
        auto* settings = Page<UI_GearGameInnerSettingsPage>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->guid->text(), shown) << "group " << group;
        settings->CloseSelf();
        Step(2);
    }
}

TEST_F(GearGamePlayPageTest, AnOfferedReviveOpensTheRevivePage) {
    OpenPlayPage();
    KorvoEventSystem::Emit(E_CustomEvent::OnGameRevive, 1, 2);
    Step(2);
    EXPECT_NE(Page<UI_RevivePage>(), nullptr);
}

TEST_F(GearGamePlayPageTest, AWinStoresStarsRewardsAndTheNextLevelAndAReplayNeverLowersThem) {
    OpenPlayPage();
    Save().playerSelectedLv = 1;
    Save().playerUnlockedLv = 1;
    Settle(Result(true, Waves(1) - 1));
    EXPECT_NE(Page<UI_SettlementPage>(), nullptr);
    // Stars are indexed by level number, so level 1 needs a list of at least two entries;
    // asserting the size first keeps the next line in range.
    ASSERT_GT(Save().levelStars.size(), 1u);
    EXPECT_EQ(Save().levelStars[1], 3);
    EXPECT_EQ(Save().levelWave.size(), Save().levelStars.size());
    for (int32_t id : {1, 2, 3}) EXPECT_EQ(Reward(id), E_LvRewardType::CanReward) << id;
    EXPECT_EQ(Save().playerSelectedLv, 2);
    EXPECT_EQ(Save().playerUnlockedLv, 2);

    // Reward 1 claimed; level 1 played again and lost at its first wave.
    SaveDataModule::LevelSave()->SetRewardData(1, E_LvRewardType::Rewarded);
    // The win moved the selection on to level 2, so level 1 has to be selected again before Result
    // reads it.
    Save().playerSelectedLv = 1;
    // A loss at index 0 is worth no stars, so any overwriting would show up as a drop from 3 or as
    // a claimed reward made claimable again.
    Settle(Result(false, 0));
    EXPECT_EQ(Save().levelStars[1], 3);
    EXPECT_EQ(Reward(1), E_LvRewardType::Rewarded);
    EXPECT_EQ(Reward(3), E_LvRewardType::CanReward);
    EXPECT_EQ(Save().playerSelectedLv, 1);
    EXPECT_EQ(Save().playerUnlockedLv, 2);
}

TEST_F(GearGamePlayPageTest, ALossInTheLastWaveEarnsNoFinishingStars) {
    OpenPlayPage();
    Save().playerSelectedLv = 2;
    // Level 2's first star needs wave 3, past its last wave: a loss there earns nothing.
    Settle(Result(false, Waves(2) - 1, 0));
    // An entry for the level is expected even when it earned zero stars.
    ASSERT_GT(Save().levelStars.size(), 2u);
    EXPECT_EQ(Save().levelStars[2], 0);
    for (int32_t id : {4, 5, 6}) EXPECT_EQ(Reward(id), E_LvRewardType::None) << id;
}

TEST_F(GearGamePlayPageTest, WinningTheLastLevelKeepsItSelected) {
    OpenPlayPage();
    // Takes the number of rows as the last level's number, which holds while levels are numbered
    // from 1 without gaps.
    const auto last = static_cast<int32_t>(cfg::Tables::Instance().TblGameLevel1().DataList().size());
    Save().playerSelectedLv = last;
    Save().playerUnlockedLv = last;
    Settle(Result(true, Waves(last) - 1));
    EXPECT_EQ(Save().playerSelectedLv, last);
    EXPECT_EQ(Save().playerUnlockedLv, last);
}

TEST_F(GearGamePlayPageTest, ALossIsLoggedForEveryLevelAndReportedUpToLevelTwenty) {
    OpenPlayPage();
    std::vector<std::string> reported;
    // Installed after the page has opened, so only reports from the settlements are collected. The
    // watcher holds a reference to the local list and is therefore removed before the test ends.
    Korvo::Analytics::Manager::SetLunvikWatcher(
        [&](const std::string& key, const std::string& value) { reported.push_back(key + " " + value); });
    // The two levels on either side of the reporting limit: both must be logged, but only 20 may
    // reach the watcher. Wave index 1 appears as 2 at the end of the key.
    for (int32_t level : {20, 21}) {
        engine::LogCapture log;
        Save().playerSelectedLv = level;
        Settle(Result(false, 1));
        EXPECT_TRUE(log.Contains("Lunvik打点---fail_lv_" + std::to_string(level) + "_2")) << level;
    }
    Korvo::Analytics::Manager::SetLunvikWatcher({});
    EXPECT_EQ(reported, std::vector<std::string>{"lv fail_lv_20_2"});
}

class CargoConversionTest : public GearGamePlayPageTest {
protected:
    // Cargo announced high above the belt: still falling when the conversion takes it.
    std::vector<engine::Ref<engine::GameObject>> FireHigh(int count) {
        for (int i = 0; i < count; ++i) {
            GearCargoSpawnEvent event;
            event.pos = Vector3(0.1F * static_cast<float>(i), 60.0F, 0.0F);
            event.unitConfig = battletest::BattleTest::Row("U_Archer");
            event.lv = 1;
            KorvoEventSystem::Emit(E_CustomEvent::GearSpawnEvent, event);
        }
        // Gathered right after the events, with no frame in between, so nothing has landed yet.
        // The order of this list matters: the batch test tells by index which cargo went first.
        std::vector<engine::Ref<engine::GameObject>> cargo;
        for (CargoPhysics* body :
             BattleSys_ConveyBelt::Instance()->_cargoPhysicsParent->GetComponentsInChildren<CargoPhysics>(false))
            cargo.emplace_back(body->GetCargo()->gameObject());
        return cargo;
    }
};

TEST_F(CargoConversionTest, TwelveCargoGoInBatchesOfFiveFiveAndTwoLastFirstWhileTheVictoryWaits) {
    UI_GamePlay_Page* page = OpenPlayPage();
    const auto cargo = FireHigh(12);
    ASSERT_EQ(cargo.size(), 12u);
    Enter(E_Phase::Victory);
    KorvoEventSystem::Emit(E_CustomEvent::OnWaveSuccess, 1, 0);
    EXPECT_TRUE(Gear_VictoryPhase::PlayingAnim);
    EXPECT_FLOAT_EQ(page->hitRes->anchoredPosition().x, 200.0F);  // sliding in from here

    // Stops at the first frame with five converted, before the second batch starts. Indices 7 to
    // 11 are then inactive and 0 to 6 still active, which proves the last-first order.
    ASSERT_TRUE(FramesUntil([&] { return page->CargoConverted() == 5; }));
    EXPECT_EQ(page->ConvertBatches(), 1);
    for (std::size_t i = 0; i < cargo.size(); ++i)
        EXPECT_EQ(cargo[i]->activeSelf(), i < 7) << "cargo " << i;
    EXPECT_FLOAT_EQ(page->hitRes->anchoredPosition().x, 0.0F);

    // The victory's own pause (1.8 s) runs out while the conversion still holds it.
    for (int i = 0; i < 600 && page->Converting(); ++i) {
        ASSERT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::Victory) << "frame " << frames;
        Frame();
    }
    // Without this the hold would prove nothing: more than 90 frames of 0.02 s must have passed,
    // so the phase's own 1.8 s were over and only the conversion kept it in Victory.
    EXPECT_GT(static_cast<float>(frames) * 0.02F, Gear_VictoryPhase::kDuration);
    EXPECT_EQ(page->ConvertBatches(), 3);
    EXPECT_EQ(page->CargoConverted(), 12);
    EXPECT_FALSE(Gear_VictoryPhase::PlayingAnim);
    EXPECT_EQ(CargoPhysics::CurrentCount, 0);
    for (const auto& c : cargo) EXPECT_FALSE(c->activeSelf());
    // With the hold released and the pause already over, a single frame is enough to leave the
    // phase.
    Frame();
    EXPECT_NE(GameSys_GearMainLoop::CurPhase(), E_Phase::Victory);
    EXPECT_EQ(page->goldGearText->text(), std::to_string(UI_GamePlay_Page::GetRewardNum(1)));
    // The panel slides out two seconds later.
    Step(150);
    EXPECT_FLOAT_EQ(page->hitRes->anchoredPosition().x, 200.0F);
}

TEST_F(CargoConversionTest, WithNoCargoTheBeltIsClearedAndTheVictoryReleasedAfterTheShortWait) {
    UI_GamePlay_Page* page = OpenPlayPage();
    KorvoEventSystem::Emit(E_CustomEvent::OnWaveSuccess, 1, 0);
    // 0.75 s before the conversion, 0.3 s after it: 53 frames of 0.02 s.
    Step(50);
    EXPECT_TRUE(Gear_VictoryPhase::PlayingAnim);
    Step(5);
    EXPECT_FALSE(Gear_VictoryPhase::PlayingAnim);
    // The release came from the wait alone; an empty belt does not count as a batch.
    EXPECT_EQ(page->ConvertBatches(), 0);
}

}  // namespace
