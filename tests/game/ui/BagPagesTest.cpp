// The card bag page and the card details page on the shipped game, driven by taps: selecting,
// carrying and taking off, the swap of a full bag, the level-up and its refusals, and the
// short numbers of the price.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITips.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/ui/BagSelectPage.h"
#include "game/ui/CardInfoPanel.h"
#include "tests/config/TableTestUtil.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

using Ids = std::vector<int32_t>;

class BagPagesTest : public shoppagestest::PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        Step(2);
        // Bag cards 11 to 20 in place of the shipped ones (common, of the arrow board's levels),
        // unlocked at level id - 10.
        cfg::Json boards = cfg::Json::array();
        for (const cfg::Json& row : cfgtest::ContentRows("tblbonusboard"))
            if (row["id"].get<int>() <= 10) boards.push_back(row);
        cfg::Json levels = cfg::Json::array();
        for (const cfg::Json& level : cfgtest::ContentRows("tblbonusboardcardlv"))
            for (const cfg::Json& board : boards)
                if (level["key"] == board["key"]) levels.push_back(level);
        const cfg::Json model = boards.front();
        const cfg::Json arrowLevels = levels;
        for (int id = 11; id <= 20; ++id) {
            const std::string key = "BB_Card" + std::to_string(id);
            cfg::Json row = model;
            row["id"] = id;
            row["key"] = key;
            row["rare"] = 0;
            row["unLockNum"] = id - 10;
            row["isShow"] = true;
            boards.push_back(row);
            for (cfg::Json level : arrowLevels)
                if (level["key"] == model["key"]) {
                    level["key"] = key;
                    levels.push_back(level);
                }
        }
        cfg::Tables::Instance().InitTableJson("tblbonusboard", boards);
        cfg::Tables::Instance().InitTableJson("tblbonusboardcardlv", levels);
    }
    void TearDown() override {
        cfg::Tables::Instance().InitTableJson("tblbonusboard", cfgtest::ContentRows("tblbonusboard"));
        cfg::Tables::Instance().InitTableJson("tblbonusboardcardlv", cfgtest::ContentRows("tblbonusboardcardlv"));
        PagesTest::TearDown();
    }

    // The bag: `carried` in slot order, the rest of 11..20 among the others; every card owned at
    // level 1 with no copies unless set.
    static void Bag(const Ids& carried) {
        // Levels first: a card reaching level 1 is carried at once while a slot is free.
        for (int32_t id = 11; id <= 20; ++id)
            SetCard(id, 1, 0);
        BonusCardsMgr& cards = BonusCardsMgr::Instance();
        cards.carryCardList() = carried;
        cards.otherCardList().clear();
        for (int32_t id = 11; id <= 20; ++id)
            if (std::find(carried.begin(), carried.end(), id) == carried.end()) cards.otherCardList().push_back(id);
    }
    static void SetCard(int32_t id, int32_t lv, int32_t copies) {
        Save().SetInstanceLv(cfg::E_ResType::BoardCard, id, lv);
        const int32_t held = Save().GetRes(cfg::E_ResType::BoardCard, id).count;
        if (copies > held) Save().AddCardExp(cfg::E_ResType::BoardCard, id, copies - held);
        if (copies < held) Save().TryReduceCardExp(cfg::E_ResType::BoardCard, id, held - copies);
    }
    static ResSave Card(int32_t id) { return Save().GetRes(cfg::E_ResType::BoardCard, id); }
    static int32_t Coins() { return Save().GetCurrency(1, 0).count; }
    static void SetCoins(int32_t n) { Save().ModifyCurrency(1, n - Coins(), 0); }

    BagSelectPage* OpenBag() {
        UIModule::Instance()->OpenPage(E_UIPageType::UI_GameMode_GearBagMenu).Forget();
        Step(3);
        return Page<BagSelectPage>();
    }
    static Ids PageCarried(const BagSelectPage* page) {
        Ids ids;
        for (const CardMono* c : page->cardListCarry)
            ids.push_back(c->CardId());
        return ids;
    }
    static Ids PageOthers(const BagSelectPage* page) {
        Ids ids;
        for (const CardMono* c : page->cardListOther)
            ids.push_back(c->CardId());
        return ids;
    }
    // Each carried view sits in the slot of its number.
    static void ExpectSlotsInOrder(const BagSelectPage* page) {
        for (std::size_t i = 0; i < page->cardListCarry.size(); ++i) {
            const CardMono* c = page->cardListCarry[i];
            EXPECT_EQ(c->isCarry, static_cast<int32_t>(i) + 1) << c->CardId();
            EXPECT_EQ(c->transform()->parent(), page->slotTransforms[i].Get()) << c->CardId();
        }
    }
    void TapCard(const BagSelectPage* page, int32_t id) { Tap(page->cardMonoDic.at(id)); }
    void TapUse(const BagSelectPage* page) { Tap(page->useButton.Get()); }

    // The texts of the tips on the screen.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        if (engine::GameObject* parent = engine::GameObject::Find("MenuCanvas(Clone)/Tips"))
            for (const UITips* tip : parent->GetComponentsInChildren<UITips>())
                if (tip->content) texts.push_back(tip->content->text());
        return texts;
    }
    static bool TipShown(const std::string& key) {
        const auto texts = Tips();
        return std::find(texts.begin(), texts.end(), LanguageUtil::GetText(key)) != texts.end();
    }
};

TEST_F(BagPagesTest, TakingOffASlotClosesTheGapAndSortsTheGrid) {
    Bag({11, 12, 13, 14, 15});
    SetCard(17, 3, 0);  // the highest level leads the grid
    BagSelectPage* page = OpenBag();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PageCarried(page), (Ids{11, 12, 13, 14, 15}));
    EXPECT_EQ(PageOthers(page), (Ids{17, 16, 18, 19, 20}));
    EXPECT_FALSE(page->slotImageBack[4]->enabled());
    EXPECT_TRUE(page->slotImageBack[5]->enabled());

    TapCard(page, 12);
    ASSERT_EQ(page->gcgmNow, page->cardMonoDic.at(12));
    EXPECT_EQ(page->useButtonText->text(), LanguageUtil::GetText("Card_Down"));
    TapUse(page);
    EXPECT_EQ(page->gcgmNow, nullptr);
    EXPECT_EQ(PageCarried(page), (Ids{11, 13, 14, 15}));
    ExpectSlotsInOrder(page);
    EXPECT_EQ(page->cardMonoDic.at(12)->isCarry, 0);
    EXPECT_EQ(PageOthers(page), (Ids{17, 12, 16, 18, 19, 20}));
    EXPECT_EQ(page->cardMonoDic.at(12)->transform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(page->slotImageBack[4]->enabled());
    EXPECT_EQ(BonusCardsMgr::Instance().carryCardList(), (Ids{11, 13, 14, 15}));

    // A second tap on the selected card deselects it; a third selects it again.
    TapCard(page, 16);
    TapCard(page, 16);
    EXPECT_EQ(page->gcgmNow, nullptr);
    TapCard(page, 16);
    EXPECT_EQ(page->useButtonText->text(), LanguageUtil::GetText("Card_Use"));
    TapUse(page);
    EXPECT_EQ(PageCarried(page), (Ids{11, 13, 14, 15, 16}));
    ExpectSlotsInOrder(page);
}

TEST_F(BagPagesTest, ALockedCardCannotBeSelectedAndShowsItsUnlockLevel) {
    Bag({11});
    SetCard(14, 0, 0);
    BagSelectPage* page = OpenBag();
    ASSERT_NE(page, nullptr);
    CardMono* locked = page->cardMonoDic.at(14);
    EXPECT_TRUE(locked->lockGameObject->activeSelf());
    EXPECT_EQ(locked->lockText->text(), LanguageUtil::GetFormatText("Tower_Lock_Tip", 4));
    TapCard(page, 14);
    EXPECT_EQ(page->gcgmNow, nullptr);
}

TEST_F(BagPagesTest, SevenCarriedEquipsIntoSlotEightAndEightCarriedSwapsKeepingThePageSlot) {
    Bag({11, 12, 13, 14, 15, 16, 17});
    BagSelectPage* page = OpenBag();
    ASSERT_NE(page, nullptr);
    TapCard(page, 18);
    TapUse(page);
    EXPECT_EQ(PageCarried(page), (Ids{11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(page->cardMonoDic.at(18)->isCarry, 8);

    // Full: the use button enters swap mode instead.
    TapCard(page, 20);
    TapUse(page);
    EXPECT_TRUE(page->InSwapMode());
    EXPECT_FALSE(page->useButton->interactable());
    EXPECT_NE(dynamic_cast<SwitchWaitState*>(page->cardMonoDic.at(13)->currentCardState()), nullptr);
    EXPECT_NE(dynamic_cast<CantTouchState*>(page->cardMonoDic.at(19)->currentCardState()), nullptr);
    EXPECT_FALSE(page->cardMonoDic.at(19)->cardButton->interactable());
    EXPECT_EQ(PageCarried(page).size(), 8U);

    // The carried card of slot 3 goes; 20 takes its slot on the page.
    TapCard(page, 13);
    EXPECT_FALSE(page->InSwapMode());
    EXPECT_EQ(PageCarried(page), (Ids{11, 12, 20, 14, 15, 16, 17, 18}));
    ExpectSlotsInOrder(page);
    // 13 stands once in the grid, before the first card with a greater id.
    EXPECT_EQ(PageOthers(page), (Ids{13, 19}));
    EXPECT_EQ(page->cardMonoDic.at(13)->transform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(page->cardMonoDic.at(19)->cardButton->interactable());
    EXPECT_EQ(page->cardMonoDic.at(16)->transform()->localScale(), engine::Vector3::one);
    // In the record 20 is appended: the next opening lays it into the last slot.
    EXPECT_EQ(BonusCardsMgr::Instance().carryCardList(), (Ids{11, 12, 14, 15, 16, 17, 18, 20}));
    UIModule::Instance()->ClosePage(page);
    Step(2);
    page = OpenBag();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PageCarried(page), (Ids{11, 12, 14, 15, 16, 17, 18, 20}));
    ExpectSlotsInOrder(page);
}

class CardInfoTest : public BagPagesTest {
protected:
    // The bag open with card 12 selected and its details page opened from the panel.
    CardInfoPanel* OpenDetails(int32_t id) {
        bag = OpenBag();
        if (!bag) return nullptr;
        TapCard(bag, id);
        Tap(bag->desButton.Get());
        Step(2);
        return Page<CardInfoPanel>();
    }
    BagSelectPage* bag = nullptr;
};

TEST_F(CardInfoTest, ALevelUpSpendsCopiesAndCoinsAndRefusesWhenEitherIsShort) {
    Bag({11, 12});
    // Level 2 of a common card: 4 copies and 200 coins for level 3.
    SetCard(12, 2, 3);
    SetCoins(1000);
    CardInfoPanel* panel = OpenDetails(12);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->lvText->text(), "Lv.2");
    EXPECT_EQ(panel->cardNumText->text(), "3/4");
    EXPECT_EQ(panel->spendNumText->text(), "200");
    EXPECT_EQ(panel->atkText->text(), "20");
    EXPECT_EQ(panel->atkAddText->text(), "+10");
    // 1 / 1.1 and 1 / 1.2 both show as 1: no rise shown.
    EXPECT_EQ(panel->chargeText->text(), "1");
    EXPECT_EQ(panel->chargeAddText->text(), "");
    EXPECT_TRUE(panel->cantLvUpImage->gameObject()->activeSelf());

    Tap(panel->upGradeButton.Get());
    EXPECT_TRUE(TipShown("Tips_NotEnoughCard"));
    EXPECT_FALSE(TipShown("Tips_NotEnoughGold"));
    EXPECT_EQ(Card(12).lv, 2);
    EXPECT_EQ(Coins(), 1000);

    // Copies enough, coins short: nothing is spent, the copies stay.
    SetCard(12, 2, 5);
    SetCoins(150);
    Tap(panel->upGradeButton.Get());
    EXPECT_TRUE(TipShown("Tips_NotEnoughGold"));
    EXPECT_EQ(Card(12).lv, 2);
    EXPECT_EQ(Card(12).count, 5);
    EXPECT_EQ(Coins(), 150);

    SetCoins(1000);
    std::vector<ResSave> announced;
    const auto listen = lang::Action<ResSave>::Lambda([&announced](ResSave r) { announced.push_back(r); });
    KorvoEventSystem::On(E_CustomEvent::playerGearLevelUpEvent, listen);
    Tap(panel->upGradeButton.Get());
    KorvoEventSystem::Off(E_CustomEvent::playerGearLevelUpEvent, listen);
    EXPECT_EQ(Card(12).lv, 3);
    EXPECT_EQ(Card(12).count, 1);
    EXPECT_EQ(Coins(), 800);
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_EQ(announced[0].lv, 2);
    EXPECT_EQ(panel->lvText->text(), "Lv.3");
    EXPECT_EQ(panel->cardNumText->text(), "1/6");
    EXPECT_TRUE(panel->uiSkeleton->gameObject()->activeSelf());
    EXPECT_EQ(bag->cardMonoDic.at(12)->lvText->text(), "Lv.3");
    EXPECT_EQ(bag->cardMonoDic.at(12)->cardNumText->text(), "1/6");
}

TEST_F(CardInfoTest, TheTopLevelReadsMaxAndBuysNothing) {
    Bag({11, 12, 13});
    SetCard(12, 9, 30);
    SetCard(13, 10, 30);
    SetCoins(5000);
    // In the bag a level-9 card already reads "Max" with a full bar.
    CardInfoPanel* panel = OpenDetails(12);
    ASSERT_NE(panel, nullptr);
    const CardMono* nine = bag->cardMonoDic.at(12);
    EXPECT_EQ(nine->cardNumText->text(), "Max");
    EXPECT_FLOAT_EQ(nine->sliderNum.fill->fillAmount(), 1.F);
    // The details page shows the level-9 price; the level table ends at 9, so nothing to add.
    EXPECT_EQ(panel->cardNumText->text(), "30/18");
    EXPECT_EQ(panel->spendNumText->text(), "900");
    EXPECT_EQ(panel->atkAddText->text(), "");
    Tap(panel->upGradeButton.Get());
    EXPECT_EQ(Card(12).lv, 10);
    EXPECT_EQ(panel->cardNumText->text(), "Max");
    EXPECT_EQ(panel->atkAddText->text(), "Max");
    EXPECT_EQ(panel->chargeAddText->text(), "Max");
    // At the top the button buys nothing and reads no price past the rows.
    Tap(panel->upGradeButton.Get());
    EXPECT_EQ(Card(12).lv, 10);
    EXPECT_EQ(Card(12).count, 12);
    EXPECT_EQ(Coins(), 4100);
    Tap(panel->clooseButton.Get());
    Step(2);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_CardInfoPage));
}

TEST(CardInfoTextTest, ShortNumbersAndTheChargeAsShown) {
    struct Case {
        float num;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{999.F, "999"},
                                           {1500.F, "1.5K"},
                                           {2500000.F, "2.5M"},
                                           {999949.F, "999.9K"},
                                           {999950.F, "1.0M"},
                                           {999999.F, "1.0M"}}) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(Qelt_Util::NumValueStr(c.num), c.text);
    }
    EXPECT_EQ(CardInfoPanel::ChargeText(0.F), "0");
    EXPECT_EQ(CardInfoPanel::ChargeText(0.25F), "4");
}

}  // namespace
