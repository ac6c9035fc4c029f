// The first playable level, headless: the game starts on an empty data directory with the
// first tutorial stored as done, loads into the main menu, and level 1 is played as the start
// page plays it, by a scripted player that touches the pages and the map (buys balls by
// advert, drags offers onto the map and boards to better cells, refreshes the offers, taps
// start, picks an upgrade, confirms the settlement) and wins. A second player does nothing but
// start the battles: the wall falls, the level is revived once by advert, and lost.
#include "tests/game/play/FirstLevelTestSupport.h"

namespace {

using firstlevel::FirstLevelTest;

// The scripted player buys boards by dragging the offers onto the map and starts every battle
// with the start button; the level runs to its settlement, which it confirms.
TEST_F(FirstLevelTest, AnActivePlayerBuysBoardsAndPlaysToTheSettlement) {
    const Outcome out = Play(true, 60000);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_GT(out.boardsBought, 0);
    for (int i = 0; i < 60 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());
}

// The win, with the shipped start gold, start boards and offers.
TEST_F(FirstLevelTest, AnActivePlayerWinsLevelOne) {
    const int32_t coinsBefore = Save().GetCurrency(1).count;
    const Outcome out = Play(true, 60000);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_TRUE(out.win) << "bought " << out.boardsBought << ", upgrades " << out.upgradesTaken << ", frames "
                         << out.frames;
    EXPECT_EQ(out.revives, 0);
    for (int i = 0; i < 60 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());
    EXPECT_GT(Save().levelStars[1], 0);
    EXPECT_GE(Save().playerUnlockedLv, 2);
    EXPECT_EQ(SaveDataModule::LevelSave()->GetRewardData(1)->RewardType, E_LvRewardType::CanReward);
    EXPECT_GT(Save().GetCurrency(1).count, coinsBefore);
}

TEST_F(FirstLevelTest, APassivePlayerIsRevivedOnceAndLoses) {
    const Outcome out = Play(false, 60000);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_FALSE(out.win);
    EXPECT_EQ(out.revives, 1);
    EXPECT_EQ(out.boardsBought, 0);
    for (int i = 0; i < 60 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());
    EXPECT_EQ(Save().levelStars[1], 0);
}

// A fresh start plays the first tutorial: the game loads straight into level 1, the welcome
// is closed by a tap after its cool-down, the tap in the mask's hole reaches the battle layer,
// and the tutorial ends; the same level is then won, and the records hold the tutorial's end,
// the stars, the rewards and the next level.
class FirstTutorialTest : public FirstLevelTest {
protected:
    FirstTutorialTest() { playFirstTutorial_ = true; }
    template <class T>
    static bool Showing() {
        return UIModule::Instance() && UIModule::Instance()->GetPage<T>() != nullptr;
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }
    static TeachSaveData StoredTeach() {
        TeachSaveData record;
        DataStrategyText::Read(engine::StoredSettings::GetString("TeachData"), record);
        return record;
    }
};

TEST_F(FirstTutorialTest, TheFirstTutorialIsPlayedThroughAndLevelOneIsWon) {
    ASSERT_TRUE(StepUntil([] { return GameMode_BonusGame::Instance() != nullptr; }, 300));
    EXPECT_EQ(Save().playerSelectedLv, 1);
    ASSERT_TRUE(StepUntil([] { return Showing<UITeachTipsPage>(); }, 200));
    Step(60);  // the welcome's cool-down
    Tap(engine::Vector2(540.0F, 300.0F));
    ASSERT_TRUE(StepUntil([] { return Korvo::Script::TeachModule::GetState(1) == 30; }, 10));
    ASSERT_TRUE(StepUntil([] { return Showing<UITeachMaskPage>(); }, 10));
    Step(30);  // the mask's cool-down
    const engine::Vector2 middle(engine::Screen::width() * 0.5F, engine::Screen::height() * 0.5F);
    Tap(middle);
    ASSERT_TRUE(StepUntil([] { return Korvo::Script::TeachModule::GetState(1) == 60; }, 10));
    ASSERT_TRUE(StepUntil(
        [] { return Korvo::Script::TeachModule::GetState(1) == TeachSaveData::CompleteState; }, 400));

    const int32_t coinsBefore = Save().GetCurrency(1).count;
    const Outcome out = Play(true, 60000, false);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_TRUE(out.win) << "bought " << out.boardsBought << ", frames " << out.frames;
    for (int i = 0; i < 60 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());
    Step(2);                                  // the save-data module stores the changes
    engine::StoredSettings::ResetForTests();  // what a new start reads
    EXPECT_EQ(StoredTeach().states[1], TeachSaveData::CompleteState);
    EXPECT_GT(Save().levelStars[1], 0);
    EXPECT_GE(Save().playerUnlockedLv, 2);
    EXPECT_EQ(SaveDataModule::LevelSave()->GetRewardData(1)->RewardType, E_LvRewardType::CanReward);
    EXPECT_GT(Save().GetCurrency(1).count, coinsBefore);
}

}  // namespace
