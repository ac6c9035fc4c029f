// The new-gear tips on the started game: the red point of the button, the tip's fill and
// acknowledgement of each waiting gear through its unlock button, the progress towards a gear
// not yet reached, the finished state at the end of the player-level table, the reward
// variant, and the templates with their language keys.
#include <gtest/gtest.h>

#include <set>

#include "config/gen/Tables.h"
#include "content/ContentLayout.h"
#include "content/NewGearTipContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/ui/UINewGearTip.h"
#include "tests/game/ui/LevelPagesTestSupport.h"

namespace {

using levelpages::LevelPagesTest;

class NewGearTipTest : public LevelPagesTest {
protected:
    // The player's level, the gears acknowledged and the experience held.
    static void SetPlayer(int32_t level, int32_t acknowledged, int32_t exp) {
        GameSaveData& game = Save();
        game.playerLevel = level;
        game.unLockGearNum = acknowledged;
        game.beforeExp = 0;
        game.ClearCurrency(GameSaveData::kExpCurrencyId, 0);
        game.ModifyCurrency(GameSaveData::kExpCurrencyId, exp, 0);
    }
    UINewGearTip* OpenTip() {
        UIModule::Instance()->OpenPage(E_UIPageType::UI_NewGearTip).Forget();
        Step(2);
        return Page<UINewGearTip>();
    }
    // Steps until the fill has ended; false when it runs past `seconds`.
    static bool FillEnds(UINewGearTip* tip, float seconds = 1.5F) {
        for (float t = 0.F; t < seconds && tip->Filling(); t += 0.02F)
            Step();
        return !tip->Filling();
    }
    static int32_t StoredAcknowledged() {
        GameSaveData stored;
        DataStrategyText::Read(engine::StoredSettings::GetString("GameData"), stored);
        return stored.unLockGearNum;
    }
    static std::string LockText(int32_t need) { return LanguageUtil::GetFormatText(UINewGearTip::kLockTextKey, need); }
    // The picture shown is that of row `row`'s board card (sprites are named by the last
    // part of their address).
    static bool ShowsGearOf(const UINewGearTip* tip, int32_t row) {
        const auto level = cfg::Tables::Instance().TblPlayerLevel().GetOrDefault(row);
        const std::string icon = cfg::Tables::Instance().TblBonusBoard().GetById(level->Reward.front().id)->Icon;
        const auto sprite = tip->iconImage->sprite();
        return sprite && icon.ends_with("/" + sprite->name());
    }
};

TEST_F(NewGearTipTest, EachWaitingGearIsAcknowledgedAfterItsFillAndTheRedPointFollows) {
    SetPlayer(5, 2, 0);
    engine::GameObject* holder =
        KorvoContent::layout::Stretched(UIModule::Instance()->UICanvas()->gameObject(), "TestHolder");
    auto* button = KorvoContent::MakeNewGearButton(holder)->GetComponent<NewBounceGetButton>();
    Step();
    EXPECT_TRUE(button->RedPoint->activeSelf());

    UINewGearTip* tip = OpenTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->UnLockGearNum(), 3);
    EXPECT_TRUE(tip->Filling());
    EXPECT_TRUE(tip->closeObject->activeSelf());
    EXPECT_FALSE(tip->unlockObject->activeSelf());
    Step(25);  // half a second: the gear is not yet counted
    EXPECT_TRUE(tip->Filling());
    EXPECT_GT(tip->maskImage->fillAmount(), 0.F);
    EXPECT_EQ(Save().unLockGearNum, 2);
    ASSERT_TRUE(FillEnds(tip));
    EXPECT_FLOAT_EQ(tip->maskImage->fillAmount(), 0.F);
    EXPECT_EQ(tip->lockText->text(), LockText(0));
    EXPECT_TRUE(tip->unlockObject->activeSelf());
    EXPECT_FALSE(tip->closeObject->activeSelf());
    EXPECT_EQ(Save().unLockGearNum, 3);
    EXPECT_EQ(StoredAcknowledged(), 3);  // stored at once
    Step(2);
    EXPECT_TRUE(button->RedPoint->activeSelf());  // 3 + 1 < 5: one more waits
    EXPECT_TRUE(ShowsGearOf(tip, 4));

    // The unlock button shows the next gear from a full mask and acknowledges it.
    Tap(tip->unlockBtn.Get());
    EXPECT_TRUE(tip->Filling());
    EXPECT_FALSE(tip->unlockObject->activeSelf());
    ASSERT_TRUE(FillEnds(tip));
    EXPECT_EQ(Save().unLockGearNum, 4);
    EXPECT_EQ(tip->UnLockGearNum(), 5);
    Step(2);
    EXPECT_FALSE(button->RedPoint->activeSelf());

    // Level 6's gear is not reached: the mask drains to what the experience covers, the lock shows.
    Save().ModifyCurrency(GameSaveData::kExpCurrencyId, 0, 0);
    Tap(tip->unlockBtn.Get());
    ASSERT_TRUE(FillEnds(tip));
    EXPECT_FLOAT_EQ(tip->maskImage->fillAmount(), 1.F);
    const int32_t need = cfg::Tables::Instance().TblPlayerLevel().GetOrDefault(6)->Exp;
    EXPECT_EQ(tip->lockText->text(), LockText(need));
    EXPECT_TRUE(tip->maskObject->activeSelf());
    EXPECT_FALSE(tip->unlockObject->activeSelf());
    EXPECT_EQ(Save().unLockGearNum, 4);
}

TEST_F(NewGearTipTest, AGearNotYetReachedShowsTheExperienceStillNeeded) {
    SetPlayer(2, 1, 100);  // the next gear is level 3's
    UINewGearTip* tip = OpenTip();
    ASSERT_NE(tip, nullptr);
    const int32_t need = cfg::Tables::Instance().TblPlayerLevel().GetOrDefault(3)->Exp;
    ASSERT_TRUE(FillEnds(tip));
    EXPECT_FLOAT_EQ(tip->maskImage->fillAmount(), 1.F - 100.F / static_cast<float>(need));
    EXPECT_EQ(tip->lockText->text(), LockText(need - 100));
    EXPECT_TRUE(tip->maskObject->activeSelf());
    EXPECT_FALSE(tip->unlockObject->activeSelf());
    EXPECT_EQ(Save().unLockGearNum, 1);
}

// Every gear acknowledged at the top level: no row past the table is read, the last gear
// shows uncovered, and the close button closes.
TEST_F(NewGearTipTest, AtTheTopLevelTheTipShowsTheFinishedState) {
    const auto& rows = cfg::Tables::Instance().TblPlayerLevel().DataList();
    const int32_t top = rows.back()->Id;
    SetPlayer(top, top - 1, 0);
    UINewGearTip* tip = OpenTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Finished());
    EXPECT_FALSE(tip->Filling());
    EXPECT_FLOAT_EQ(tip->maskImage->fillAmount(), 0.F);
    EXPECT_FALSE(tip->unlockObject->activeSelf());
    EXPECT_FALSE(tip->maskObject->activeSelf());
    EXPECT_TRUE(tip->closeObject->activeSelf());
    EXPECT_EQ(Save().unLockGearNum, top - 1);
    Step(2);
    EXPECT_TRUE(ShowsGearOf(tip, top));
    Tap(tip->closeBtn.Get());
    Step(2);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_NewGearTip));
}

TEST_F(NewGearTipTest, TheRewardTipShowsItsResourceAndTheTemplatesResolve) {
    UIModule::Instance()->OpenPage(E_UIPageType::UI_NewGearTip_Reward, ResSave(cfg::E_ResType::Currency, 1, 0, 250, -1))
        .Forget();
    Step(2);
    auto* reward = Page<UINewGearTip_Reward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->cmptRes->count->text(), "250");

    const auto& keys = KorvoContent::NewGearTipLanguageKeys();
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const std::string& key : keys)
        EXPECT_NE(cfg::Tables::Instance().TblLanguage().GetOrDefault(key), nullptr) << key;
    for (E_UIPageType type : {E_UIPageType::UI_NewGearTip, E_UIPageType::UI_NewGearTip_Reward}) {
        SCOPED_TRACE(ToString(type));
        auto* page = engine::AssetDatabase::LoadAssetImmediate<UIPageBase<>>(ToString(type));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageType(), type);
        EXPECT_NE(UIModule::Instance()->UIConfig()->Find(type), nullptr);
        for (const UILanguageLabel* label : page->gameObject()->GetComponentsInChildren<UILanguageLabel>(true))
            EXPECT_TRUE(known.count(label->key)) << label->key;
    }
}

}  // namespace
