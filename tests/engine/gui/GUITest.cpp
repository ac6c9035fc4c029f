#include <gtest/gtest.h>

#include "engine/LogConsole.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "tests/support/EngineTest.h"

using namespace engine;

TEST(GUI, RecordsCallsAndRefusesMismatchedEnds) {
    GUI::ResetState();
    LogCapture log;
    GUI::BeginGroup(Rect(1, 2, 3, 4));
    GUILayout::EndHorizontal();  // not the open kind: logged, ignored
    EXPECT_EQ(GUI::OpenScopes(), 1);
    GUI::EndGroup();
    GUI::EndGroup();  // nothing open
    EXPECT_EQ(log.Count(LogType::Error), 2);
    ASSERT_EQ(GUI::Commands().size(), 2u);
    EXPECT_EQ(GUI::Commands()[0].kind, "BeginGroup");
    EXPECT_EQ(GUI::Commands()[0].rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(GUI::Commands()[1].kind, "EndGroup");
    GUI::SetColor(Color::red);
    GUI::ResetState();
    EXPECT_TRUE(GUI::Commands().empty());
    EXPECT_EQ(GUI::color(), Color::white);
}

namespace {

// Draws a label and two buttons laid out in a row under an area, and counts clicks.
class Panel : public GUIDrawer {
public:
    int first = 0, second = 0, passes = 0;
    void OnGUI() override {
        ++passes;
        GUILayout::BeginArea(Rect(100, 200, 500, 400));
        GUILayout::Label("Title");
        GUILayout::Space(30);
        GUILayout::BeginHorizontal();
        if (GUILayout::Button("One", {GUILayout::Height(50)})) ++first;
        if (GUILayout::Button("Two", {GUILayout::Width(80), GUILayout::Height(50)})) ++second;
        GUILayout::EndHorizontal();
        GUILayout::Label("After");
        GUILayout::EndArea();
    }
};

class GUIPass : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GUI::ResetState();
    }
    void TearDown() override {
        GUI::RemoveDrawer(&panel);
        GUI::ResetState();
        EngineTest::TearDown();
    }
    // A press at a point of GUI coordinates (from the top-left).
    static void PressAt(float x, float y) {
        Input::SimulateMouseMove({x, static_cast<float>(Screen::height()) - y});
        Input::SimulateMouseButton(0, true);
        Step();
        Input::SimulateMouseButton(0, false);
        Step();
    }
    static const GUICommand* Find(const std::string& kind, const std::string& text) {
        for (const GUICommand& c : GUI::Commands())
            if (c.kind == kind && c.text == text) return &c;
        return nullptr;
    }
    Panel panel;
};

TEST_F(GUIPass, ElementsAreLaidOutAndRecordedEachFrame) {
    GUI::AddDrawer(&panel);
    GUI::AddDrawer(&panel);  // once
    Step();
    EXPECT_EQ(panel.passes, 1);
    const GUICommand* title = Find("Label", "Title");
    const GUICommand* one = Find("Button", "One");
    const GUICommand* two = Find("Button", "Two");
    const GUICommand* after = Find("Label", "After");
    ASSERT_TRUE(title && one && two && after);
    EXPECT_EQ(title->rect, Rect(100, 200, 500, 20));  // a vertical scope's width
    EXPECT_EQ(one->rect, Rect(100, 250, 40, 50));      // after the space; as wide as its text
    EXPECT_EQ(two->rect, Rect(140, 250, 80, 50));
    EXPECT_EQ(after->rect, Rect(100, 300, 500, 20));  // below the row's tallest element
    EXPECT_EQ(GUI::OpenScopes(), 0);
    GUILayout::Label("Outside");  // after the area: on the screen again, from its top
    EXPECT_EQ(GUI::Commands().back().rect, Rect(0, 0, static_cast<float>(Screen::width()), 20));
    Step();
    EXPECT_EQ(GUI::Commands().size(), 9u);  // the record is this frame's pass only
}

TEST_F(GUIPass, APressClicksTheButtonUnderItOnceAndTheMatrixMovesButtons) {
    GUI::AddDrawer(&panel);
    PressAt(160, 270);  // "Two"
    EXPECT_EQ(panel.second, 1);
    EXPECT_EQ(panel.first, 0);
    PressAt(90, 270);  // left of the area
    EXPECT_EQ(panel.first + panel.second, 1);
    GUI::SetMatrix(Matrix4x4::Scale(Vector3(2, 2, 1)));
    PressAt(120, 270);  // "One" lies at 200..280 on screen now
    EXPECT_EQ(panel.first, 0);
    PressAt(220, 540);
    EXPECT_EQ(panel.first, 1);
    GUI::RemoveDrawer(&panel);
    PressAt(220, 540);
    EXPECT_EQ(panel.first, 1);
}

}  // namespace
