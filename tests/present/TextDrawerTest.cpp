// Texts drawn by the glyph drawer: where an alignment puts a label in its box, and where the
// wrapped lines of a left- or right-aligned text start and end.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "present/Batch.h"
#include "present/TextDrawer.h"
#include "tests/present/PresentTestSupport.h"

namespace {

using engine::TextAnchor;

// Draws a text in a hidden, software-rendered window and measures it by comparing two frames, one
// cleared and one with the text, so no reference pictures are needed. Drawn() makes the pair and
// returns the box of all changed pixels; Lines() cuts the same stored pair into bands of rows, so
// it describes the latest Drawn() call and has to come after one. The drawer and the batch both
// work on the renderer that the window provides.
class TextDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        present::WindowOptions options;
        options.width = 540;
        options.height = 960;
        options.software = true;
        options.vsync = false;
        options.hidden = true;
        std::string error;
        window_ = present::Window::Open(options, error);
        ASSERT_NE(window_, nullptr) << error;
        drawer_ = present::TextDrawer::Open(window_->renderer(), present::FindFontFile(), error);
        ASSERT_NE(drawer_, nullptr) << error;
        batch_ = std::make_unique<present::Batch>(window_->renderer());
    }
    void TearDown() override {
        // The batch and the drawer were made with the window's renderer, so the window goes last.
        // This also runs after a failed ASSERT in SetUp, where resetting a pointer that is still
        // null does nothing.
        batch_.reset();
        drawer_.reset();
        window_.reset();
    }
    // The frame with nothing on it, then with the text; the difference is what the text drew.
    presenttest::Difference Drawn(const std::string& text, const SDL_FRect& box, TextAnchor alignment) {
        without_ = Frame(nullptr, box, alignment);
        with_ = Frame(&text, box, alignment);
        return presenttest::Diff(with_, without_);
    }
    // Each band of rows the last text drew, with its leftmost and rightmost pixel.
    struct Line {
        int32_t top, left, right;
    };
    // A band is a run of rows that each hold a changed pixel, and one unchanged row ends it:
    // changes in rows 210 to 240 and 250 to 280 give two bands with tops 210 and 250. Lines of
    // text that touched would merge into one band. The right column is inclusive, unlike x + w of
    // a difference box.
    std::vector<Line> Lines() const {
        std::vector<Line> lines;
        bool open = false;
        for (int32_t y = 0; y < with_.height; ++y) {
            int32_t left = with_.width, right = -1;
            for (int32_t x = 0; x < with_.width; ++x)
                if (with_.At(x, y) != without_.At(x, y)) left = std::min(left, x), right = std::max(right, x);
            if (right < 0) {
                open = false;
                continue;
            }
            if (!open) lines.push_back(Line{y, left, right});
            // The band exists by now, pushed just above or in an earlier row; a further row can
            // only widen it.
            lines.back().left = std::min(lines.back().left, left);
            lines.back().right = std::max(lines.back().right, right);
            open = true;
        }
        return lines;
    }

    // The pixel tolerances in the tests are fixed numbers, not fractions of this size, so a change
    // here means checking them too.
    static constexpr int32_t kSize = 40;

private:
    presenttest::Frame Frame(const std::string* text, const SDL_FRect& box, TextAnchor alignment) {
        SDL_SetRenderDrawColor(window_->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window_->renderer());
        // A null text leaves the black frame as cleared, which is the baseline for the comparison.
        if (text != nullptr) drawer_->Draw(*batch_, *text, box, kSize, SDL_Color{255, 255, 255, 255}, true, alignment);
        batch_->Flush();
        presenttest::Frame f;
        f.width = window_->width();
        f.height = window_->height();
        // EXPECT rather than ASSERT, which returns without a value and so cannot stand in a
        // function returning a frame.
        EXPECT_TRUE(window_->ReadPixels(f.pixels));
        return f;
    }

    std::unique_ptr<present::Window> window_;
    std::unique_ptr<present::TextDrawer> drawer_;
    std::unique_ptr<present::Batch> batch_;
    presenttest::Frame with_, without_;
};

TEST_F(TextDrawerTest, ALabelSitsAtTheSideAndRowOfItsBoxTheAlignmentNames) {
    const SDL_FRect box{40.F, 360.F, 400.F, 200.F};
    // The edges follow from the box, 40 + 400 = 440 and 360 + 200 = 560, and must change with it.
    const int32_t left = 40, right = 440, top = 360, bottom = 560;
    const int32_t edge = 6;       // a glyph's side bearing
    const int32_t rowSlack = 20;  // the line's room above the capitals and below the baseline
    struct Case {
        TextAnchor alignment;
        int32_t column;  // 0 left, 1 centre, 2 right
        int32_t row;     // 0 upper, 1 middle, 2 lower
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::MiddleLeft, 0, 1},   {TextAnchor::LowerLeft, 0, 2},
        {TextAnchor::UpperRight, 2, 0},  {TextAnchor::MiddleRight, 2, 1},  {TextAnchor::LowerRight, 2, 2},
        {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerCenter, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const presenttest::Difference d = Drawn("Korvo", box, c.alignment);
        // Without a changed pixel the difference box stays all zero and the comparisons below
        // would say nothing about the alignment, so the test stops here.
        ASSERT_GT(d.count, 50) << "the label is not drawn";
        // x1 and y1 lie one past the last changed pixel: a label reaching column 439 has x1 = 440
        // and still fits.
        const int32_t x0 = d.box.x, x1 = d.box.x + d.box.w, y0 = d.box.y, y1 = d.box.y + d.box.h;
        EXPECT_TRUE(x0 >= left && x1 <= right && y0 >= top && y1 <= bottom)
            << "drawn at " << x0 << ".." << x1 << " x " << y0 << ".." << y1;
        if (c.column == 0) {
            EXPECT_LE(x0 - left, edge);
        }
        if (c.column == 2) {
            EXPECT_LE(right - x1, edge);
        }
        if (c.column == 1) {
            // Sums of the edges are twice the centre, hence the doubled slack: a label from 180 to
            // 302 sums to 482 against 480, so its centre is 1 pixel off, where 6 are allowed.
            EXPECT_LE(std::abs((x0 + x1) - (left + right)), 2 * edge);
        }
        if (c.row == 0) {
            EXPECT_LE(y0 - top, rowSlack);
        }
        if (c.row == 2) {
            EXPECT_LE(bottom - y1, rowSlack);
        }
        if (c.row == 1) {
            // Here the slack is not doubled, so the label's middle may be at most 10 pixels from
            // row 460.
            EXPECT_LE(std::abs((y0 + y1) - (top + bottom)), rowSlack);
        }
    }
}

TEST_F(TextDrawerTest, WrappedLinesOfALeftOrRightAlignedTextEachStartOrEndAtTheBoxsEdge) {
    const SDL_FRect box{100.F, 200.F, 220.F, 400.F};
    const int32_t left = 100, right = 320;
    // The lines break after a space: that space must not push a right-aligned line in.
    for (TextAnchor a : {TextAnchor::UpperLeft, TextAnchor::UpperRight}) {
        SCOPED_TRACE(static_cast<int>(a));
        ASSERT_GT(Drawn("one two three four five six", box, a).count, 50);
        const std::vector<Line> lines = Lines();
        ASSERT_GE(lines.size(), 3U) << "the text is not wrapped into its box's width";
        for (const Line& l : lines) {
            EXPECT_GE(l.left, left);
            EXPECT_LE(l.right, right);
            // The last pixel inside the box is column 319, so a right-aligned line that fills its
            // box has a gap of 1, while a left-aligned one has 0.
            const int32_t gap = a == TextAnchor::UpperLeft ? l.left - left : right - l.right;
            EXPECT_LE(gap, 6) << "the line at row " << l.top << " is not at the box's edge";
        }
    }
}

}  // namespace
