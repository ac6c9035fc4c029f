// Every level the level table ships, played from the start page on the shipped game with a
// fixed seed: the scripted player of PlayTestSupport.h wins it through taps and drags alone,
// and a player who only taps start loses it (or, where the level starts without a board that
// does damage, is refused the battle and gets nowhere).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/game/play/PlayTestSupport.h"

namespace {

class EveryLevelTest : public playtest::PlayTest, public ::testing::WithParamInterface<int32_t> {
protected:
    // The level unlocked and chosen; the start page opened again by the bottom bar's tabs
    // (the bag, then the battle tab) so that it shows the choice.
    void ChooseLevel(int32_t level) {
        Save().playerUnlockedLv = level;
        Save().playerSelectedLv = level;
        Step(3);
        auto* bottom = Page<UIMainBottomMenuPage>();
        ASSERT_NE(bottom, nullptr);
        for (int32_t tab : {1, 2}) {
            Tap(bottom->bottomMenu->GetRect(tab, false)->gameObject()->GetComponent<UITweenButton>());
            Step(3);
        }
        ASSERT_NE(Page<UIStartPage>(), nullptr);
    }
};

// The stars the level record keeps for `level` (none before its first win).
int32_t Stars(int32_t level) {
    const auto& stars = SaveDataModule::GameSave()->levelStars;
    return level >= 0 && static_cast<std::size_t>(level) < stars.size() ? stars[static_cast<std::size_t>(level)] : 0;
}

int32_t Waves(int32_t level) {
    const auto row = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(level);
    return row ? static_cast<int32_t>(row->EnemyList.size()) : 0;
}
// Three simulated minutes per wave at most, at 50 frames a second.
int MaxFrames(int32_t level) {
    return Waves(level) * 3 * 60 * 50;
}

// The instantiation below names the shipped levels: a level added to the table fails here
// until it is played too.
TEST(EveryLevelTableTest, TheLevelsPlayedAreTheShippedOnes) {
    cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
    std::set<int32_t> ids;
    for (const auto& level : cfg::Tables::Instance().TblGameLevel1().DataList())
        ids.insert(level->Id);
    cfg::Tables::Instance().Reset();
    EXPECT_EQ(ids, (std::set<int32_t>{1, 2, 3}));
}

TEST_P(EveryLevelTest, AnActivePlayerWins) {
    const int32_t level = GetParam();
    ASSERT_NO_FATAL_FAILURE(ChooseLevel(level));
    const int32_t coins = Save().GetCurrency(1).count;
    ASSERT_TRUE(PressStart());
    ASSERT_EQ(SaveDataModule::TempSave()->level, level);
    const Outcome out = PlayLevel(true, MaxFrames(level));
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_TRUE(out.win) << "waves " << out.waves << ", bought " << out.boardsBought << ", choices "
                         << out.choicesTaken << ", frames " << out.frames;
    EXPECT_EQ(out.waves, Waves(level));
    EXPECT_GT(out.boardsBought, 0);
    ASSERT_TRUE(BackOnTheMenu());
    EXPECT_GT(Stars(level), 0);
    const auto levels = static_cast<int32_t>(cfg::Tables::Instance().TblGameLevel1().DataList().size());
    EXPECT_EQ(Save().playerUnlockedLv, std::min(level + 1, levels));
    EXPECT_GT(Save().GetCurrency(1).count, coins);
}

TEST_P(EveryLevelTest, APlayerWhoOnlyTapsStartLoses) {
    const int32_t level = GetParam();
    ASSERT_NO_FATAL_FAILURE(ChooseLevel(level));
    ASSERT_TRUE(PressStart());
    const Outcome out = PlayLevel(false, MaxFrames(level));
    ASSERT_TRUE(out.gaveUp || out.refused) << "after " << out.frames << " frames";
    EXPECT_FALSE(out.win) << "waves " << out.waves;
    EXPECT_EQ(out.boardsBought, 0);
    EXPECT_EQ(Stars(level), 0);
    if (out.refused) {
        // Nothing on the map does damage: the shop stays, the battle never starts.
        EXPECT_EQ(Phase(), E_Phase::Main);
        EXPECT_EQ(out.waves, 1);
        return;
    }
    ASSERT_TRUE(BackOnTheMenu());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevelTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
