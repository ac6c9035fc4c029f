/*
 * Checks where scrolling, automatic layout and native image sizing place rectangles on a simulated
 * screen. The scroll tests build one list through the fixture, feed touches to the input and step
 * a frame after each, so that the event system has handled a touch before the content position is
 * read. The layout tests let a frame or a forced rebuild arrange the children, then compare world
 * corners, which equal pixels because the parents sit at the canvas's lower left.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class ScrollAndLayoutTest : public uitest::UiTest {
protected:
    // A 400 x 400 viewport at the screen's lower left with a 400 x 1600 content
    // whose top edge sits on the viewport's top edge.
    ScrollRect* MakeList(ScrollRect::MovementType movement) {
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage("view", canvas->transform(), 0, 0, 400, 400);
        // The scroll component shares its object with the image, which gives the touches something
        // to hit.
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = MakeRect("content", view->transform(), 0, 0, 400, 1600);
        // MakeRect anchors at the lower left, so anchors and pivot are all moved to the upper
        // left. Anchored y is then 0 at the top of the list and grows to 1600 - 400 = 1200 at its
        // bottom.
        content->SetAnchorMin(Vector2(0, 1));
        content->SetAnchorMax(Vector2(0, 1));
        content->SetPivot(Vector2(0, 1));
        content->SetAnchoredPosition(Vector2::zero);
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = movement;
        // Without inertia the content stays where the finger left it, so the positions can be
        // compared exactly.
        scroll->inertia = false;
        return scroll;
    }
};

}  // namespace

TEST_F(ScrollAndLayoutTest, DraggingMovesTheContentAndTheNormalisedPositionFollows) {
    ScrollRect* scroll = MakeList(ScrollRect::MovementType::Clamped);
    Vector2 last;
    int changes = 0;
    scroll->onValueChanged += lang::Action<Vector2>::Lambda([&](Vector2 v) {
        last = v;
        ++changes;
    });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);  // showing the top

    Input::SimulateTouchDown(0, {200, 100});
    Step();
    Input::SimulateTouchMove(0, {200, 700});  // drag up by 600: content moves up by 600
    Step();

    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 600.f);
    // The position runs from 1 at the top to 0 at the bottom: 1 - 600 / 1200 = 0.5.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    Input::SimulateTouchMove(0, {200, 5000});  // clamped at the bottom of the content
    Step();
    Input::SimulateTouchUp(0);
    Step(3);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 1200.f);
    EXPECT_NEAR(last.y, 0.f, 1e-5f);
    EXPECT_GT(changes, 0);

    // The inverse mapping: (1 - 0.25) x 1200 = 900.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 900.f, 1e-3f);
}

TEST_F(ScrollAndLayoutTest, AnElasticEdgeStretchesWhileDraggedAndSpringsBackAfter) {
    ScrollRect* scroll = MakeList(ScrollRect::MovementType::Elastic);
    Input::SimulateTouchDown(0, {200, 300});
    Step();
    Input::SimulateTouchMove(0, {200, 100});  // pull down past the top by 200
    Step();
    const float stretched = scroll->content->anchoredPosition().y;
    EXPECT_LT(stretched, 0.f);
    EXPECT_GT(stretched, -200.f);  // rubber band: less than the pointer moved
    Input::SimulateTouchUp(0);
    // 60 frames of 0.02 s give the spring 1.2 s to settle; the check below still allows one unit
    // of rest.
    Step(60, 0.02f);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0.f, 1.f);
}

TEST_F(ScrollAndLayoutTest, AHorizontalGroupCentresWhatIsActive) {
    Canvas* canvas = MakeCanvas();
    RectTransform* row = MakeRect("row", canvas->transform(), 0, 0, 600, 100);
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->spacing = 20.f;
    RectTransform* a = MakeRect("a", row, 0, 0, 200, 80);
    RectTransform* b = MakeRect("b", row, 0, 0, 200, 80);
    Step();
    std::array<Vector3, 4> corners;
    a->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, 90.f);  // (600 - 420) / 2
    EXPECT_FLOAT_EQ(corners[0].y, 10.f);
    b->GetWorldCorners(corners);
    // One child width and one gap further right: 90 + 200 + 20.
    EXPECT_FLOAT_EQ(corners[0].x, 310.f);

    a->gameObject()->SetActive(false);
    Step();
    b->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, 200.f);  // alone in the middle
}

TEST_F(ScrollAndLayoutTest, AGridFillsRowsFromTheUpperLeft) {
    Canvas* canvas = MakeCanvas();
    RectTransform* grid = MakeRect("grid", canvas->transform(), 0, 0, 330, 1000);
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->SetSpacing(Vector2(10, 10));
    EXPECT_EQ(layout->ColumnCount(5), 3);  // 3 x 100 + 2 x 10 fits 330
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("c" + std::to_string(i), grid, 0, 0, 10, 10));
    LayoutGroup::ForceRebuildLayoutImmediate(grid);
    std::array<Vector3, 4> corners;
    cells[4]->GetWorldCorners(corners);  // second row, second column
    // Corner 1 is the upper left one. One cell and one gap from the left give 100 + 10 = 110, and
    // the same step down from the top gives 1000 - 110 = 890.
    EXPECT_FLOAT_EQ(corners[1].x, 110.f);
    EXPECT_FLOAT_EQ(corners[1].y, 890.f);
    // The grid imposes its cell size, replacing the 10 x 10 the child was made with.
    EXPECT_EQ(cells[4]->sizeDelta(), Vector2(100, 100));
}

TEST_F(ScrollAndLayoutTest, NativeSizeFollowsTheSpriteAndItsPixelsPerUnit) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("icon", canvas->transform(), 0, 0, 10, 10);
    image->SetNativeSize();  // no sprite: unchanged
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(10, 10));
    // At 200 pixels per unit the sprite is shown at 100 / 200 of its pixel size, so 64 x 32
    // becomes 32 x 16.
    image->SetSprite(std::make_shared<Sprite>("icon", Rect(0, 0, 64, 32), Vector2(0.5f, 0.5f), 200.f));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(32, 16));
}
