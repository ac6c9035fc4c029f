// The board game's level loop: the start, the phase ring, waves and the win, the choose
// phase and its level-1 rule, the settlement's records, and the pause reasons given back on
// every way out of a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "game/core/LevelSaveData.h"
#include "game/modes/BonusMap.h"
#include "game/ui/UI_SettlementPage.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using leveltest::LevelTest;

class BonusLoopTest : public LevelTest {
protected:
    // Level 1 of the shipped table with only its first `waves` waves.
    static void ShortenLevelOne(std::size_t waves) {
        cfg::Json rows = cfgtest::ContentRows("tblgamelevel1");
        auto& list = rows[0]["enemyList"];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(waves), list.end());
        cfg::Tables::Instance().InitTableJson("tblgamelevel1", rows);
    }
    // A settlement as the loop makes it, of the selected level.
    static SettlementInfo Settlement(bool win, int32_t wave, int32_t hp = 1000, int32_t maxHp = 1000) {
        SettlementInfo info;
        info.winOrLose = win;
        info.currentLevel = Save().playerSelectedLv;
        info.currentWaveIndex = wave;
        info.playerRestHp = hp;
        info.playerMaxHp = maxHp;
        return info;
    }
};

TEST_F(BonusLoopTest, ALevelStartsWithItsPagesMapAndFirstWave) {
    std::vector<int32_t> started;
    std::vector<CurrentWaveInfo> waves;
    KorvoEventSystem::On(
        E_CustomEvent::OnLevelStart,
        lang::Action<int32_t>::Lambda([&started](int32_t level) { started.push_back(level); }));
    KorvoEventSystem::On(
        E_CustomEvent::OnGameWaveInfoChange,
        lang::Action<CurrentWaveInfo>::Lambda([&waves](CurrentWaveInfo w) { waves.push_back(w); }));
    StartLevel(2);
    EXPECT_EQ(TheWorld()->CurGameMode()->GameModeType(), EGameModeType::BonusGame);
    EXPECT_EQ(started, (std::vector<int32_t>{2}));
    ASSERT_EQ(waves.size(), 1U);
    EXPECT_EQ(waves[0].currentWaveCount, 3);
    EXPECT_EQ(waves[0].currentWaveIndex, 0);
    EXPECT_EQ(Loop()->CurLevel(), 2);
    EXPECT_EQ(Loop()->GameResult(), GameSys_GearMainLoop::E_GameResult::Gaming);
    EXPECT_EQ(Loop()->RestReviveTimes(), cfg::Tables::Instance().TblGlobal().PlayerReviveTimes());
    EXPECT_EQ(Data()->Gold(), cfg::Tables::Instance().TblGlobal().InitCoin());
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_BonusGamePlay));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_Template));
    // A copy of the map of the level's row is under the mode's object.
    const engine::Transform* modeObject = GameMode_BonusGame::Instance()->transform();
    bool hasMap = false;
    for (int32_t i = 0; i < modeObject->childCount(); ++i)
        hasMap = hasMap || modeObject->GetChild(i)->gameObject()->GetComponent<BonusMap>() != nullptr;
    EXPECT_TRUE(hasMap);
    Step();
    EXPECT_EQ(Phase(), E_Phase::Main);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_BonusGameShop));
}

// The ring: turn start, shop, apples (the world's time scale 0 for a second of real time and
// one interval per apple cell), battle, victory, turn end; after the last wave the turn start
// wins.
TEST_F(BonusLoopTest, WavesRunTheRingUntilTheWin) {
    std::vector<std::string> seen;
    KorvoEventSystem::On(
        E_CustomEvent::PhaseChange,
        lang::Action<E_Phase, E_Phase>::Lambda([&seen](E_Phase, E_Phase p) { seen.push_back(ToString(p)); }));
    for (std::size_t count : {1U, 3U}) {
        SCOPED_TRACE(count);
        ShortenLevelOne(count);
        seen.clear();
        StartLevel(1);
        for (std::size_t wave = 0; wave < count; ++wave) {
            ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
            EXPECT_EQ(Loop()->CurWaveIdx(), static_cast<int32_t>(wave));
            // The apples drop one interval apart, the first after a second; the phase ends an
            // interval after the last.
            std::vector<engine::Vector2Int> appleCells;
            IBonusMap::Current()->CollectAppleCells(appleCells);
            const float appleTime = cfg::Tables::Instance().TblGlobal().BonusCreateAppleInterval() *
                                        static_cast<float>(appleCells.size()) +
                                    1.0F;
            StartBattle();
            EXPECT_FALSE(IsOpen(E_UIPageType::UI_BonusGameShop));
            EXPECT_EQ(Phase(), E_Phase::CreateApple);
            EXPECT_EQ(TheWorld()->TimeScale(), 0.0F);
            const float start = engine::Time::unscaledTime();
            ASSERT_TRUE(StepUntil(E_Phase::Battle));
            EXPECT_NEAR(engine::Time::unscaledTime() - start, appleTime, 0.05F);
            EXPECT_EQ(TheWorld()->TimeScale(), 1.0F);
            EndBattle();
            ASSERT_TRUE(StepUntil(E_Phase::TurnStart));
        }
        for (int i = 0; i < 10; ++i)
            Step();
        EXPECT_EQ(Phase(), E_Phase::TurnStart);  // the win keeps it
        EXPECT_EQ(Loop()->GameResult(), GameSys_GearMainLoop::E_GameResult::Win);
        EXPECT_TRUE(TheWorld()->IsPause());
        auto* page = Page<UI_SettlementPage>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsWin);
        EXPECT_EQ(page->ShownWaveIndex(), static_cast<int32_t>(count) - 1);
        EXPECT_EQ(page->ShownWaveCount(), static_cast<int32_t>(count));
        std::vector<std::string> ring{"TurnStart"};
        for (std::size_t wave = 0; wave < count; ++wave)
            for (const char* p : {"Main", "CreateApple", "Battle", "Victory", "TurnEnd", "TurnStart"})
                ring.emplace_back(p);
        EXPECT_EQ(seen, ring);
        TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
        Step(3);
        EXPECT_FALSE(TheWorld()->IsPause());  // the settlement's pause went with the level
    }
}

// Level 1 offers no choice during its first two waves; from wave 2 a due level interrupts
// the battle at once, and the page comes back while levels are due.
TEST_F(BonusLoopTest, TheChoosePhaseInterruptsTheBattleFromLevelOnesThirdWave) {
    StartLevel(1);
    const auto& levels = cfg::Tables::Instance().TblBonusChooseLv();
    Data()->SetExp(levels.GetOrDefault(2)->Exp + levels.GetOrDefault(3)->Exp);
    for (int wave = 0; wave < 2; ++wave) {
        ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
        Step(5);
        EXPECT_EQ(Phase(), E_Phase::Battle);
        EndBattle();
        ASSERT_TRUE(StepUntil(E_Phase::TurnStart));
    }
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    StartBattle();
    ASSERT_TRUE(StepUntil(E_Phase::Battle));
    Step();
    ASSERT_EQ(Phase(), E_Phase::Choose);
    EXPECT_TRUE(TheWorld()->IsPause());
    Step();
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_BonusChoosePage));
    // The page takes a choice (one level) and closes; another level is due: it opens again.
    int opened = 1;
    while (IsOpen(E_UIPageType::UI_BonusChoosePage) && opened < 5) {
        Data()->ChooseLevelUp();
        UIModule::Instance()->ClosePage(E_UIPageType::UI_BonusChoosePage);
        Step(2);
        if (IsOpen(E_UIPageType::UI_BonusChoosePage)) ++opened;
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Data()->ChooseLv(), 3);
    EXPECT_EQ(Phase(), E_Phase::Battle);
    EXPECT_FALSE(TheWorld()->IsPause());
    // Another page closing meanwhile reopens nothing.
    UIModule::Instance()->ClosePage(E_UIPageType::UI_Template);
    Step(2);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_BonusChoosePage));
}

TEST_F(BonusLoopTest, TheDebugWinSettlesTheLastWave) {
    StartLevel(1);
    Loop()->GM_Win();
    Step(2);
    EXPECT_EQ(Loop()->CurWaveIdx(), Loop()->WaveCount() - 1);
    EXPECT_EQ(Loop()->GameResult(), GameSys_GearMainLoop::E_GameResult::Win);
    EXPECT_EQ(Save().levelStars[1], 3);
    EXPECT_EQ(Save().playerSelectedLv, 2);
    EXPECT_EQ(Save().playerUnlockedLv, 2);
    // Stored with the save module's next save.
    EXPECT_NE(engine::StoredSettings::GetString("GameData").find(R"("levelStars":[0,3])"), std::string::npos);
}

// Stars: a win with the wall whole 3, damaged 2; a loss at or past TargetWave 1, earlier 0;
// never lowered. Rewards 3L-2 .. 3L claimable up to the stars, a rewarded one stays so.
TEST_F(BonusLoopTest, TheSettlementWritesStarsRewardsAndTheUnlock) {
    const int32_t target = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(2)->TargetWave;
    struct Case {
        bool win;
        int32_t wave, hp;
        int32_t stars;
    };
    const Case cases[] = {
        {true, 2, 1000, 3}, {true, 2, 999, 2}, {false, target, 0, 1}, {false, target - 1, 0, 0}};
    GameSys_BonusMainLoop settler;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars));
        Save().levelStars.clear();
        Save().levelWave.clear();
        Save().playerSelectedLv = 2;
        Save().playerUnlockedLv = 2;
        SaveDataModule::LevelSave()->lvRewardDatas.clear();
        settler.SettlementAsync(Settlement(c.win, c.wave, c.hp)).Forget();
        Step(2);
        ASSERT_EQ(Save().levelStars.size(), 3U);
        EXPECT_EQ(Save().levelWave.size(), 3U);
        EXPECT_EQ(Save().levelStars[2], c.stars);
        for (int32_t i = 0; i < 3; ++i) {
            const LvRewardData* reward = SaveDataModule::LevelSave()->GetRewardData(4 + i);
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->RewardType, i < c.stars ? E_LvRewardType::CanReward : E_LvRewardType::None);
        }
        EXPECT_EQ(Save().playerSelectedLv, c.win ? 3 : 2);
        EXPECT_EQ(Save().playerUnlockedLv, c.win ? 3 : 2);
    }
    // Never lowered; a rewarded entry stays rewarded.
    Save().playerSelectedLv = 2;
    SaveDataModule::LevelSave()->SetRewardData(4, E_LvRewardType::Rewarded);
    settler.SettlementAsync(Settlement(true, 2)).Forget();
    Step(2);
    Save().playerSelectedLv = 2;
    settler.SettlementAsync(Settlement(false, 0)).Forget();
    Step(2);
    EXPECT_EQ(Save().levelStars[2], 3);
    EXPECT_EQ(SaveDataModule::LevelSave()->GetRewardData(4)->RewardType, E_LvRewardType::Rewarded);
    EXPECT_EQ(SaveDataModule::LevelSave()->GetRewardData(6)->RewardType, E_LvRewardType::CanReward);
    // The last level stays selected; the unlock never moves back.
    const auto last = static_cast<int32_t>(cfg::Tables::Instance().TblGameLevel1().DataList().size());
    Save().playerSelectedLv = last;
    Save().playerUnlockedLv = last;
    settler.SettlementAsync(Settlement(true, 2)).Forget();
    Step(2);
    EXPECT_EQ(Save().playerSelectedLv, last);
    EXPECT_EQ(Save().playerUnlockedLv, last);
    Save().playerSelectedLv = 1;
    settler.SettlementAsync(Settlement(true, 2)).Forget();
    Step(2);
    EXPECT_EQ(Save().playerSelectedLv, 2);
    EXPECT_EQ(Save().playerUnlockedLv, last);
}

// A map of five apple cells, recording when each takes its apple.
class AppleMap : public IBonusMap {
public:
    std::vector<std::pair<engine::Vector2Int, float>> apples;
    void CreateBall(BallState, float) override {}
    void DestroyBall() override {}
    bool UpgradeRandomBoard(bool) override { return false; }
    void CollectAppleCells(std::vector<engine::Vector2Int>& cells) const override {
        cells = {{0, 1}, {1, 1}, {2, 3}, {4, 1}, {5, 2}};
    }
    void PutApple(engine::Vector2Int cell) override {
        apples.emplace_back(cell, engine::Time::unscaledTime());
    }
};

// Within the level's ring, with an interval of 0.3 s: the five apples drop at 1.0, 1.3, 1.6,
// 1.9 and 2.2 s of real time, the battle starts at 2.5 s, the world stands still meanwhile;
// a level left in the middle of the phase drops nothing more.
TEST_F(BonusLoopTest, TheApplePhaseDropsOnItsScheduleAndNothingOnceLeft) {
    cfg::Json global = cfgtest::ContentRows("tblglobal");
    global[0]["BonusCreateAppleInterval"] = 0.3;
    cfg::Tables::Instance().InitTableJson("tblglobal", global);
    StartLevel(3);
    // The stand-in takes the place of the level's own map for the apple cells.
    AppleMap map;
    IBonusMap::SetCurrent(&map);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    StartBattle();
    const float start = engine::Time::unscaledTime();
    const float gameTime = TheWorld()->GameTime();
    ASSERT_TRUE(StepUntil(E_Phase::Battle, 200));
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 2.5F, 0.03F);
    EXPECT_FLOAT_EQ(TheWorld()->GameTime(), gameTime);
    ASSERT_EQ(map.apples.size(), 5U);
    std::vector<engine::Vector2Int> cells;
    map.CollectAppleCells(cells);
    const float expected[] = {1.0F, 1.3F, 1.6F, 1.9F, 2.2F};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(map.apples[i].first, cells[i]) << i;
        EXPECT_NEAR(map.apples[i].second - start, expected[i], 0.03F) << i;
    }

    map.apples.clear();
    EndBattle();
    ASSERT_TRUE(StepUntil(E_Phase::Main));
    StartBattle();
    Step(10);
    ASSERT_EQ(Phase(), E_Phase::CreateApple);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    Step(200);
    EXPECT_TRUE(map.apples.empty());
    EXPECT_EQ(TheWorld()->TimeScale(), 1.0F);
    IBonusMap::SetCurrent(nullptr);
}

TEST_F(BonusLoopTest, BrokenLevelsAreNamedAndFreezeNothing) {
    engine::LogCapture log;
    Save().playerSelectedLv = 99;
    TheWorld()->ChangeGameMode(EGameModeType::GamePlay, false);
    Step(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no row of TblGameLevel1 for the selected level 99"));
    EXPECT_FALSE(TheWorld()->IsPause());

    cfg::Json rows = cfgtest::ContentRows("tblgamelevel1");
    rows[0]["mapPrefab"] = "Maps/Missing";
    cfg::Tables::Instance().InitTableJson("tblgamelevel1", rows);
    StartLevel(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "level 1 has no map template \"Maps/Missing\""));
}

TEST_F(BonusLoopTest, AdvertResultsAreReportedOnceWhenTheLevelEnds) {
    StartLevel(1);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, false);
    GameMode_BonusGame* mode = GameMode_BonusGame::Instance();
    EXPECT_EQ(mode->SucessNumber, 2);
    EXPECT_EQ(mode->FailNumber, 1);
    analytics.clear();
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    Step(3);
    EXPECT_EQ(
        analytics,
        (std::vector<std::string>{R"(LevelADNumber {"level":1,"completedADNumber":2,"cancelADNumber":1})"}));
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);  // no longer counted
}

}  // namespace
