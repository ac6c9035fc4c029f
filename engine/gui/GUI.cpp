#include "engine/gui/GUI.h"

#include <string_view>

#include "engine/LogConsole.h"

namespace engine {

namespace {
struct GUIState {
    Matrix4x4 matrix = Matrix4x4::identity;
    Color color{1, 1, 1, 1};
    Color contentColor{1, 1, 1, 1};
    Color backgroundColor{1, 1, 1, 1};
    std::vector<GUICommand> commands;
    std::vector<std::string> open;  // kinds of the Begin calls not yet ended
};
GUIState& State() {
    static GUIState state;
    return state;
}
std::string ImageNote(const GUIContent& content) {
    return content.image ? "image" : "";
}
}  // namespace

const GUIStyle& GUIStyle::none() {
    static const GUIStyle style("none");
    return style;
}

const GUIContent& GUIContent::none() {
    static const GUIContent content;
    return content;
}

Matrix4x4 GUI::matrix() {
    return State().matrix;
}
void GUI::SetMatrix(const Matrix4x4& value) {
    State().matrix = value;
}
Color GUI::color() {
    return State().color;
}
void GUI::SetColor(const Color& value) {
    State().color = value;
}
Color GUI::contentColor() {
    return State().contentColor;
}
void GUI::SetContentColor(const Color& value) {
    State().contentColor = value;
}
Color GUI::backgroundColor() {
    return State().backgroundColor;
}
void GUI::SetBackgroundColor(const Color& value) {
    State().backgroundColor = value;
}

void GUI::Begin(const char* kind, const Rect& rect, std::string text, std::vector<GUILayoutOption> options) {
    GUIState& s = State();
    s.commands.push_back(GUICommand{kind, rect, std::move(text), std::move(options)});
    s.open.emplace_back(kind);
}

void GUI::End(const char* beginKind, const char* endKind) {
    GUIState& s = State();
    if (s.open.empty() || s.open.back() != beginKind) {
        Debug::LogError(std::string("GUI: ") + endKind + " without a matching " + beginKind);
        return;
    }
    s.open.pop_back();
    s.commands.push_back(GUICommand{endKind, Rect(), {}, {}});
}

void GUI::BeginGroup(const Rect& position) {
    Begin("BeginGroup", position, {}, {});
}
void GUI::BeginGroup(const Rect& position, const GUIContent& content) {
    Begin("BeginGroup", position, ImageNote(content), {});
}
void GUI::EndGroup() {
    End("BeginGroup", "EndGroup");
}

const std::vector<GUICommand>& GUI::Commands() {
    return State().commands;
}
int32_t GUI::OpenScopes() {
    return static_cast<int32_t>(State().open.size());
}
void GUI::ResetState() {
    State() = GUIState();
}

void GUILayout::BeginArea(const Rect& screenRect) {
    GUI::Begin("BeginArea", screenRect, {}, {});
}
void GUILayout::BeginArea(const Rect& screenRect, const GUIContent& content) {
    GUI::Begin("BeginArea", screenRect, ImageNote(content), {});
}
void GUILayout::EndArea() {
    GUI::End("BeginArea", "EndArea");
}
void GUILayout::BeginHorizontal(std::vector<GUILayoutOption> options) {
    GUI::Begin("BeginHorizontal", Rect(), {}, std::move(options));
}
void GUILayout::BeginHorizontal(const GUIStyle& style, std::vector<GUILayoutOption> options) {
    GUI::Begin("BeginHorizontal", Rect(), style.name(), std::move(options));
}
void GUILayout::EndHorizontal() {
    GUI::End("BeginHorizontal", "EndHorizontal");
}
void GUILayout::BeginVertical(std::vector<GUILayoutOption> options) {
    GUI::Begin("BeginVertical", Rect(), {}, std::move(options));
}
void GUILayout::BeginVertical(const GUIStyle& style, std::vector<GUILayoutOption> options) {
    GUI::Begin("BeginVertical", Rect(), style.name(), std::move(options));
}
void GUILayout::EndVertical() {
    GUI::End("BeginVertical", "EndVertical");
}
Vector2 GUILayout::BeginScrollView(const Vector2& scrollPosition, bool alwaysShowHorizontal,
                                   bool alwaysShowVertical, std::vector<GUILayoutOption> options) {
    std::string bars = std::string(alwaysShowHorizontal ? "h" : "") + (alwaysShowVertical ? "v" : "");
    GUI::Begin("BeginScrollView", Rect(scrollPosition.x, scrollPosition.y, 0, 0), std::move(bars),
               std::move(options));
    return scrollPosition;
}
void GUILayout::EndScrollView() {
    GUI::End("BeginScrollView", "EndScrollView");
}

}  // namespace engine
