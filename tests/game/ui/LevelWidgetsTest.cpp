// The level's widgets and overlay pages on the running game: the test ball's estimate and
// track, the wall bar, the gold hint and price, the overlay page's drag picture, coins,
// markers and sell look, the resource widget and the get-resources page, and the content of
// these pages (their templates and every language key they show).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <set>

#include "config/gen/Gear.h"
#include "config/gen/Tables.h"
#include "content/LevelPagesContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Object.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/ui/BonusGameWidgets.h"
#include "game/ui/TestBall.h"
#include "game/ui/UI_BonusGamePlayPage.h"
#include "game/ui/UI_BonusGameShopPage.h"
#include "game/ui/UI_GetResPage.h"
#include "game/ui/UI_TemplatePage.h"
#include "tests/game/ui/LevelPagesTestSupport.h"

namespace {

using levelpages::LevelPagesTest;

// Each test works on the running game that the base fixture starts, so widgets are fetched from
// the open page instead of being built by hand.
class LevelWidgetsTest : public LevelPagesTest {
protected:
    template <class T>
    static T* OnGamePlayPage() {
        // Gives null when the gameplay page is not open. The true also asks for inactive children,
        // so a widget that is hidden at that moment can still be found.
        auto* page = Page<UI_BonusGamePlayPage>();
        return page ? page->gameObject()->GetComponentInChildren<T>(true) : nullptr;
    }
    // Leaves the game in the Main phase with one further frame run. A failed assertion here only
    // leaves this helper, not the test that called it, so the tests check the pointers they fetch
    // afterwards.
    void IntoShop(int32_t level) {
        StartLevel(level);
        ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
        Step();
    }
};

// The estimate is the loop's damage over the simulated seconds the closed loop took (not the
// 60 s budget), times the balls that fire (all but the tail); one ball estimates nothing.
TEST_F(LevelWidgetsTest, TheTestBallDividesByTheLoopsTimeAndCountsTheFiringBalls) {
    // Level 1's start arrows stand beside the ring, so most of their random picks fire.
    IntoShop(1);
    TestBall* ball = TestBall::Instance();
    ASSERT_NE(ball, nullptr);
    // Two balls mean one that fires, so the value taken next is the estimate of a single firing
    // ball and serves as the unit for the counts below.
    ASSERT_EQ(Data()->BallCount(), 2);
    const float two = ball->TestDamage();
    ASSERT_GT(two, 0.0F);  // the level's own boards fire
    // Less than the budget means the loop closed before the time ran out. Only then does the next
    // check tell a division by the loop's own time from a division by the budget.
    EXPECT_LT(ball->SimulatedSeconds(), TestBall::kBudget);
    EXPECT_FLOAT_EQ(two, ball->TotalDamage() / ball->SimulatedSeconds());
    EXPECT_EQ(ball->Points().front(), BonusMap::Instance()->startPipeline->Location());

    // With three balls two fire, giving twice the unit; with one ball the tail is the only ball,
    // zero fire and the product is zero.
    Data()->SetBallCount(3);
    EXPECT_FLOAT_EQ(ball->TestDamage(), 2.0F * two);
    Data()->SetBallCount(1);
    EXPECT_EQ(ball->TestDamage(), 0.0F);

    // The shown figure follows on the next refresh, the ball count having changed.
    Step(30);
    // Thirty frames of 0.02 s leave 0.6 s for the refresh. The stored figure is read here, not a
    // new estimate, together with the text made from it.
    EXPECT_EQ(ball->Current(), 0.0F);
    EXPECT_EQ(ball->textDPS->text(), LanguageUtil::GetFormatText("UI_GamePlay_DPS", std::string("0")));
}

// The track shows in the shop and hides for the apples; it is drawn (and the chain reset)
// only when its cells changed and only in the shop.
TEST_F(LevelWidgetsTest, TheTrackShowsInTheShopAndIsRedrawnOnlyWhenItChanges) {
    IntoShop(2);
    TestBall* ball = TestBall::Instance();
    ASSERT_NE(ball, nullptr);
    // The first shop shows the track of the level's own boards.
    ASSERT_TRUE(ball->track->gameObject()->activeSelf());
    EXPECT_EQ(ball->track->positionCount(), static_cast<int32_t>(ball->Points().size()));
    const BonusMap* map = BonusMap::Instance();
    const auto& first = map->Balls();
    ASSERT_FALSE(first.empty());
    // The list is held by reference and would show a new front after a reset, so the ball itself
    // is remembered before the next estimate. The same object in front afterwards means the chain
    // was left alone.
    const engine::Ref<BonusBall> head = first.front();
    ball->TestDamage();  // the same cells: no redraw, the chain stays
    EXPECT_EQ(map->Balls().front().Get(), head.Get());

    StartBattle();
    Step(3);
    ASSERT_EQ(Phase(), E_Phase::CreateApple);
    EXPECT_FALSE(ball->track->gameObject()->activeSelf());
}

// Damage drops the bar at once and the shadow follows over HpBarTweenTime.
TEST_F(LevelWidgetsTest, TheWallBarDropsAtOnceAndItsShadowFollows) {
    IntoShop(2);
    StartBattle();
    ASSERT_TRUE(StepUntil(E_Phase::Battle));
    auto* view = OnGamePlayPage<BonusWallView>();
    ASSERT_NE(view, nullptr);
    BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance();
    const float max = static_cast<float>(BattleSys_PlayerWall::MaxHp());
    // The wall is asked to take 40% of its full health, but the expected ratio is read back from
    // the wall, so the test does not depend on how the damage is rounded or reduced.
    wall->OnWallBeDamage(max * 0.4F);
    const float ratio = static_cast<float>(wall->CurWallHp()) / max;
    // If no damage landed, bar and shadow would both stay full and the comparisons below would
    // prove nothing.
    ASSERT_LT(ratio, 1.0F);
    // No frame runs between the damage and this check, so the bar has to change within the damage
    // call itself.
    EXPECT_FLOAT_EQ(view->BarProgress(), ratio);
    const float tween = cfg::Tables::Instance().TblGlobal().HpBarTweenTime();
    // Half the tween in frames of 0.02 s, rounded down: a tween of 0.5 s would give 12 frames. The
    // shadow must then lie strictly between the new ratio and full.
    Step(static_cast<int>(tween / 2 / 0.02F));
    EXPECT_GT(view->ShadowProgress(), ratio);
    EXPECT_LT(view->ShadowProgress(), 1.0F);
    // Counted on top of the first half, this is a whole tween more, and the two extra frames cover
    // the rounding down, so the tween has surely ended.
    Step(static_cast<int>(tween / 0.02F) + 2);
    EXPECT_NEAR(view->ShadowProgress(), ratio, 1e-5);
    EXPECT_FALSE(view->Tween().Running());
}

// Covers two widgets that depend on the gold held: the hint, which counts time while gold is
// short, and the price, which changes colour when the gold changes.
TEST_F(LevelWidgetsTest, TheGoldHintWaitsItsLimitAndThePriceGreysWhileGoldIsShort) {
    IntoShop(2);
    auto* hint = OnGamePlayPage<GoldNotEnoughTips>();
    ASSERT_NE(hint, nullptr);
    hint->limit = 2.0F;
    // One more than the gold held is the smallest shortage, so the hint starts counting. Clearing
    // the time next drops whatever was counted on the way into the shop.
    hint->gold = Data()->Gold() + 1;
    hint->SetGoldNotEnoughTime(0.0F);
    // 90 frames of 0.02 s are 1.8 s, still under the limit of 2 s; the 15 that follow bring it to
    // 2.1 s and the hint appears.
    Step(90);
    EXPECT_FALSE(hint->tips->activeSelf());
    Step(15);
    EXPECT_TRUE(hint->tips->activeSelf());
    // Gold equal to the amount needed counts as enough. One frame later the hint is hidden and its
    // time is back at zero, so a later shortage waits the full limit again.
    Data()->SetGold(hint->gold);
    Step();
    EXPECT_EQ(hint->GoldNotEnoughTime(), 0.0F);
    EXPECT_FALSE(hint->tips->activeSelf());

    auto* priceGo = engine::GameObject::Create("Price", true);
    auto* price = priceGo->AddComponent<BonusGoldCost>();
    // The label has to be in place before the cost is set, because setting the cost writes both
    // its text and its colour.
    price->textCount = priceGo->AddComponent<engine::Text>();
    price->SetCost(Data()->Gold() + 10);
    EXPECT_EQ(price->textCount->text(), std::to_string(Data()->Gold() + 10));
    EXPECT_EQ(price->textCount->color(), engine::Color(1, 0, 0, 1));
    // The gold now equals the cost exactly, which is enough for white. No frame is stepped, so the
    // colour must follow from the event alone.
    Data()->SetGold(Data()->Gold() + 10);  // BonusGoldChange refreshes it
    EXPECT_EQ(price->textCount->color(), engine::Color(1, 1, 1, 1));
    engine::Object::Destroy(priceGo);
}

// Drives the page by events alone, without a pointer: a gear drag with and without its own
// picture, then a board drag, then the sell look switched on and off.
TEST_F(LevelWidgetsTest, TheOverlayDrawsTheDragAndItsSellLook) {
    IntoShop(2);
    auto* page = Page<UI_TemplatePage>();
    ASSERT_NE(page, nullptr);
    const auto& gears = cfg::Tables::Instance().TblGear().DataList();
    ASSERT_FALSE(gears.empty());
    // A copy of the table's row, so that the picture paths can be changed without altering the
    // configuration other tests read.
    auto gear = std::make_shared<cfg::GearConfig>(*gears.front());
    gear->Image = "Gears/icon";
    gear->Gear.clear();
    KorvoEventSystem::Emit(E_CustomEvent::BeginDragGear, E_CustomEvent::GearRow(gear),
                           engine::Vector2(300, 400));
    EXPECT_TRUE(page->dragRect->gameObject()->activeSelf());
    EXPECT_FALSE(page->bgImage->enabled());  // no gear picture: the icon alone
    EXPECT_EQ(page->iconModel.ResPath(), "Gears/icon");
    EXPECT_FLOAT_EQ(page->dragRect->position().x, 300.0F);
    EXPECT_EQ(sounds.back(), "chilundianji");
    KorvoEventSystem::Emit(E_CustomEvent::OnDragTemp, engine::Vector2(350, 420));
    EXPECT_FLOAT_EQ(page->dragRect->position().y, 420.0F);
    KorvoEventSystem::Emit(E_CustomEvent::EndDragTemp);
    EXPECT_FALSE(page->dragRect->gameObject()->activeSelf());
    gear->Gear = "Gears/body";
    KorvoEventSystem::Emit(E_CustomEvent::BeginDragGear, E_CustomEvent::GearRow(gear), engine::Vector2(0, 0));
    EXPECT_EQ(page->bgModel.ResPath(), "Gears/body");  // the model shows it once loaded

    // A board's drag shows that board's own look.
    const auto cannon = cfg::Tables::Instance().TblBonusBoard().GetByKey("BB_Cannon");
    ASSERT_NE(cannon, nullptr);
    DragBoardEventParam dragged;
    // The four flags are the marks the picture must show: the loop below reads the active state of
    // each child of pickParent in order and expects the same pattern back.
    dragged.board =
        std::make_shared<BonusBoardParam>(cannon, 2, std::array<bool, 4>{true, false, true, false}, true);
    KorvoEventSystem::Emit(E_CustomEvent::BeginDragBonus, dragged, engine::Vector2(10, 10));
    EXPECT_TRUE(page->bonusUIBoard->activeSelf());
    // The board's picture takes the place of the gear's, so the object behind the gear look must
    // be off while a board is dragged.
    EXPECT_FALSE(page->bgObject->activeSelf());
    auto* picture = page->bonusUIBoard->GetComponent<BonusUIBoard>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->IconShown(), cannon->Icon);
    EXPECT_EQ(picture->BgShown(), dragged.board->BgPath());
    std::vector<bool> marks;
    for (int32_t i = 0; i < picture->pickParent->childCount(); ++i)
        marks.push_back(picture->pickParent->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true, false}));
    KorvoEventSystem::Emit(E_CustomEvent::BonusShowSellTips, true);
    EXPECT_TRUE(page->sellTag->activeSelf());
    EXPECT_EQ(page->bonusUIBoard->transform()->localScale(), page->sellScale);
    // A scale that neither state of the sell look is expected to use. If a repeated event applied
    // the look again, this value would be overwritten and the next check would fail.
    page->bonusUIBoard->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    KorvoEventSystem::Emit(E_CustomEvent::BonusShowSellTips, true);  // unchanged: no reset
    EXPECT_EQ(page->bonusUIBoard->transform()->localScale(), engine::Vector3(2, 2, 2));
    // Leaving the sell look sets the scale to one outright; it does not return to the scale of 2
    // that was there just before.
    KorvoEventSystem::Emit(E_CustomEvent::BonusShowSellTips, false);
    EXPECT_FALSE(page->sellTag->activeSelf());
    EXPECT_EQ(page->bonusUIBoard->transform()->localScale(), engine::Vector3::one);
}

// Covers two ways the page keeps its effects: coins are reused once they have stopped, while an
// upgrade marker belongs to its tag and is destroyed when hidden.
TEST_F(LevelWidgetsTest, CoinEffectsArePooledAndMarkersAreOnePerTag) {
    IntoShop(2);
    auto* page = Page<UI_TemplatePage>();
    ASSERT_NE(page, nullptr);
    KorvoEventSystem::Emit(E_CustomEvent::OnAddCoin, AddCoinInfo{engine::Vector2(100, 100), 5});
    // Sent with no frame between, so the first effect is still playing and cannot be reused; the
    // pool has to grow to two.
    KorvoEventSystem::Emit(E_CustomEvent::OnAddCoin, AddCoinInfo{engine::Vector2(200, 100), 5});
    ASSERT_EQ(page->CoinPool().size(), 2U);
    EXPECT_NE(page->CoinPool()[0].Get(), page->CoinPool()[1].Get());
    EXPECT_TRUE(page->CoinPool()[1]->IsPlaying());
    Step(60);  // both stopped and put away
    EXPECT_FALSE(page->CoinPool()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(page->CoinPool()[1]->gameObject()->activeSelf());
    // Both effects are idle now, so the first one is taken again and the pool stays at two.
    KorvoEventSystem::Emit(E_CustomEvent::OnAddCoin, AddCoinInfo{engine::Vector2(300, 100), 5});
    EXPECT_EQ(page->CoinPool().size(), 2U);
    EXPECT_TRUE(page->CoinPool()[0]->IsPlaying());

    auto* tagA = engine::GameObject::Create("A", false);
    auto* tagB = engine::GameObject::Create("B", false);
    KorvoEventSystem::Emit(E_CustomEvent::BonusShowCanUpgradeVfx, static_cast<engine::Object*>(tagA),
                           engine::Vector3(0, 0, 0));
    engine::GameObject* marker = page->CanUpgradeMarker(tagA);
    ASSERT_NE(marker, nullptr);
    // Showing the same tag at another position must keep the existing marker object, not add a
    // second one.
    KorvoEventSystem::Emit(E_CustomEvent::BonusShowCanUpgradeVfx, static_cast<engine::Object*>(tagA),
                           engine::Vector3(1, 1, 0));
    EXPECT_EQ(page->CanUpgradeMarkerCount(), 1U);
    EXPECT_EQ(page->CanUpgradeMarker(tagA), marker);
    // Hiding a tag that has no marker must leave the other tag's marker alone.
    KorvoEventSystem::Emit(E_CustomEvent::BonusHideCanUpgradeVfx, static_cast<engine::Object*>(tagB));
    EXPECT_EQ(page->CanUpgradeMarkerCount(), 1U);
    // The reference reads as false once its object is destroyed. The count drops at once, but the
    // object is checked only after a frame, which gives the destruction time to take effect.
    const engine::Ref<engine::GameObject> kept(marker);
    KorvoEventSystem::Emit(E_CustomEvent::BonusHideCanUpgradeVfx, static_cast<engine::Object*>(tagA));
    EXPECT_EQ(page->CanUpgradeMarkerCount(), 0U);
    Step();
    EXPECT_FALSE(kept);
    engine::Object::Destroy(tagA);
    engine::Object::Destroy(tagB);
}

// Builds resource lists by hand and opens the page with them, so most of these tests need nothing
// granted in the save.
class GetResPageTest : public LevelPagesTest {
protected:
    static ResInfo Coin(int32_t count) { return {cfg::E_ResType::Currency, 1, 0, count, 0, -1}; }
    // The level decides what the widget shows: above 0 it is the level, at 0 it is the count.
    static ResInfo Board(int32_t lv, int32_t count) {
        return {cfg::E_ResType::BoardCard, 1, lv, count, 0, -1};
    }
    // Runs one frame after opening, which is too short for the first widget to appear, so callers
    // start from a shown count of zero. Gives null if the page did not open.
    UI_GetResPage* Open(std::vector<ResInfo> list, bool doubleGet = false) {
        UI_GetResPage::InitParam param;
        param.resList = std::move(list);
        param.doubleGet = doubleGet;
        UIModule::Instance()->OpenPage(E_UIPageType::UI_GetRes, param);
        Step();
        return Page<UI_GetResPage>();
    }
};

// At 0.02 s a frame the interval of 0.1 s is five frames, so each round of the loop adds exactly
// one widget.
TEST_F(GetResPageTest, WidgetsComeOneIntervalApartAndTheButtonsWithTheLast) {
    UI_GetResPage* page = Open({Coin(100), Board(2, 1), Board(0, 5)});
    ASSERT_NE(page, nullptr);
    ASSERT_FLOAT_EQ(page->interval, 0.1F);
    EXPECT_EQ(sounds.back(), "SFX_Reward");
    EXPECT_EQ(page->ShownCount(), 0);
    const int counts[] = {1, 2, 3};
    for (int expected : counts) {
        Step(5);
        EXPECT_EQ(page->ShownCount(), expected);
        // Compared in each round, so the buttons must also stay hidden while one or two widgets
        // are shown.
        EXPECT_EQ(page->btnGroup->activeSelf(), expected == 3);
    }
    const auto& widgets = page->Widgets();
    ASSERT_EQ(widgets.size(), 3U);
    EXPECT_EQ(widgets[0]->count->text(), LanguageUtil::GetFormatNum(100));
    // Board(2, 1) has level 2 and count 1, so the text is the level; Board(0, 5) below has no
    // level and shows its count with the chip.
    EXPECT_EQ(widgets[1]->count->text(), "2");  // a level shows the level, without the chip
    EXPECT_FALSE(widgets[1]->chip->activeSelf());
    EXPECT_EQ(widgets[2]->count->text(), "5");
    EXPECT_TRUE(widgets[2]->chip->activeSelf());
    EXPECT_EQ(page->layout->childAlignment, engine::TextAnchor::UpperCenter);
}

TEST_F(GetResPageTest, ATapShowsTheRestAtOnceAndAReopeningHidesTheSpareWidgets) {
    UI_GetResPage* page = Open({Coin(1), Coin(2), Coin(3), Coin(4), Coin(5)});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->layout->childAlignment, engine::TextAnchor::UpperLeft);  // more than one row
    // Six frames are 0.12 s, past the first interval but short of the second, so four widgets are
    // left for the tap to bring out.
    Step(6);
    ASSERT_EQ(page->ShownCount(), 1);
    Tap(page);  // on the page's own area
    EXPECT_EQ(page->ShownCount(), 5);
    EXPECT_TRUE(page->btnGroup->activeSelf());
    Tap(page->btnClose.Get());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_GetRes));

    page = Open({Board(0, 0)});
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->Widgets().size(), 1U);
    int shown = 0;
    // Active widgets are counted instead of the list's size, because widgets left from the five
    // shown before may still be in the list, hidden.
    for (const auto& widget : page->Widgets())
        shown += widget->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(page->Widgets()[0]->count->text(), "0");  // a count of 0 without the chip
    EXPECT_FALSE(page->Widgets()[0]->chip->activeSelf());
}

// The fixture answers adverts with true unless told otherwise, so the tap on the double button
// counts as an advert watched to its end.
TEST_F(GetResPageTest, DoublingGrantsTheListAgainAndReopensWithIt) {
    GameSaveData& save = Save();
    const std::vector<ResSave> grant = {{cfg::E_ResType::Currency, 1, 0, 100, 0}};
    std::vector<ResInfo> granted = save.AddRes(grant);
    UI_GetResPage* page = Open(granted, true);
    ASSERT_NE(page, nullptr);
    // A single widget needs one interval of five frames, so after ten the buttons are out and the
    // double button can be tapped.
    Step(10);
    ASSERT_TRUE(page->btnDoubleGet->gameObject()->activeSelf());
    Tap(page->btnDoubleGet.Get());
    EXPECT_EQ(adverts, (std::vector<std::string>{"DoubleGet"}));
    Step(2);
    auto* again = Page<UI_GetResPage>();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->ResList().size(), 1U);
    // The page opens again with the amount of the second grant, 100, not with the sum of both. The
    // double button is then gone, so one reward cannot be doubled repeatedly.
    EXPECT_EQ(again->ResList()[0].count, 100);
    EXPECT_FALSE(again->btnDoubleGet->gameObject()->activeSelf());
}

// Every level page's template builds as a page of its type, and every language key the
// templates and pages show is in the language table.
TEST_F(LevelWidgetsTest, TheTemplatesBuildAndEveryKeyTheyShowResolves) {
    const std::vector<std::string>& keys = KorvoContent::LevelPageLanguageKeys();
    const std::set<std::string> known(keys.begin(), keys.end());
    // First half of the chain: each listed key is in the language table. The labels are later
    // checked against the list, so a label's key is proved to resolve through it.
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_NE(cfg::Tables::Instance().TblLanguage().GetOrDefault(key), nullptr);
    }
    for (E_UIPageType type :
         {E_UIPageType::UI_BonusGamePlay, E_UIPageType::UI_Template, E_UIPageType::UI_InnerSettingsPage,
          E_UIPageType::UI_RevivePage, E_UIPageType::UI_GetRes}) {
        SCOPED_TRACE(ToString(type));
        // A page's template is addressed by the name of its type. A null result ends the whole
        // test, so the types after it are not checked in that run.
        auto* page = engine::AssetDatabase::LoadAssetImmediate<UIPageBase<>>(ToString(type));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageType(), type);
        EXPECT_NE(UIModule::Instance()->UIConfig()->Find(type), nullptr);
        // Inactive labels are included, so text that a template starts with hidden is checked too.
        for (const UILanguageLabel* label :
             page->gameObject()->GetComponentsInChildren<UILanguageLabel>(true))
            EXPECT_TRUE(known.count(label->key)) << label->key;
    }
}

// Every currency icon the table names and the template page's drag sound load by address.
TEST_F(LevelWidgetsTest, EveryCurrencyIconAndTheDragSoundResolve) {
    const std::vector<std::string>& listed = KorvoContent::LevelPageAssetAddresses();
    // Each icon must be in the list and each listed address must be registered, which together
    // prove that the icons load. The drag sound is checked on its own, whether or not the list
    // holds it.
    for (const auto& row : cfg::Tables::Instance().TblCurrency().DataList()) {
        SCOPED_TRACE(row->Id);
        EXPECT_NE(std::find(listed.begin(), listed.end(), row->Icon), listed.end()) << row->Icon;
    }
    for (const std::string& address : listed)
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(address)) << address;
    EXPECT_TRUE(engine::AssetDatabase::IsRegistered(UI_TemplatePage::kDragSound));
}

}  // namespace
