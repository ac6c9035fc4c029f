// The choose phase in a played level: it hears only the choose page's closing, and when no
// choice can be dealt while levels are due it spends them, logs once and gives the battle back.
#include <gtest/gtest.h>

#include "engine/LogConsole.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using leveltest::LevelTest;

class BonusChoosePhaseTest : public LevelTest {
protected:
    // Level 3 into its first battle, with `levels` choose levels due.
    void IntoChoose(int32_t levels) {
        StartLevel(3);
        ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
        startLevel = Data()->ChooseLv();
        const auto& table = cfg::Tables::Instance().TblBonusChooseLv();
        int32_t exp = 0;
        for (int32_t lv = 1; lv <= levels; ++lv)
            exp += table.GetOrDefault(Data()->ChooseLv() + lv)->Exp;
        Data()->SetExp(exp);
        Step();
    }

    int32_t startLevel = 0;
};

// With the page open and its level taken, another page closing neither reopens the page nor
// ends the phase; the choose page's own closing does.
TEST_F(BonusChoosePhaseTest, OnlyTheChoosePagesClosingMovesThePhaseOn) {
    IntoChoose(1);
    ASSERT_EQ(Phase(), E_Phase::Choose);
    Step();
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_BonusChoosePage));
    const int32_t level = Data()->ChooseLv();
    Data()->ChooseLevelUp();
    ASSERT_EQ(Data()->ChooseLv(), level + 1);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_BonusGamePlay);
    Step(2);
    EXPECT_EQ(Phase(), E_Phase::Choose);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_BonusChoosePage));
    EXPECT_TRUE(TheWorld()->IsPause());
    UIModule::Instance()->ClosePage(E_UIPageType::UI_BonusChoosePage);
    Step(2);
    EXPECT_EQ(Phase(), E_Phase::Battle);
    EXPECT_FALSE(TheWorld()->IsPause());
}

// Every wave weight 0: nothing can be dealt. The phase opens no page, spends both levels due,
// warns once and the battle goes on unpaused; later battles are not stopped by it again.
TEST_F(BonusChoosePhaseTest, NoDealableChoiceSpendsTheDueLevelsAndResumesTheBattle) {
    cfg::Json levels = cfgtest::ContentRows("tblgamelevel1");
    for (auto& row : levels)
        for (auto& wave : row["enemyList"])
            for (auto& weight : wave["chooseWeights"])
                weight = 0.0F;
    cfg::Tables::Instance().InitTableJson("tblgamelevel1", levels);
    engine::LogCapture log;
    IntoChoose(2);
    Step(3);
    EXPECT_EQ(Phase(), E_Phase::Battle);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_BonusChoosePage));
    EXPECT_FALSE(TheWorld()->IsPause());
    EXPECT_EQ(Data()->ChooseLv(), startLevel + 2);
    EXPECT_FALSE(Data()->ChooseCanLevelUp());
    int warnings = 0;
    for (const std::string& message : log.Messages(engine::LogType::Warning))
        warnings += message.find("no choice can be dealt") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
