#include <gtest/gtest.h>

#include "engine/LogConsole.h"
#include "engine/gui/GUI.h"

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
