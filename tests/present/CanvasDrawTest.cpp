// Canvases drawn into a window: a window resized gives the engine's screen, its safe area
// and the canvas their new size, and what is anchored to a corner is drawn at the new
// corner; a scroll rect's content is drawn only inside its masked viewport, wherever it is
// scrolled; the immediate-mode GUI's panel is drawn where its layout placed its elements; a
// text is drawn at the side and row of its rectangle its alignment names.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/present/PresentTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

class CanvasDrawTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::ResetForTests();
    }
    void TearDown() override {
        presenter_.reset();
        window_.reset();
        EngineTest::TearDown();
        engine::Screen::ResetForTests();
    }
    // A hidden window of `width` x `height` pixels; the engine's screen is `screenHeight`
    // high (0: the window's pixels).
    void Open(int32_t width, int32_t height, int32_t screenHeight = 0) {
        present::WindowOptions options;
        options.width = width;
        options.height = height;
        options.software = true;
        options.vsync = false;
        options.hidden = true;
        options.screenHeight = screenHeight;
        std::string error;
        window_ = present::Window::Open(options, error);
        ASSERT_NE(window_, nullptr) << error;
        presenter_ = present::Presenter::Create(window_->renderer(), error);
        ASSERT_NE(presenter_, nullptr) << error;
        auto* go = engine::GameObject::Create("Canvas", true);
        canvas_ = go->AddComponent<engine::Canvas>();
    }
    // A rectangle on the canvas, anchored and pivoted at `corner` (0..1 each way), placed
    // there, `w` x `h` screen pixels.
    engine::RectTransform* Rect(engine::Vector2 corner, float w, float h) {
        auto* rt = static_cast<engine::RectTransform*>(engine::GameObject::Create("Rect", true)->transform());
        rt->SetParent(canvas_->transform(), false);
        rt->SetAnchorMin(corner);
        rt->SetAnchorMax(corner);
        rt->SetPivot(corner);
        rt->SetSizeDelta(engine::Vector2(w, h));
        rt->SetAnchoredPosition(engine::Vector2::zero);
        return rt;
    }
    presenttest::Frame Draw() {
        presenter_->DrawFrame();
        presenttest::Frame f;
        f.width = window_->width();
        f.height = window_->height();
        EXPECT_TRUE(window_->ReadPixels(f.pixels));
        return f;
    }
    // The pixels a graphic draws: the frame with it against the frame with it transparent.
    presenttest::Frame With, Without;
    presenttest::Difference Shown(engine::Graphic* g) {
        With = Draw();
        const engine::Color c = g->color();
        g->SetColor(engine::Color(c.r, c.g, c.b, 0.F));
        Without = Draw();
        g->SetColor(c);
        return presenttest::Diff(With, Without);
    }

    std::unique_ptr<present::Window> window_;
    std::unique_ptr<present::Presenter> presenter_;
    engine::Canvas* canvas_ = nullptr;
};

TEST_F(CanvasDrawTest, AResizedWindowGivesTheEngineItsNewScreenAndTheCanvasFollowsToTheNewCorner) {
    // The game's layout: the screen 1920 high, the window showing it at half size.
    Open(540, 960, 1920);
    ASSERT_EQ(engine::Screen::width(), 1080);
    auto* corner = Rect(engine::Vector2(1.F, 1.F), 200.F, 200.F);  // the upper right corner
    auto* image = corner->gameObject()->AddComponent<engine::Image>();
    Step();
    presenttest::Difference d = Shown(image);
    EXPECT_EQ(d.box.x, 540 - 100);
    EXPECT_EQ(d.box.y, 0);
    EXPECT_EQ(d.box.w, 100);

    // The window made wider, as a hand drags its edge: the window system's events carry it.
    SDL_SetWindowSize(window_->window(), 720, 960);
    for (int i = 0; i < 300 && window_->width() != 720; ++i) {
        ASSERT_TRUE(window_->PumpEvents());
        SDL_Delay(10);
    }
    ASSERT_EQ(window_->width(), 720) << "no resize event came";
    EXPECT_EQ(engine::Screen::width(), 1440);
    EXPECT_EQ(engine::Screen::height(), 1920);
    const engine::Rect safe = engine::Screen::safeArea();
    EXPECT_EQ(safe, engine::Rect(0.F, 0.F, 1440.F, 1920.F));

    Step();
    const engine::Rect covered = static_cast<engine::RectTransform*>(canvas_->transform())->rect();
    EXPECT_EQ(covered.width(), 1440.F);
    EXPECT_EQ(covered.height(), 1920.F);
    d = Shown(image);
    EXPECT_EQ(d.box.x, 720 - 100) << "the corner's picture is not at the new corner";
    EXPECT_EQ(d.box.y, 0);
    EXPECT_EQ(d.box.w, 100);

    // The pointer in the new window: a window pixel is the screen point the engine sees.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window_->window());
    motion.motion.x = 710;
    motion.motion.y = 10;
    SDL_PushEvent(&motion);
    ASSERT_TRUE(window_->PumpEvents());
    Step();  // the engine takes its queued input at the frame's start
    const engine::Vector2 at = engine::Input::mousePosition();
    EXPECT_FLOAT_EQ(at.x, 710.5F * 2.F);
    EXPECT_FLOAT_EQ(at.y, 1920.F - 10.5F * 2.F);
}

TEST_F(CanvasDrawTest, AScrollRectsContentIsDrawnOnlyInsideItsMaskedViewportWhereverItIsScrolled) {
    Open(540, 960);
    // The viewport: 300 x 200 with its lower left at (100, 300); its mask graphic not shown.
    auto* viewport = Rect(engine::Vector2::zero, 300.F, 200.F);
    viewport->SetAnchoredPosition(engine::Vector2(100.F, 300.F));
    viewport->gameObject()->AddComponent<engine::Image>();
    viewport->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // The content: 300 x 800 from the viewport's top, a marker at its top and one at its bottom.
    auto child = [](engine::Transform* parent, engine::Vector2 corner, float w, float h) {
        auto* rt = static_cast<engine::RectTransform*>(engine::GameObject::Create("Part", true)->transform());
        rt->SetParent(parent, false);
        rt->SetAnchorMin(corner);
        rt->SetAnchorMax(corner);
        rt->SetPivot(corner);
        rt->SetSizeDelta(engine::Vector2(w, h));
        rt->SetAnchoredPosition(engine::Vector2::zero);
        return rt;
    };
    auto* content = child(viewport, engine::Vector2(0.F, 1.F), 300.F, 800.F);
    auto* page = content->gameObject()->AddComponent<engine::Image>();
    page->SetColor(engine::Color(0.2F, 0.4F, 0.9F, 1.F));
    auto* top = child(content, engine::Vector2(0.5F, 1.F), 200.F, 100.F)->gameObject()->AddComponent<engine::Image>();
    auto* bottom = child(content, engine::Vector2(0.5F, 0.F), 200.F, 100.F)->gameObject()->AddComponent<engine::Image>();
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->viewport = engine::Ref(viewport);
    scroll->content = engine::Ref(content);
    scroll->horizontal = false;
    Step();
    const SDL_Rect shown{100, 960 - 500, 300, 200};  // the viewport in the window (y down)
    auto inside = [&shown](const presenttest::Difference& d) {
        return d.box.x >= shown.x && d.box.y >= shown.y && d.box.x + d.box.w <= shown.x + shown.w &&
               d.box.y + d.box.h <= shown.y + shown.h;
    };

    presenttest::Difference d = Shown(page);
    ASSERT_GT(d.count, 1000) << "the content is not drawn";
    EXPECT_TRUE(inside(d)) << "the content spills out of its viewport: " << d.box.x << ", " << d.box.y << " "
                           << d.box.w << "x" << d.box.h;
    EXPECT_EQ(d.box.h, shown.h);  // 800 high, cut to the viewport's 200
    EXPECT_GT(Shown(top).count, 1000) << "the content's top is not shown at the start";
    EXPECT_EQ(Shown(bottom).count, 0) << "the content's bottom, beyond the mask, is drawn";

    scroll->SetVerticalNormalizedPosition(0.F);  // scrolled to the content's bottom
    Step();
    d = Shown(bottom);
    EXPECT_GT(d.count, 1000) << "the scrolled-to bottom is not shown";
    EXPECT_TRUE(inside(d));
    EXPECT_EQ(Shown(top).count, 0) << "the content's top, scrolled out, is drawn";
    EXPECT_TRUE(inside(Shown(page)));
}

TEST_F(CanvasDrawTest, ATextIsDrawnAtTheSideAndRowOfItsRectangleItsAlignmentNames) {
    // A label on the canvas, 400 x 200 with its lower left at (60, 300): in the window (y
    // down) it spans 60..460 across and 460..660 down.
    Open(540, 960);
    auto* rt = Rect(engine::Vector2::zero, 400.F, 200.F);
    rt->SetAnchoredPosition(engine::Vector2(60.F, 300.F));
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->SetText("Korvo");
    text->SetFontSize(32.F);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);  // a text is centred unless told
    const int32_t left = 60, right = 460, top = 460, bottom = 660;
    const int32_t edge = 6;       // a glyph's side bearing
    const int32_t rowSlack = 20;  // the line's room above the capitals and below the baseline
    using engine::TextAnchor;
    struct Case {
        TextAnchor alignment;
        int32_t column;  // 0 left, 1 centre, 2 right
        int32_t row;     // 0 upper, 1 middle, 2 lower
    };
    const Case cases[] = {{TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleRight, 2, 1},
                          {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::LowerCenter, 1, 2},
                          {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::LowerRight, 2, 2},
                          {TextAnchor::MiddleCenter, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text->SetAlignment(c.alignment);
        Step();
        const presenttest::Difference d = Shown(text);
        ASSERT_GT(d.count, 50) << "the text is not drawn";
        const int32_t x0 = d.box.x, x1 = d.box.x + d.box.w, y0 = d.box.y, y1 = d.box.y + d.box.h;
        EXPECT_TRUE(x0 >= left && x1 <= right && y0 >= top && y1 <= bottom)
            << "drawn at " << x0 << ".." << x1 << " x " << y0 << ".." << y1;
        const int32_t across[] = {x0 - left, std::abs((x0 + x1) - (left + right)), right - x1};
        const int32_t down[] = {y0 - top, std::abs((y0 + y1) - (top + bottom)), bottom - y1};
        EXPECT_LE(across[c.column], c.column == 1 ? 2 * edge : edge) << "not at the named side";
        EXPECT_LE(down[c.row], rowSlack) << "not at the named row";
        // And far from the sides and rows it does not name.
        if (c.column != 0) {
            EXPECT_GT(x0 - left, 100);
        }
        if (c.column != 2) {
            EXPECT_GT(right - x1, 100);
        }
        if (c.row != 0) {
            EXPECT_GT(y0 - top, 50);
        }
        if (c.row != 2) {
            EXPECT_GT(bottom - y1, 50);
        }
    }
}

// A debug panel as the debug tool lays one out: a frame-rate line and a close button.
class Panel : public engine::GUIDrawer {
public:
    void OnGUI() override {
        engine::GUILayout::BeginArea(engine::Rect(20.F, 40.F, 300.F, 200.F));
        engine::GUILayout::BeginHorizontal();
        engine::GUILayout::Label("FPS:60", {engine::GUILayout::Width(200.F)});
        engine::GUILayout::Button("x", {engine::GUILayout::Width(40.F), engine::GUILayout::Height(40.F)});
        engine::GUILayout::EndHorizontal();
        engine::GUILayout::EndArea();
    }
};

TEST_F(CanvasDrawTest, TheImmediateModeGuisElementsAreDrawnWhereItsLayoutPlacedThemAndNotAfterItsDrawerLeft) {
    Open(540, 960);
    const presenttest::Frame empty = Draw();
    Panel panel;
    engine::GUI::AddDrawer(&panel);
    Step();
    const engine::GUICommand* label = nullptr;
    const engine::GUICommand* button = nullptr;
    for (const engine::GUICommand& c : engine::GUI::Commands()) {
        if (c.kind == "Label") label = &c;
        if (c.kind == "Button") button = &c;
    }
    ASSERT_TRUE(label != nullptr && button != nullptr);
    const presenttest::Frame drawn = Draw();
    // The pixels inside a rectangle (GUI coordinates: window pixels here) that changed.
    auto changed = [&](const engine::Rect& r) {
        int32_t n = 0;
        for (auto y = static_cast<int32_t>(r.yMin()); y < static_cast<int32_t>(r.yMax()); ++y)
            for (auto x = static_cast<int32_t>(r.xMin()); x < static_cast<int32_t>(r.xMax()); ++x)
                if (drawn.At(x, y) != empty.At(x, y)) ++n;
        return n;
    };
    const engine::Rect labelRect = label->rect, buttonRect = button->rect;
    EXPECT_GT(changed(labelRect), 30) << "the frame-rate line is not drawn";
    // The button is filled: nearly all of its rectangle changed.
    EXPECT_GT(changed(buttonRect), static_cast<int32_t>(0.9F * buttonRect.width() * buttonRect.height()));
    const presenttest::Difference d = presenttest::Diff(drawn, empty);
    const engine::Rect both = engine::Rect::MinMaxRect(std::min(labelRect.xMin(), buttonRect.xMin()),
                                                       std::min(labelRect.yMin(), buttonRect.yMin()),
                                                       std::max(labelRect.xMax(), buttonRect.xMax()),
                                                       std::max(labelRect.yMax(), buttonRect.yMax()));
    EXPECT_TRUE(d.box.x >= both.xMin() - 1 && d.box.y >= both.yMin() - 1 && d.box.x + d.box.w <= both.xMax() + 1 &&
                d.box.y + d.box.h <= both.yMax() + 1)
        << "the panel is drawn outside its elements: " << d.box.x << ", " << d.box.y << " " << d.box.w << "x"
        << d.box.h;

    // Closed: the record of its last pass is not drawn again.
    engine::GUI::RemoveDrawer(&panel);
    Step();
    EXPECT_EQ(presenttest::Diff(Draw(), empty).count, 0);
}

}  // namespace
