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
    UI_BonusChoosePage* Open() {
        UIModule::Instance()->OpenPage(E_UIPageType::UI_BonusChoosePage).Forget();
        Step(2);
        return Page<UI_BonusChoosePage>();
    }
    static int32_t Dealt(const UI_BonusChoosePage& page) {
        int32_t n = 0;
        for (const auto& row : page.Deal())
            n += row ? 1 : 0;
        return n;
    }
};

// A tapped card is taken once (a second tap does nothing) and the page closes.
TEST_F(ChoosePageTest, ACardTappedTwiceIsTakenOnce) {
    UI_BonusChoosePage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_GT(Dealt(*page), 0);
    const engine::Ref<Cmpt_BonusChooseItem> card = page->Cards()[0];
    const std::string key = card->Config->Key;
    const int32_t before = Data()->GetChooseLv(key);
    card->OnClick();
    card->OnClick();
    Step();
    if (Cmpt_BonusChooseItem* still = card.Get()) Tap(still);
    EXPECT_EQ(Data()->GetChooseLv(key), before + 1);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_BonusChoosePage));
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

    std::vector<std::pair<std::string, int32_t>> before;
    for (const auto& card : page->Cards())
        if (card->Config) before.emplace_back(card->Config->Key, Data()->GetChooseLv(card->Config->Key));
    ASSERT_FALSE(before.empty());
    Tap(page->btnGetAll.Get());
    Step();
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
