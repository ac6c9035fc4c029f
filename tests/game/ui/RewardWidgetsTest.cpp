// The reward widgets on the running game: item icons, currency counters, the reward tip, the
// resource-for-advert page, the level card with its reward boxes and the close button, and
// the content their templates show.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "config/gen/Tables.h"
#include "content/ContentLayout.h"
#include "content/RewardWidgetsContent.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/core/LevelSaveData.h"
#include "game/ui/RewardBox.h"
#include "game/ui/UICommonResPage.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIResBar.h"
#include "game/ui/UIRewardTip.h"
#include "game/ui/UI_GetResPage.h"
#include "game/ui/UI_LvImageWeight.h"
#include "tests/config/TableTestUtil.h"
#include "tests/game/ui/LevelPagesTestSupport.h"

namespace {

using levelpages::LevelPagesTest;

// Fixture for tests that build widgets by hand or open pages on the running UI. Hand-made widgets
// hang under one shared holder object, which the fixture owns and destroys itself. Frames are
// advanced with Step, and the tests check some results right after an action and others only after
// a Step, so the position of each Step call is part of what is tested.
class RewardWidgetsTest : public LevelPagesTest {
protected:
    void TearDown() override {
        // The holder hangs on the UI canvas, so it goes before the base class tears down its own
        // state; a test that never called Holder() has nothing to destroy.
        if (holder_) engine::Object::Destroy(holder_);
        LevelPagesTest::TearDown();
    }
    // A rectangle on the UI canvas that holds the widgets a test makes.
    engine::GameObject* Holder() {
        // Created on first use, so a test that only opens pages adds nothing to the canvas; later
        // calls in the same test return the same object.
        if (!holder_) {
            holder_ = KorvoContent::layout::Stretched(UIModule::Instance()->UICanvas()->gameObject(), "TestHolder");
        }
        return holder_;
    }
    // A level card made as a template's copy is: its references set before it wakes.
    UI_LvImageWeight* MakeCard() {
        // The holder is switched off while the card is built, so the card cannot wake half wired;
        // switching it on again wakes it with its references in place. Other widgets already under
        // the holder are switched off and on as well.
        Holder()->SetActive(false);
        auto* card = KorvoContent::MakeLevelCard(Holder())->GetComponent<UI_LvImageWeight>();
        Holder()->SetActive(true);
        return card;
    }
    static int32_t Amount(int32_t currency) { return Save().GetCurrency(currency, 0).count; }
    // World-space corners of a UI element. The tests read index 0 as the left edge and index 2 as
    // the right edge. The cast is unchecked, so the component must sit on an object with a
    // RectTransform.
    static std::array<engine::Vector3, 4> Corners(const engine::Component* c) {
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return corners;
    }

    engine::GameObject* holder_ = nullptr;
};

// The same amount is written differently by the two widgets: the large one puts an "x" before it,
// the small one shows the bare number. The second half feeds the large widget a key without a
// config row.
TEST_F(RewardWidgetsTest, ItemWidgetsWriteTheirAmountsAndKeepPicturesForAnUnknownKey) {
    auto* large = KorvoContent::MakeItemWidget(Holder(), true)->GetComponent<UIItem>();
    auto* small = KorvoContent::MakeItemWidget(Holder(), false)->GetComponent<UIItem_Small>();
    Step();
    large->ShowItem("Item_Coin", 5);
    small->ShowItem(ItemData{"Item_Coin", 5});
    EXPECT_EQ(large->Count->text(), "x5");
    EXPECT_EQ(small->Count->text(), "5");
    ASSERT_NE(large->ItemConfig(), nullptr);
    Step(2);  // the sprites arrive
    ASSERT_NE(large->ItemIcon->sprite(), nullptr);
    const auto icon = large->ItemIcon->sprite();
    // The icon takes the sprite's own width, so pictures of different sizes are not squeezed into
    // one fixed box.
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(large->ItemIcon->transform())->sizeDelta().x,
                    icon->rect().width());

    // Only the picture depends on the config row: the amount and the resource id still change
    // while the old sprite stays. The two frames that follow give a wrongly requested sprite time
    // to arrive, otherwise the sprite comparison could pass too early.
    large->ShowItem("No_Such_Item", 7);
    Step(2);
    EXPECT_EQ(large->ItemConfig(), nullptr);
    EXPECT_EQ(large->Count->text(), "x7");
    EXPECT_EQ(large->ItemIcon->sprite(), icon);
    EXPECT_EQ(large->ResId(), "No_Such_Item");
}

// The power counter shows the table's maximum (50 here), not a fixed 30; a counter follows
// its own currency's updates only, whatever amount the update carries.
TEST_F(RewardWidgetsTest, CountersFollowTheirCurrencyAndPowerShowsTheTablesMaximum) {
    cfg::Json global = cfgtest::ContentRows("tblglobal");
    // Only the in-memory copy of the rows is edited; the counter sees 50 because the table is
    // initialised again from that copy.
    global[0]["Power_Max"] = 50;
    cfg::Tables::Instance().TblGlobal().Init(global);
    const auto power = cfg::Tables::Instance().TblCurrency().GetByType(cfg::E_Currency::Power);
    ASSERT_NE(power, nullptr);
    // ModifyCurrency takes a difference, not a new total, so subtracting the current amount lands
    // on 12 from any start: with 30 held, the change is -18.
    Save().ModifyCurrency(power->Id, 12 - Amount(power->Id), 0);

    engine::GameObject* go = KorvoContent::layout::Child(Holder(), "Power", {0.5F, 0.5F}, {200.F, 60.F});
    // Inactive while it is put together, so the bar wakes with its text and currency already set.
    // The text is checked with no frame in between, so it has to be written on activation.
    go->SetActive(false);
    auto* bar = go->AddComponent<UIResBar>();
    bar->coinTxt = go->AddComponent<engine::Text>();
    bar->CurrencyType = cfg::E_Currency::Power;
    go->SetActive(true);
    EXPECT_EQ(bar->coinTxt->text(), LanguageUtil::GetFormatNum(12) + "/50");

    engine::GameObject* coinGo = KorvoContent::layout::Child(Holder(), "Coin", {0.5F, 0.5F}, {200.F, 60.F});
    auto* coin = coinGo->AddComponent<UIResBar>();
    coin->coinTxt = coinGo->AddComponent<engine::Text>();
    ASSERT_EQ(coin->CurrencyType, cfg::E_Currency::Coin);
    // The coin counter's present text is only a reference point: whatever it says, a power update
    // must leave it unchanged.
    const std::string coinsBefore = coin->coinTxt->text();
    // 12 + 3 gives 15, and the power counter must show it without a frame passing.
    Save().ModifyCurrency(power->Id, 3, 0);  // announced with ItemUpdate
    EXPECT_EQ(bar->coinTxt->text(), LanguageUtil::GetFormatNum(15) + "/50");
    EXPECT_EQ(coin->coinTxt->text(), coinsBefore);
    // The counter reads the record, not the update's amount.
    KorvoEventSystem::Emit(E_CustomEvent::ItemUpdate, ResSave(cfg::E_ResType::Currency, coin->CurrencyId(), 0, 999, -1));
    EXPECT_EQ(coin->coinTxt->text(), LanguageUtil::GetFormatNum(Amount(coin->CurrencyId())));
    // Tables::Instance() is shared by the whole process, so the unedited rows are loaded again; a
    // maximum of 50 would otherwise stay for later readers.
    cfg::Tables::Instance().TblGlobal().Init(cfgtest::ContentRows("tblglobal"));
}

TEST_F(RewardWidgetsTest, ATipAtTheScreensEdgeStaysInsideAndPointsAtItsWidgetUntilTheNextTap) {
    engine::RectTransform* canvas = static_cast<engine::RectTransform*>(UIModule::Instance()->UICanvas()->transform());
    const float halfWidth = canvas->rect().width() / 2;
    // Anchored to the middle of the right edge and shifted 50 to the left, so a tip simply centred
    // on the chest would stick out of the canvas if it were wide enough.
    engine::GameObject* chest =
        KorvoContent::layout::Child(Holder(), "Chest", {1.F, 0.5F}, {100.F, 100.F}, {-50.F, 0.F});
    const std::vector<ResSave> rewards = {{cfg::E_ResType::Currency, 1, 0, 100, 0},
                                          {cfg::E_ResType::Currency, 3, 0, 5, 0}};
    UIModule::Instance()->OpenPage(E_UIPageType::UI_RewardTip, rewards,
                                   engine::Ref<engine::RectTransform>(KorvoContent::layout::Rect(chest)));
    Step();
    auto* tip = Page<UIRewardTip>();
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->Icons().size(), 2U);
    EXPECT_FLOAT_EQ(tip->Icons()[0]->transform()->localScale().x, 0.6F);
    const auto tipCorners = Corners(tip);
    const auto canvasCorners = Corners(UIModule::Instance()->UICanvas());
    // The tip's edges are compared with the canvas's in world space; the 0.01 allows for float
    // rounding.
    EXPECT_LE(tipCorners[2].x, canvasCorners[2].x + 0.01F);
    EXPECT_GE(tipCorners[0].x, canvasCorners[0].x - 0.01F);
    // The tip's body may be pushed inwards, but the pin has to stay at the chest's x, or it would
    // point beside the widget it explains.
    EXPECT_NEAR(tip->PinPoint->position().x, chest->transform()->position().x, 0.01F);
    // A canvas without width would make the edge checks above say nothing.
    EXPECT_GT(halfWidth, 0.F);

    Tap(tip);  // any tap closes it
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_RewardTip));

    UIModule::Instance()->OpenPage(E_UIPageType::UI_RewardTip, rewards,
                                   engine::Ref<engine::RectTransform>(KorvoContent::layout::Rect(chest)));
    Step();
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_RewardTip));
    // A change of game mode must close the tip too, without a tap; here the check comes one frame
    // after the event.
    KorvoEventSystem::Emit(E_CustomEvent::ChangeGameMode, EGameModeType::MainMenu, EGameModeType::GamePlay);
    Step();
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_RewardTip));
}

TEST_F(RewardWidgetsTest, TheAdvertPageGrantsOnceOnAWatchedAdvertAndNothingOtherwise) {
    const auto power = cfg::Tables::Instance().TblCurrency().GetByType(cfg::E_Currency::Power);
    ASSERT_NE(power, nullptr);
    std::vector<cfg::E_Currency> announced;
    // Kept in a variable because the same action is needed again to unsubscribe. It captures the
    // local vector by reference, so it must not stay subscribed after the test ends.
    auto heard = lang::Action<cfg::E_Currency>::Lambda([&](cfg::E_Currency c) { announced.push_back(c); });
    KorvoEventSystem::On(E_CustomEvent::AdsGetResource, heard);
    const ResSave offer(cfg::E_ResType::Currency, power->Id, 0, 10, 0);
    const int32_t before = Amount(power->Id);

    // The scripted answer decides how the next advert ends. After a refused one, the request is
    // recorded, but the page stays open and the amount does not move, so the player can try again.
    advertAnswer = false;
    UIModule::Instance()->OpenPage(E_UIPageType::UI_CommonResPage, std::string("Power"), std::string("Get power"), offer);
    Step();
    auto* page = Page<UICommonResPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TitleTxt->text(), "Power");
    EXPECT_EQ(page->Res->count->text(), LanguageUtil::GetFormatNum(10));
    Tap(page->AdsGetResBtn.Get());
    EXPECT_EQ(adverts, (std::vector<std::string>{"EnergyReAd"}));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_CommonResPage));
    EXPECT_EQ(Amount(power->Id), before);

    advertAnswer = true;
    Tap(page->AdsGetResBtn.Get());
    Step();
    // Exactly 10 more than at the start, although the button was tapped twice: the refused advert
    // added nothing.
    EXPECT_EQ(Amount(power->Id), before + 10);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_CommonResPage));
    auto* got = Page<UI_GetResPage>();
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->ResList().size(), 1U);
    EXPECT_EQ(got->ResList()[0].count, 10);
    // One entry proves that the refused attempt was not announced either.
    EXPECT_EQ(announced, (std::vector<cfg::E_Currency>{cfg::E_Currency::Power}));
    KorvoEventSystem::Off(E_CustomEvent::AdsGetResource, heard);
}

// Boxes 7, 8, 9 on the card of level 3; a ready box grants once, with the claim stored with
// the grant; a box without a chapter row grants row 0's rewards and shows them when not ready.
TEST_F(RewardWidgetsTest, TheLevelCardNumbersItsBoxesAndEachReadyBoxGrantsOnce) {
    auto* card = MakeCard();
    LevelSaveData* levels = SaveDataModule::LevelSave();
    // The states are stored before ShowLevelInfo, so the card can read them when it fills its
    // boxes. Box 8 is left without a record on purpose, to cover the box that is not ready yet.
    levels->SetRewardData(7, E_LvRewardType::CanReward);
    levels->SetRewardData(9, E_LvRewardType::Rewarded);
    card->ShowLevelInfo(3);
    Step(2);
    const auto& boxes = card->RewardBoxes;
    ASSERT_EQ(boxes.size(), 3U);
    EXPECT_EQ(boxes[0]->RewardId(), 7);
    EXPECT_EQ(boxes[2]->RewardId(), 9);
    EXPECT_TRUE(boxes[0]->IsFirst());
    EXPECT_FALSE(boxes[1]->IsFirst());
    EXPECT_EQ(boxes[0]->TipText->text(),
              LanguageUtil::GetFormatText(RewardBox::kWaveLabelKey,
                                          cfg::Tables::Instance().TblGameLevel1().Get(3)->TargetWave));
    struct Look { bool mask, reward, light, rewarded; };
    // Expected looks in box order: ready shows the reward with its light, not ready shows the
    // reward under the mask, and claimed shows only the rewarded mark.
    const Look looks[] = {{false, true, true, false}, {true, true, false, false}, {false, false, false, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i]->MaskObj->activeSelf(), looks[i].mask);
        EXPECT_EQ(boxes[i]->RewardObj->activeSelf(), looks[i].reward);
        EXPECT_EQ(boxes[i]->LightObj->activeSelf(), looks[i].light);
        EXPECT_EQ(boxes[i]->RewardedObj->activeSelf(), looks[i].rewarded);
    }
    EXPECT_EQ(card->RequestedPath(), cfg::Tables::Instance().TblGameLevel1().Get(3)->MapImage);
    EXPECT_NE(card->gameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true), nullptr);

    const auto row = RewardBox::RowOf(7);
    ASSERT_NE(row, nullptr);
    const int32_t coins = Amount(1);
    Tap(boxes[0].Get());
    EXPECT_EQ(boxes[0]->State(), E_LvRewardType::Rewarded);
    EXPECT_EQ(levels->GetRewardData(7)->RewardType, E_LvRewardType::Rewarded);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_GetRes));
    const int32_t granted = Amount(1);
    // Not a strict increase, because box 7's rewards come from the table and need not include
    // currency 1. The exact figure is kept to prove that the second tap adds nothing.
    EXPECT_GE(granted, coins);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_GetRes);
    Step();
    Tap(boxes[0].Get());  // opened already: its content is shown, nothing granted
    EXPECT_EQ(Amount(1), granted);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_RewardTip));
    EXPECT_EQ(boxes[0]->RewardList(), row->Rewards);
}

TEST_F(RewardWidgetsTest, ABoxWithoutAChapterRowFallsBackToRowZeroAndALevelWithoutARowShowsLevelOnesMap) {
    const auto& table = cfg::Tables::Instance().TblChapterBox();
    // Taken from the table's size rather than fixed, so the level stays beyond the data as rows
    // are added. The assertions on the box and level rows stop the test if that ever fails to
    // hold.
    const int32_t level = static_cast<int32_t>(table.DataList().size()) + 10;
    ASSERT_EQ(table.GetOrDefault(RewardBox::BoxNumber(level, 0)), nullptr);
    const auto zero = table.GetOrDefault(0);
    ASSERT_NE(zero, nullptr) << "the chapter-box table needs its fallback row 0";
    auto* card = MakeCard();
    // Only the first box is made ready. The second keeps no record, so one card covers both uses
    // of row 0: showing its rewards and granting them.
    SaveDataModule::LevelSave()->SetRewardData(RewardBox::BoxNumber(level, 0), E_LvRewardType::CanReward);
    ASSERT_EQ(cfg::Tables::Instance().TblGameLevel1().GetOrDefault(level), nullptr);
    card->ShowLevelInfo(level);
    Step();
    EXPECT_EQ(card->RequestedPath(), cfg::Tables::Instance().TblGameLevel1().Get(1)->MapImage);

    Tap(card->RewardBoxes[1].Get());  // not ready: row 0's content
    EXPECT_EQ(card->RewardBoxes[1]->RewardList(), zero->Rewards);
    // Closed before the ready box is tapped, so the tip from the first tap is out of the way of
    // the grant.
    UIModule::Instance()->ClosePage(E_UIPageType::UI_RewardTip);
    Step();
    Tap(card->RewardBoxes[0].Get());
    auto* got = Page<UI_GetResPage>();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->ResList().size(), zero->Rewards.size());
}

TEST_F(RewardWidgetsTest, TheTemplatesBuildAndEveryKeyAndMapPictureResolves) {
    // Checked in two steps: each listed key must have a language row, and each label in the two
    // templates must use a listed key. Together they ensure that no label in them refers to
    // missing text.
    const auto& keys = KorvoContent::RewardWidgetLanguageKeys();
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const std::string& key : keys)
        EXPECT_NE(cfg::Tables::Instance().TblLanguage().GetOrDefault(key), nullptr) << key;
    for (E_UIPageType type : {E_UIPageType::UI_RewardTip, E_UIPageType::UI_CommonResPage}) {
        SCOPED_TRACE(ToString(type));
        // Loads the template itself instead of opening the page, so the checks cover it as built,
        // before any page arguments fill it.
        auto* page = engine::AssetDatabase::LoadAssetImmediate<UIPageBase<>>(ToString(type));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageType(), type);
        EXPECT_NE(UIModule::Instance()->UIConfig()->Find(type), nullptr);
        // Passing true includes labels on inactive objects, which would otherwise go unchecked
        // until something switched them on.
        for (const UILanguageLabel* label : page->gameObject()->GetComponentsInChildren<UILanguageLabel>(true))
            EXPECT_TRUE(known.count(label->key)) << label->key;
    }
    // These are data checks: the paths only have to be registered, no picture is loaded. EXPECT
    // rather than ASSERT lets one run report every bad row, with its id and path.
    for (const auto& row : cfg::Tables::Instance().TblGameLevel1().DataList())
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(row->MapImage)) << row->Id << " " << row->MapImage;
    for (const auto& row : cfg::Tables::Instance().TblItem().DataList()) {
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(row->ResPath)) << row->Id << " " << row->ResPath;
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(row->QualityPath)) << row->Id << " " << row->QualityPath;
    }
}

// The close button closes the page it sits in.
TEST_F(RewardWidgetsTest, TheCloseButtonClosesItsPage) {
    UIModule::Instance()->OpenPage(E_UIPageType::UI_CommonResPage, std::string("t"), std::string("d"),
                                   ResSave(cfg::E_ResType::Currency, 1, 0, 1, 0));
    Step(2);
    auto* page = Page<UICommonResPage>();
    ASSERT_NE(page, nullptr);
    // The button is looked up by name from the page's root, so renaming or moving BtnClose in the
    // template breaks this test.
    engine::GameObject* close = page->gameObject()->transform()->Find("BtnClose")->gameObject();
    Tap(close->transform());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_CommonResPage));
}

}  // namespace
