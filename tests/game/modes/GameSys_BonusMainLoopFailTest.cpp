// The board game's level loop when the wall falls: the revive page and its count, the
// revive, the game over, the fall checked before the choose level in its frame, and every
// pause the level takes given back on every way out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ui/UI_RevivePage.h"
#include "game/ui/UI_SettlementPage.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using leveltest::LevelTest;

class BonusLoopFailTest : public LevelTest {
protected:
    // Starts the level and plays into the first frames of its first battle.
    void IntoBattle(int32_t level) {
        StartLevel(level);
        ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
        Step();
    }
    // The revive page's give-up (it closes itself, then leaves the level).
    static void RefuseRevive() { UIModule::Instance()->ClosePage(E_UIPageType::UI_RevivePage); }
    static void TakeRevive() {
        UIModule::Instance()->ClosePage(E_UIPageType::UI_RevivePage);
        Loop()->Revive();
    }
};

// The revive page shows the revives left before the count drops; a revive plays the same
// wave again from its shop with the wall whole; the next fall without revives is the end.
TEST_F(BonusLoopFailTest, AFallOffersTheReviveThenTheNextOneEndsTheLevel) {
    std::vector<std::pair<int32_t, int32_t>> revives;
    KorvoEventSystem::On(E_CustomEvent::OnGameRevive,
                         lang::Action<int32_t, int32_t>::Lambda(
                             [&revives](int32_t a, int32_t b) { revives.emplace_back(a, b); }));
    IntoBattle(2);
    const int32_t total = cfg::Tables::Instance().TblGlobal().PlayerReviveTimes();
    ASSERT_EQ(total, 1);
    analytics.clear();
    FellWall();
    Step(2);
    EXPECT_EQ(Loop()->GameResult(), E_GameResult::Lose);
    EXPECT_EQ(revives, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    auto* page = Page<UI_RevivePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RevivesLeft(), 1);
    EXPECT_EQ(Loop()->RestReviveTimes(), 0);
    EXPECT_TRUE(TheWorld()->IsPause());
    EXPECT_EQ(analytics,
              (std::vector<std::string>{
                  R"(levelcompleterate {"levelcompsteps":2,"levelcompchapter":2,"levelcompnm":0})"}));

    const int32_t gold = Data()->Gold();
    TakeRevive();
    EXPECT_EQ(Loop()->GameResult(), E_GameResult::Gaming);
    EXPECT_FALSE(TheWorld()->IsPause());
    EXPECT_EQ(WallHp(), BattleSys_PlayerWall::MaxHp());
    EXPECT_EQ(Data()->Gold(), gold + cfg::Tables::Instance().TblGlobal().ReviveGiveCoin());
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    EXPECT_EQ(Loop()->CurWaveIdx(), 0);  // the same wave again
    StartBattle();
    ASSERT_TRUE(StepUntil(E_Phase::Battle));
    Step();
    FellWall();
    Step(2);
    EXPECT_EQ(Page<UI_RevivePage>(), nullptr);
    auto* settlement = Page<UI_SettlementPage>();
    ASSERT_NE(settlement, nullptr);
    EXPECT_FALSE(settlement->IsWin);
    EXPECT_EQ(settlement->ShownWaveIndex(), 0);
    EXPECT_EQ(revives.size(), 1U);
    EXPECT_EQ(Save().levelStars[2], 0);
    EXPECT_EQ(Save().playerSelectedLv, 2);
}

// In the frame the wall falls a due choose level must not open the choose page over the
// revive page: the fall ends that frame's checks.
TEST_F(BonusLoopFailTest, TheFallIsCheckedFirstAndStartsNoChoiceInItsFrame) {
    IntoBattle(3);
    ASSERT_EQ(Phase(), E_Phase::Battle);
    Data()->SetExp(100000);
    FellWall();
    Step(3);
    EXPECT_EQ(Phase(), E_Phase::Battle);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_BonusChoosePage));
    // After the revive the choice comes in its battle.
    TakeRevive();
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    StartBattle();
    ASSERT_TRUE(StepUntil(E_Phase::Choose));
}

// Whichever way a level ends, no reason it took stays behind and the time scale is back: the
// next level (started straight away, as a replay is; the main menu would clear every reason
// anyway) runs.
TEST_F(BonusLoopFailTest, EveryPauseTheLevelTakesIsGivenBackOnEveryWayOut) {
    struct Way {
        const char* name;
        std::function<void()> play;
    };
    const std::vector<Way> ways = {
        {"revive refused",
         [] {
             FellWall();
             Step(2);
             ASSERT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
             RefuseRevive();
         }},
        {"revive taken, then the settings page's return",
         [] {
             FellWall();
             Step(2);
             TakeRevive();
             Step(2);
             Loop()->GameOver();
             Step(2);
         }},
        {"game over after the revive",
         [this] {
             FellWall();
             Step(2);
             TakeRevive();
             ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
             StartBattle();
             ASSERT_TRUE(StepUntil(E_Phase::Battle));
             FellWall();
             Step(2);
             ASSERT_NE(Page<UI_SettlementPage>(), nullptr);
         }},
        {"won",
         [] {
             Loop()->GM_Win();
             Step(2);
         }},
        {"left during the apples",
         [this] {
             EndBattle();
             ASSERT_TRUE(StepUntil(E_Phase::Main));
             StartBattle();
             Step(5);
             ASSERT_EQ(Phase(), E_Phase::CreateApple);
         }},
        {"left during a choice",
         [] {
             Data()->SetExp(100000);
             Step(2);
             ASSERT_EQ(Phase(), E_Phase::Choose);
         }},
    };
    IntoBattle(3);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.play();
        const GameSys_GearMainLoop* before = Loop();
        TheWorld()->ChangeGameMode(EGameModeType::GamePlay, true);
        for (int i = 0; i < 10 && (Loop() == before || Phase() != E_Phase::Main); ++i)
            Step();
        ASSERT_NE(Loop(), before);
        ASSERT_EQ(Phase(), E_Phase::Main);
        EXPECT_EQ(TheWorld()->PauseReasonCount(), 0);
        EXPECT_EQ(TheWorld()->TimeScale(), 1.0F);
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
        Step();
    }
}

}  // namespace
