// The main menu's skin button: on its bottom page, it shows the adverts watched towards the
// skin page, asks for an advert at each press of a new save, and the second watched advert
// opens the skin page (closed early, an advert counts nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/ui/UIModule.h"
#include "game/modes/Skins.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

class MainMenuSkinButtonTest : public shoppagestest::PagesTest {
protected:
    static SkinBtn* Button() {
        for (const auto& page : UIModule::Instance()->PagesOpened())
            if (page && page->PageType() == E_UIPageType::UI_MainBottomMenu)
                return page->GetComponentInChildren<SkinBtn>();
        return nullptr;
    }
};

TEST_F(MainMenuSkinButtonTest, TwoWatchedAdvertsFromTheMenuOpenTheSkinPage) {
    Step(2);
    SkinBtn* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->adCount->text(), "0/2");
    EXPECT_TRUE(button->ADtip->activeSelf());

    ScriptAdverts({false, true, true});
    Tap(button);
    EXPECT_EQ(Save().mainSkinADTimes, 0);
    Tap(button);
    EXPECT_EQ(button->adCount->text(), "1/2");
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_SkinPage));
    Tap(button);
    Step(2);
    EXPECT_EQ(Save().mainSkinADTimes, 2);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_SkinPage));
    EXPECT_FALSE(button->ADtip->activeSelf());
    EXPECT_EQ(adRequests, (std::vector<std::string>{"idle_double", "idle_double", "idle_double"}));
}

}  // namespace
