// The templates of the shop, choose, settlement and score pages and of the no-attack tip:
// each opens as a page of its own type, and every text key its labels show is a row of the
// language table.
#include <gtest/gtest.h>

#include <set>

#include "config/gen/Tables.h"
#include "content/LevelShopPagesContent.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "framework/runtime/ui/UIModule.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

using ShopPagesContentTest = shoppagestest::PagesTest;

TEST_F(ShopPagesContentTest, EveryPageOpensAsItsTypeAndItsTextsResolve) {
    const auto& language = cfg::Tables::Instance().TblLanguage();
    const std::vector<std::string>& listed = KorvoContent::LevelShopPageTextKeys();
    const std::set<std::string> keys(listed.begin(), listed.end());
    for (const std::string& key : listed)
        EXPECT_NE(language.GetOrDefault(key), nullptr) << key;
    for (const E_UIPageType type : KorvoContent::LevelShopPageTypes()) {
        UIModule::Instance()->OpenPage(type).Forget();
        Step(2);
        UIPageBase<>* page = nullptr;
        for (const auto& open : UIModule::Instance()->PagesOpened())
            if (open && open->PageType() == type) page = open.Get();
        ASSERT_NE(page, nullptr) << ToString(type);
        for (const UILanguageLabel* label : page->GetComponentsInChildren<UILanguageLabel>(true)) {
            EXPECT_TRUE(keys.count(label->key)) << ToString(type) << ": " << label->key;
            EXPECT_NE(language.GetOrDefault(label->key), nullptr) << ToString(type) << ": " << label->key;
        }
        UIModule::Instance()->ClosePage(type);
        Step();
    }
    EXPECT_FALSE(TheWorld()->IsPause());
}

}  // namespace
