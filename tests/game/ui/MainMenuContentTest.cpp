// The main-menu templates on the shipped content: each builds as a page of its type listed in
// the interface configuration, every language key they show or format resolves, and every
// picture the plot rows name is registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "content/BagPagesContent.h"
#include "content/MainMenuContent.h"
#include "engine/assets/AssetDatabase.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/modes/BonusCardsMgr.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using MainMenuContentTest = leveltest::LevelTest;

TEST_F(MainMenuContentTest, TheTemplatesBuildAndEveryKeyAndPictureTheyNeedResolves) {
    std::set<std::string> known;
    for (const auto* list : {&KorvoContent::MainMenuLanguageKeys(), &KorvoContent::BagPageLanguageKeys()})
        known.insert(list->begin(), list->end());
    const auto& language = cfg::Tables::Instance().TblLanguage();
    for (const std::string& key : known) {
        SCOPED_TRACE(key);
        EXPECT_NE(language.GetOrDefault(key), nullptr);
    }
    for (E_UIPageType type : {E_UIPageType::UI_MainTopMenu, E_UIPageType::UI_MainBottomMenu,
                              E_UIPageType::UI_GameMode_GearBagMenu, E_UIPageType::UI_CardInfoPage,
                              E_UIPageType::UI_PlotPage, E_UIPageType::UI_StartPage}) {
        SCOPED_TRACE(ToString(type));
        auto* page = engine::AssetDatabase::LoadAssetImmediate<UIPageBase<>>(ToString(type));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageType(), type);
        EXPECT_NE(UIModule::Instance()->UIConfig()->Find(type), nullptr);
        for (const UILanguageLabel* label : page->gameObject()->GetComponentsInChildren<UILanguageLabel>(true))
            EXPECT_TRUE(known.count(label->key)) << label->key;
    }
    const auto& pictures = KorvoContent::PlotPictureAddresses();
    for (const auto& row : cfg::Tables::Instance().TblPlotConfig().DataList()) {
        SCOPED_TRACE(row->Id);
        EXPECT_NE(language.GetOrDefault(row->Description), nullptr);
        for (const std::string& address : {row->Icon, row->PNG}) {
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), address), pictures.end()) << address;
            EXPECT_TRUE(engine::AssetDatabase::IsRegistered(address)) << address;
        }
    }
    for (const std::string& address : KorvoContent::BagPageAssetAddresses())
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(address)) << address;
}

// The shipped bag cards: each names a registered icon, a bullet the emitter table holds (or
// none), language rows for its name and description, and the card rows of every level the
// pages show up to the last its rarity's costs reach (one past the cost rows). A fresh bag
// carries eight of them and owns another in the grid.
TEST_F(MainMenuContentTest, EveryBagCardResolvesAndHasTheRowsOfEachLevelItCanReach) {
    auto& t = cfg::Tables::Instance();
    for (const auto& board : t.TblBonusBoard().DataList()) {
        if (board->Id <= 10 || !board->IsShow) continue;
        SCOPED_TRACE(board->Key);
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(board->Icon)) << board->Icon;
        if (board->Bullet) {
            EXPECT_NE(board->Bullet_Ref(), nullptr) << *board->Bullet;
        }
        for (const std::string& key : {board->Name, board->Des})
            EXPECT_NE(t.TblLanguage().GetOrDefault(key), nullptr) << key;
        const auto costs = t.TblCardLevelUp().GetOrDefault(board->Rare);
        ASSERT_NE(costs, nullptr);
        const auto last = static_cast<int32_t>(std::min(costs->CardCostNum.size(), costs->GoldCostNum.size())) + 1;
        for (int32_t lv = 1; lv <= last; ++lv)
            EXPECT_NE(t.TblBonusBoardCardLv().Get(board->Key, lv), nullptr) << "level " << lv;
    }
    EXPECT_EQ(BonusCardsMgr::Instance().GetList(true).size(), 8U);
    const std::vector<int32_t> others = BonusCardsMgr::Instance().GetList(false);
    EXPECT_TRUE(std::any_of(others.begin(), others.end(), [](int32_t id) {
        return Save().GetRes(cfg::E_ResType::BoardCard, id).lv > 0;
    }));
}

}  // namespace
