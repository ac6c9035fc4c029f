// The score page (rating rewards once, the store address every time, the rewards listed) and
// the no-attack tip (the world given back whichever way it closes).
#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "content/LevelShopPagesContent.h"
#include "engine/platform/Application.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/ui/UI_ScorePage.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

using shoppagestest::PagesTest;

class ScorePageTest : public PagesTest {
protected:
    template <class T>
    T* Open(E_UIPageType type) {
        UIModule::Instance()->OpenPage(type).Forget();
        Step(2);
        return Page<T>();
    }
    static int32_t Held(const ResSave& res) { return Save().GetCurrency(res.id, res.lv).count; }
};

// The first rating grants ScoreRewards once and records it; every rating opens the store.
TEST_F(ScorePageTest, RatingGrantsTheRewardsOnce) {
    const auto& rewards = cfg::Tables::Instance().TblGlobal().ScoreRewards();
    ASSERT_FALSE(rewards.empty());
    ASSERT_EQ(rewards.front().type, cfg::E_ResType::Currency);
    std::vector<std::vector<ResInfo>> granted;
    UI_ScorePage::SetGrantedPresenter(
        [&granted](const std::vector<ResInfo>& list) { granted.push_back(list); });
    const int32_t before = Held(rewards.front());
    const std::size_t urls = engine::Application::OpenedURLs().size();

    auto* page = Open<UI_ScorePage>(E_UIPageType::UI_ScorePage);
    ASSERT_NE(page, nullptr);
    std::size_t shown = 0;
    for (const auto& item : page->RewardList())
        shown += item->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, rewards.size());
    // The resource widgets show what confirming grants.
    ASSERT_FALSE(page->RewardList().empty());
    EXPECT_EQ(page->RewardList().front()->count->text(), LanguageUtil::GetFormatNum(rewards.front().count));
    Tap(page->ConfirmBtn.Get());
    EXPECT_TRUE(Save().OverseaScoreRecord);
    EXPECT_EQ(Held(rewards.front()), before + rewards.front().count);
    EXPECT_EQ(granted.size(), 1U);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_ScorePage));

    page = Open<UI_ScorePage>(E_UIPageType::UI_ScorePage);
    ASSERT_NE(page, nullptr);
    Tap(page->ConfirmBtn.Get());
    EXPECT_EQ(Held(rewards.front()), before + rewards.front().count);
    EXPECT_EQ(granted.size(), 1U);
    ASSERT_EQ(engine::Application::OpenedURLs().size(), urls + 2);
    EXPECT_EQ(engine::Application::OpenedURLs().back(), KorvoContent::kScoreStoreUrl);
    UI_ScorePage::SetGrantedPresenter({});
}

// Later closes without granting.
TEST_F(ScorePageTest, LaterGrantsNothing) {
    auto* page = Open<UI_ScorePage>(E_UIPageType::UI_ScorePage);
    ASSERT_NE(page, nullptr);
    Tap(page->CancleBtn.Get());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_ScorePage));
    EXPECT_FALSE(Save().OverseaScoreRecord);
}

// Confirm, cancel and a close from outside each give the world back.
TEST_F(ScorePageTest, TheNoAttackTipGivesTheWorldBackOnEveryWayOut) {
    for (int way = 0; way < 3; ++way) {
        TheWorld()->Pause(UI_NoneAttackGearTip::kPauseReason);
        auto* tip = Open<UI_NoneAttackGearTip>(E_UIPageType::UI_NoneAttackGearTip);
        ASSERT_NE(tip, nullptr);
        if (way == 0) Tap(tip->ConfirmBtn.Get());
        if (way == 1) Tap(tip->CancelBtn.Get());
        if (way == 2) UIModule::Instance()->ClosePage(E_UIPageType::UI_NoneAttackGearTip);
        Step();
        EXPECT_FALSE(IsOpen(E_UIPageType::UI_NoneAttackGearTip)) << way;
        EXPECT_FALSE(TheWorld()->IsPause()) << way;
    }
}

}  // namespace
