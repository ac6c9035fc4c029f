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
    ExpectTemplateKeysResolve(KorvoContent::LevelShopPageTextKeys(), KorvoContent::LevelShopPageTypes());
    EXPECT_FALSE(TheWorld()->IsPause());
}

}  // namespace
