// The board game's choose page in a running level: three cards dealt, a card tapped twice
// taken once, refresh and get all by advert with their counts, the level widget.
#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/ui/UI_BonusChoosePage.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

using shoppagestest::PagesTest;

class ChoosePageTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (HasFatalFailure()) return;
        StartLevel(1);
        ASSERT_TRUE(StepUntil(E_Phase::Main, 10));
    }
    // Opens the page; unless `dealing`, also lets the dealing clip show the buttons.
    UI_BonusChoosePage* Open(bool dealing = false) {
        UIModule::Instance()->OpenPage(E_UIPageType::UI_BonusChoosePage).Forget();
        Step(2);
        UI_BonusChoosePage* page = Page<UI_BonusChoosePage>();
        for (int i = 0; !dealing && page && i < 100 && !page->buttonGroup->activeSelf(); ++i)
            Step();
        return page;
    }
    // Frames until the page has closed (at most `limit`).
    int StepUntilClosed(int limit = 200) {
        int frames = 0;
        for (; frames < limit && IsOpen(E_UIPageType::UI_BonusChoosePage); ++frames)
            Step();
        return frames;
    }
    static int32_t Dealt(const UI_BonusChoosePage& page) {
        int32_t n = 0;
        for (const auto& row : page.Deal())
            n += row ? 1 : 0;
        return n;
    }
};

// The deal plays the flip clip with the buttons hidden; its end shows them again.
TEST_F(ChoosePageTest, TheDealFlipsTheCardsThenShowsTheButtons) {
    UI_BonusChoosePage* page = Open(true);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->animFlipCard.Get(), nullptr);
    EXPECT_TRUE(page->animFlipCard->isPlaying());
    EXPECT_FALSE(page->buttonGroup->activeSelf());
    for (int i = 0; i < 100 && page->animFlipCard->isPlaying(); ++i)
        Step();
    EXPECT_FALSE(page->animFlipCard->isPlaying());
    EXPECT_TRUE(page->buttonGroup->activeSelf());
}

// A tapped card plays its chosen clip, the others their hidden clip; clicks stay blocked and
// the page open until the chosen clip has played; a second tap takes nothing more.
TEST_F(ChoosePageTest, ACardTappedTwiceIsTakenOnceAfterItsClip) {
    UI_BonusChoosePage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_GT(Dealt(*page), 0);
    ASSERT_EQ(page->cardAnimList.size(), 3U);
    const engine::Ref<Cmpt_BonusChooseItem> card = page->Cards()[1];
    const std::string key = card->Config->Key;
    const int32_t before = Data()->GetChooseLv(key);
    Tap(card.Get());
    EXPECT_EQ(Data()->GetChooseLv(key), before + 1);
    EXPECT_TRUE(page->cardAnimList[1]->IsPlaying(UI_BonusChoosePage::kCardSelect));
    EXPECT_TRUE(page->cardAnimList[0]->IsPlaying(UI_BonusChoosePage::kCardHide));
    EXPECT_TRUE(page->cardAnimList[2]->IsPlaying(UI_BonusChoosePage::kCardHide));
    EXPECT_TRUE(page->WaitingForCard());
    EXPECT_TRUE(TopBlock::IsBlock());
    EXPECT_FALSE(page->buttonGroup->activeSelf());
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_BonusChoosePage));
    if (Cmpt_BonusChooseItem* still = card.Get()) Tap(still);
    const float clip = page->cardAnimList[1]->GetClipLength(UI_BonusChoosePage::kCardSelect);
    const int frames = StepUntilClosed();
    EXPECT_GE(static_cast<float>(frames + 4) * 0.02F, clip - 0.02F);  // the taps ran four frames
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_BonusChoosePage));
    EXPECT_EQ(Data()->GetChooseLv(key), before + 1);
    EXPECT_FALSE(TopBlock::IsBlock());
}

// Refresh deals again for a watched advert and spends one use; the button hides at 0. Get all
// takes every dealt card.
TEST_F(ChoosePageTest, RefreshAndGetAllSpendTheirCounts) {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    UI_BonusChoosePage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->textRemainTimeRefresh->text(),
              LanguageUtil::GetFormatText("UI_Choose_RemainTimes", global.BonusAdChooseRefreshCount(),
                                          global.BonusAdChooseRefreshCount()));
    ScriptAdverts({false, true, true, true});
    const int32_t refreshes = Data()->ChooseRefreshCount();
    Tap(page->btnRefresh.Get());  // not watched
    EXPECT_EQ(Data()->ChooseRefreshCount(), refreshes);
    for (int32_t left = refreshes; left > 0; --left)
        page->OnClickRefresh();
    EXPECT_EQ(Data()->ChooseRefreshCount(), 0);
    EXPECT_FALSE(page->btnRefresh->gameObject()->activeSelf());
    for (int i = 0; i < 100 && !page->buttonGroup->activeSelf(); ++i)
        Step();  // the new deal's flip shows the buttons again

    std::vector<std::pair<std::string, int32_t>> before;
    for (const auto& card : page->Cards())
        if (card->Config) before.emplace_back(card->Config->Key, Data()->GetChooseLv(card->Config->Key));
    ASSERT_FALSE(before.empty());
    Tap(page->btnGetAll.Get());
    for (const auto& anim : page->cardAnimList)
        EXPECT_TRUE(anim->IsPlaying(UI_BonusChoosePage::kCardSelect));
    EXPECT_TRUE(TopBlock::IsBlock());
    StepUntilClosed();
    EXPECT_FALSE(TopBlock::IsBlock());
    for (const auto& [key, lv] : before)
        EXPECT_GE(Data()->GetChooseLv(key), lv + 1) << key;
    EXPECT_EQ(Data()->ChooseGetAllCount(), global.BonusAdChooseGetAllGCount() - 1);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_BonusChoosePage));
}

// The level widget shows the level and Exp/next; past the last level "-" and a full bar.
TEST_F(ChoosePageTest, TheLevelWidgetReadsTheNextLevelsExperience) {
    UI_BonusChoosePage* page = Open();
    ASSERT_NE(page, nullptr);
    auto* widget = page->GetComponentInChildren<Cmpt_BonusChooseLevel>();
    ASSERT_NE(widget, nullptr);
    const auto next = cfg::Tables::Instance().TblBonusChooseLv().GetOrDefault(Data()->ChooseLv() + 1);
    ASSERT_NE(next, nullptr);
    Data()->SetExp(next->Exp / 2);
    widget->Refresh();
    EXPECT_EQ(widget->textExp->text(), std::to_string(next->Exp / 2) + "/" + std::to_string(next->Exp));
    EXPECT_FLOAT_EQ(widget->Progress(), static_cast<float>(next->Exp / 2) / static_cast<float>(next->Exp));
    widget->SetProgress(3.0F);
    EXPECT_EQ(widget->Progress(), 1.0F);
    EXPECT_EQ(widget->progressNode->anchorMin().x, 1.0F);
}

}  // namespace
