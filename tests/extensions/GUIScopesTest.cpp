/*
 * Checks that the GUI scopes undo what they began, and that pooled GUIContent comes back blank. A
 * scope changes static GUI state or issues a Begin call when made, and restores the state or
 * issues the End call on Dispose or at the end of its block. The recorded command list shows the
 * order of the paired calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LogConsole.h"
#include "extensions/CommonPool.h"
#include "extensions/GUIScopes.h"

using namespace EngineExtensions;
using engine::Color;
using engine::GUI;

namespace {
// Puts a space after every kind, the last included, so expected strings must end in a space too.
std::string Kinds() {
    std::string s;
    for (const auto& c : GUI::Commands())
        s += c.kind + " ";
    return s;
}
class GUIScopes : public ::testing::Test {
protected:
    // GUI state is static, so colours, matrix and recorded commands would otherwise carry over
    // between tests.
    void SetUp() override { GUI::ResetState(); }
    void TearDown() override { GUI::ResetState(); }
};
}  // namespace

TEST_F(GUIScopes, StateScopesRestoreOnce) {
    const auto scaled = engine::Matrix4x4::Scale(engine::Vector3(2, 2, 1));
    {
        // The scopes need named variables: a temporary would be destroyed, and its change undone,
        // at the end of the statement.
        auto m = GUIMatrixScope::New(scaled);
        EXPECT_EQ(GUI::matrix(), scaled);
        auto c = GUIColorScope::New(Color::red);
        {
            auto inner = GUIColorScope::New(Color::blue);
            EXPECT_EQ(GUI::color(), Color::blue);
        }
        EXPECT_EQ(GUI::color(), Color::red);
        auto content = GUIContentColorScope::New(Color::green);
        auto background = GUIBackgroundColorScope::New(Color::black);
        // Opened while the colour was white, this scope puts white back even though the content
        // and background scopes made later are still open.
        c.Dispose();
        EXPECT_EQ(GUI::color(), Color::white);
        GUI::SetColor(Color::cyan);
        c.Dispose();  // the second dispose changes nothing
        EXPECT_EQ(GUI::color(), Color::cyan);
        EXPECT_EQ(GUI::contentColor(), Color::green);
    }
    EXPECT_EQ(GUI::matrix(), engine::Matrix4x4::identity);
    EXPECT_EQ(GUI::contentColor(), Color::white);
    EXPECT_EQ(GUI::backgroundColor(), Color::white);
}

TEST_F(GUIScopes, LayoutScopesPairTheirCalls) {
    engine::Vector2 scroll(0, 5);
    {
        auto area = GUILayoutAreaScope::New(engine::Rect(0, 0, 100, 50));
        auto view = GUILayoutScrollViewScope::New(scroll, false, true, {engine::GUILayout::Height(40)});
        {
            // Locals are destroyed in reverse order, so the column ends before the row, as nested
            // layout calls require.
            auto row = GUILayoutHorizontalScope::New();
            auto column = GUILayoutVerticalScope::New(engine::GUIStyle("box"));
        }
        auto group = GUIGroupScope::New(engine::Rect(1, 1, 2, 2));
        // The row and column are closed by now; the area, the scroll view and the group remain.
        EXPECT_EQ(GUI::OpenScopes(), 3);
    }
    EXPECT_EQ(scroll, engine::Vector2(0, 5));
    EXPECT_EQ(Kinds(),
              "BeginArea BeginScrollView BeginHorizontal BeginVertical EndVertical EndHorizontal BeginGroup "
              "EndGroup "
              "EndScrollView EndArea ");
    EXPECT_EQ(GUI::OpenScopes(), 0);
    engine::LogCapture log;
    engine::GUILayout::EndArea();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "EndArea without a matching BeginArea"));
}

TEST(GUIContentPool, ComesBackEmpty) {
    auto content = GUIContentPool::global().Spawn();
    engine::Texture2D texture(1, 1);
    content->image = &texture;
    content->text = "t";
    content->tooltip = "tip";
    // The address is noted before ownership moves to the pool, so the later comparison can show
    // that the same object was reused.
    auto* rawContent = content.get();
    GUIContentPool::global().Despawn(std::move(content));
    auto again = GUIContentPool::global().Spawn();
    EXPECT_TRUE(again->text.empty());
    EXPECT_TRUE(again->tooltip.empty());
    EXPECT_EQ(again.get(), rawContent);
    EXPECT_EQ(again->image.Get(), nullptr);
}
