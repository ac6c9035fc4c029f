// The settlement page: the waves whose awards a result grants, the awards granted and shown,
// doubling by advert, the confirm (back to the menu, or on with the level during the first
// tutorial), the rating asked after level 3, 10 and 20.
#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/ui/UI_SettlementPage.h"
#include "game/teach/TeachModule.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

using shoppagestest::PagesTest;

TEST(SettlementWaves, AResultGrantsTheWavesItReached) {
    struct Case {
        bool win;
        int32_t wave;
        int32_t count;
        int32_t granted;
    };
    for (const Case& c : {Case{false, 0, 5, 1}, Case{false, 4, 5, 4}, Case{true, 4, 5, 5},
                          Case{true, 2, 5, 2}, Case{true, 0, 1, 1}})
        EXPECT_EQ(UI_SettlementPage::WavesGranted(c.win, c.wave, c.count), c.granted)
            << c.win << " at wave " << c.wave << " of " << c.count;
}

class SettlementPageTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& row : cfg::Tables::Instance().TblCurrency().DataList())
            if (row->Icon == "Icons/Currency/coin") coin = row->Id;
        board = cfg::Tables::Instance().TblBonusBoard().DataList().front()->Id;
    }
    // Five waves: wave i gives 10 × (i + 1) coins; wave 4 a board card too.
    std::vector<cfg::WaveInfo> Waves() const {
        std::vector<cfg::WaveInfo> waves(5);
        for (int32_t i = 0; i < 5; ++i)
            waves[static_cast<std::size_t>(i)].AwardList.emplace_back(cfg::E_ResType::Currency, coin, 0,
                                                                      10 * (i + 1), 0);
        waves[4].AwardList.emplace_back(cfg::E_ResType::BoardCard, board, 0, 1, 0);
        return waves;
    }
    UI_SettlementPage* Open() {
        UIModule::Instance()->OpenPage(E_UIPageType::UI_SettlementPage).Forget();
        Step(2);
        return Page<UI_SettlementPage>();
    }
    int32_t Coins() const { return Save().GetCurrency(coin).count; }
    // Runs frames until the page has granted its awards (after its clip); the frames taken.
    static int Settle(UI_SettlementPage* page) {
        int frames = 0;
        for (; frames < 500 && page->AwardsPending(); ++frames)
            Step();
        EXPECT_FALSE(page->AwardsPending());
        return frames;
    }

    int32_t coin = 0;
    int32_t board = 0;
};

// A loss at wave 4 grants waves 0 to 3 (100 coins); the grid shows them.
TEST_F(SettlementPageTest, ALossGrantsTheWavesBeforeIt) {
    UI_SettlementPage* page = Open();
    ASSERT_NE(page, nullptr);
    const int32_t before = Coins();
    page->ShowAwardItem(false, Waves(), 4);
    // The defeat clip plays first; the awards come once it has stopped.
    ASSERT_NE(page->anims.Get(), nullptr);
    EXPECT_TRUE(page->anims->IsPlaying(UI_SettlementPage::kLoseClip));
    const float clip = page->anims->GetClipLength(UI_SettlementPage::kLoseClip);
    ASSERT_GT(clip, 0.0F);
    Step();
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(page->ResInfos().empty());
    EXPECT_GE(static_cast<float>(Settle(page) + 1) * 0.02F, clip - 0.02F);
    EXPECT_FALSE(page->anims->isPlaying());
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(page->ResSaves().size(), 4U);
    ASSERT_EQ(page->ResInfos().size(), 1U);
    EXPECT_EQ(page->ResInfos()[0].count, 100);
    EXPECT_TRUE(page->failurePanel->activeSelf());
    EXPECT_FALSE(page->successPanel->activeSelf());
    const auto& cells = page->awardGenerator->Cells();
    ASSERT_EQ(cells.size(), 1U);
    EXPECT_EQ(cells[0]->count->text(), "100");
}

// A win at the last wave grants every wave; a watched advert doubles the grant once, merged
// into the shown lines (150 coins and a card become 300 and 2); a refused one changes nothing.
TEST_F(SettlementPageTest, DoublingGrantsAgainAndMergesTheCounts) {
    UI_SettlementPage* page = Open();
    ASSERT_NE(page, nullptr);
    const int32_t before = Coins();
    page->ShowAwardItem(true, Waves(), 4);
    EXPECT_TRUE(page->anims->IsPlaying(UI_SettlementPage::kWinClip));
    Settle(page);
    EXPECT_EQ(Coins(), before + 150);
    ASSERT_EQ(page->ResInfos().size(), 2U);

    ScriptAdverts({false, true});
    Tap(page->adButton.Get());
    EXPECT_EQ(Coins(), before + 150);
    EXPECT_TRUE(page->adButton->gameObject()->activeSelf());
    Tap(page->adButton.Get());
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_EQ(page->ResInfos()[0].count, 300);
    EXPECT_EQ(page->ResInfos()[1].count, 2);
    EXPECT_FALSE(page->adButton->gameObject()->activeSelf());
    EXPECT_EQ(page->awardGenerator->Cells()[1]->count->text(), "2");
    EXPECT_TRUE(page->awardGenerator->Cells()[1]->chip->activeSelf());
    EXPECT_EQ(adRequests, (std::vector<std::string>{"DoubleRewards", "DoubleRewards"}));
}

// Leaving before the clip has ended still grants the awards, once.
TEST_F(SettlementPageTest, ConfirmingDuringTheClipStillGrantsTheAwards) {
    StartLevel(2);
    UI_SettlementPage* page = Open();
    ASSERT_NE(page, nullptr);
    const int32_t before = Coins();
    page->ShowAwardItem(true, Waves(), 4);
    ASSERT_TRUE(page->AwardsPending());
    Tap(page->confirmButton.Get());
    EXPECT_EQ(Coins(), before + 150);
    Step(60);
    EXPECT_EQ(Coins(), before + 150);
}

// Confirming leaves for the main menu; winning level 3 without the rating record asks for the
// rating on the way; level 2 does not.
TEST_F(SettlementPageTest, ConfirmLeavesAndAsksTheRatingAfterLevelThree) {
    for (const int32_t level : {2, 3}) {
        StartLevel(level);
        UI_SettlementPage* page = Open();
        ASSERT_NE(page, nullptr);
        page->ShowAwardItem(true, Waves(), 4);
        Settle(page);
        Tap(page->confirmButton.Get());
        EXPECT_EQ(IsOpen(E_UIPageType::UI_ScorePage), level == 3) << level;
        for (int i = 0; i < 30 && !InMainMenu(); ++i)
            Step();
        EXPECT_TRUE(InMainMenu());
    }
}

// During the first tutorial the confirm after a game over lets the level go on: the result
// is back at Gaming and no pause the level took is left, so the world runs.
TEST_F(SettlementPageTest, DuringTheFirstTutorialConfirmContinuesTheLevel) {
    StartLevel(1);
    ASSERT_NE(Korvo::Script::TeachModule::InitTeachModule(), nullptr);
    SaveDataModule::TeachSave()->SetState(1, 10);
    Loop()->GameOver();
    UI_SettlementPage* page = nullptr;
    for (int i = 0; i < 200 && !(page = Page<UI_SettlementPage>()); ++i)
        Step();
    ASSERT_NE(page, nullptr);
    ASSERT_GT(World::Current()->PauseReasonCount(), 0);
    for (int i = 0; i < 200 && page->ShownWaveCount() == 0; ++i)
        Step();
    Tap(page->confirmButton.Get());
    Step(3);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_SettlementPage));
    ASSERT_NE(GameMode_BonusGame::Instance(), nullptr);
    EXPECT_EQ(Loop()->GameResult(), GameSys_GearMainLoop::E_GameResult::Gaming);
    EXPECT_EQ(World::Current()->PauseReasonCount(), 0);
}

}  // namespace
