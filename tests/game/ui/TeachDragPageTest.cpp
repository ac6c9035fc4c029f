// The drag tutorial's page in level 1's shop phase, driven by synthetic touches: its marks
// over the two cells, a drop elsewhere refused with the tutorial's tip while the page stays,
// the drop on the end mark landing and closing the page, and a start object that is never
// found closing the page with the map's teaching off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITips.h"
#include "game/teach/UITeachDragPage.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

using engine::Vector2Int;

class TeachDragPageTest : public shoppagestest::PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (HasFatalFailure()) return;
        StartLevel(1);
        ASSERT_TRUE(StepUntil(E_Phase::Main));
        map = BonusMap::Instance();
        ASSERT_NE(map, nullptr);
        // Three free cells: the tutorial's start (with a board on it), its end and another.
        for (Vector2Int* cell : {&from, &to, &elsewhere}) {
            *cell = FreeCell();
            ASSERT_GE(cell->x, 0);
            ASSERT_TRUE(map->PlaceBoard(Param(), *cell));
        }
        map->RemoveBoard(to);
        map->RemoveBoard(elsewhere);
    }
    static BonusBoardParam Param() {
        return BonusBoardParam(cfg::Tables::Instance().TblBonusBoard().GetByKey("BB_Charge"), 1, {}, true);
    }
    UITeachDragPage* Open(const std::string& startPath) {
        UITeachDragPage::InitParam param{startPath, from, to};
        UIModule::Instance()->OpenPage(E_UIPageType::UI_TeachDrag, param).Forget();
        Step(2);
        return Page<UITeachDragPage>();
    }
    static bool TipShown(const std::string& key) {
        if (engine::GameObject* parent = engine::GameObject::Find("MenuCanvas(Clone)/Tips"))
            for (const UITips* tip : parent->GetComponentsInChildren<UITips>())
                if (tip->content && tip->content->text() == LanguageUtil::GetText(key)) return true;
        return false;
    }
    static bool Near(engine::Vector2 a, engine::Vector2 b) { return (a - b).magnitude() < 1.0F; }

    BonusMap* map = nullptr;
    Vector2Int from, to, elsewhere;
};

TEST_F(TeachDragPageTest, OnlyADropOnTheEndMarkLandsAndItClosesThePage) {
    UITeachDragPage* page = Open("");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(map->isTeaching);
    EXPECT_TRUE(Near(ScreenCenter(page->end.Get()), CellOnScreen(to)));
    EXPECT_TRUE(Near(ScreenCenter(page->start.Get()), CellOnScreen(from)));
    EXPECT_FLOAT_EQ(page->end->sizeDelta().x, UITeachDragPage::kMarkSize);

    Drag(CellOnScreen(from), CellOnScreen(elsewhere));
    EXPECT_TRUE(TipShown(UITeachDragPage::kFailTipKey));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_TeachDrag));
    EXPECT_TRUE(map->isTeaching);
    EXPECT_NE(map->GetBoard(from), nullptr);  // back home
    EXPECT_EQ(map->GetBoard(elsewhere), nullptr);

    Drag(CellOnScreen(from), ScreenCenter(page->end.Get()));
    Step(2);
    EXPECT_NE(map->GetBoard(to), nullptr);
    EXPECT_EQ(map->GetBoard(from), nullptr);
    EXPECT_FALSE(map->isTeaching);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_TeachDrag));
}

// The start object is searched 5 times, 0.3 s apart; then the page closes and the map's
// drops are free again.
TEST_F(TeachDragPageTest, AStartPathThatFindsNothingClosesThePageAndEndsTheTeaching) {
    ASSERT_NE(Open("MenuCanvas(Clone)/No/Such/Object"), nullptr);
    EXPECT_TRUE(map->isTeaching);
    Step(50);  // 1 s
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_TeachDrag));
    Step(50);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_TeachDrag));
    EXPECT_FALSE(map->isTeaching);

    Drag(CellOnScreen(from), CellOnScreen(elsewhere));
    EXPECT_NE(map->GetBoard(elsewhere), nullptr);
    EXPECT_FALSE(TipShown(UITeachDragPage::kFailTipKey));
}

}  // namespace
