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

}  // namespace
