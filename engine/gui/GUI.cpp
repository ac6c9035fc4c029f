/*
 * Records immediate-mode GUI calls as a list of commands instead of drawing them, and works out
 * where laid-out elements go and whether a button was pressed. One shared state holds the command
 * list, the stack of open Begin kinds, the stack of layout scopes, the joined drawers and the
 * pending mouse press. A pass empties the per-pass parts, takes the press and calls the drawers,
 * whose calls append commands; matrix, colours and skin carry over from pass to pass. Layout calls
 * first get a rectangle from the innermost scope, then go through the same recording path as
 * explicitly positioned elements.
 */
#include "engine/gui/GUI.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

constexpr float kElementHeight = 20.f;
constexpr float kCharWidth = 10.f;
constexpr float kTextMargin = 10.f;
constexpr float kMinWidth = 20.f;

// One open layout scope: where its elements go and how much room they took.
struct LayoutFrame {
    // Only the origin and width of the area steer placement; its height is never read, so elements
    // may run past the bottom.
    Rect area;
    bool horizontal = false;
    bool absolute = false;  // an area: it takes no room in its parent
    // Offsets from the area's corner. Only the one along the scope's direction ever moves; the
    // other stays 0.
    float cursorX = 0.f, cursorY = 0.f;
    float usedWidth = 0.f, usedHeight = 0.f;
};

struct GUIState {
    Matrix4x4 matrix = Matrix4x4::identity;
    Color color{1, 1, 1, 1};
    Color contentColor{1, 1, 1, 1};
    Color backgroundColor{1, 1, 1, 1};
    GUISkin skin;
    std::vector<GUICommand> commands;
    // Every kind here except BeginGroup has one matching entry in `frames`, above the screen's.
    // Begin and End must change both stacks together to keep this.
    std::vector<std::string> open;  // kinds of the Begin calls not yet ended
    std::vector<LayoutFrame> frames;  // open layout scopes, innermost last
    // Not owned: raw pointers in joining order, without null or duplicates, as AddDrawer refuses
    // both.
    std::vector<GUIDrawer*> drawers;
    // The press of this pass (GUI coordinates), until a button takes it.
    std::optional<Vector2> press;
};
GUIState& State() {
    static GUIState state;
    return state;
}

// The screen: the outermost, vertical layout scope.
LayoutFrame& Innermost() {
    // The screen scope is made on first need, so after a pass clears the frames it picks up the
    // current screen size. The returned reference points into the vector: pushing or popping a
    // frame invalidates it.
    GUIState& s = State();
    if (s.frames.empty()) {
        LayoutFrame screen;
        screen.area = Rect(0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        screen.absolute = true;
        s.frames.push_back(screen);
    }
    return s.frames.back();
}

std::optional<float> OptionValue(const std::vector<GUILayoutOption>& options, GUILayoutOption::Kind kind) {
    // The first option of a kind wins if it is given twice. An explicit 0 still counts as given,
    // which is why the result is optional.
    for (const GUILayoutOption& o : options)
        if (o.kind == kind) return o.value;
    return std::nullopt;
}

// Places a box of that size in a scope and moves its cursor on.
Rect Advance(LayoutFrame& frame, float width, float height) {
    const Rect placed(frame.area.x() + frame.cursorX, frame.area.y() + frame.cursorY, width, height);
    if (frame.horizontal) {
        frame.cursorX += width;
        frame.usedWidth = std::max(frame.usedWidth, frame.cursorX);
        frame.usedHeight = std::max(frame.usedHeight, height);
    } else {
        frame.cursorY += height;
        frame.usedHeight = std::max(frame.usedHeight, frame.cursorY);
        frame.usedWidth = std::max(frame.usedWidth, width);
    }
    return placed;
}

// The room an element of this text and these options takes in the innermost scope.
Rect PlaceElement(const std::string& text, const std::vector<GUILayoutOption>& options) {
    // Only Width and Height options change the placement; other kinds are merely recorded. In a
    // horizontal scope "OK" gets 2 * 10 + 10 = 30 wide, while an empty text gets 10, raised to 20.
    LayoutFrame& frame = Innermost();
    float width = 0.f;
    if (const auto w = OptionValue(options, GUILayoutOption::Kind::Width))
        width = *w;
    else if (!frame.horizontal && frame.area.width() > frame.cursorX)
        width = frame.area.width() - frame.cursorX;
    else
        width = std::max(kMinWidth, static_cast<float>(text.size()) * kCharWidth + kTextMargin);
    const float height = OptionValue(options, GUILayoutOption::Kind::Height).value_or(kElementHeight);
    return Advance(frame, width, height);
}

void PushFrame(const Rect& area, bool horizontal, bool absolute) {
    Innermost();  // the screen lies under every scope
    LayoutFrame frame;
    frame.area = area;
    frame.horizontal = horizontal;
    frame.absolute = absolute;
    State().frames.push_back(frame);
}

// A group's scope starts at its parent's cursor, with the parent's room left.
void PushGroup(bool horizontal) {
    // In an 800 wide horizontal scope at x 0, after a 30 wide button, a nested group starts at x
    // 30 with 770 left. `parent` is read only to build the arguments, before PushFrame can move
    // the vector's storage. The height is 0 because the group grows with its content.
    LayoutFrame& parent = Innermost();
    PushFrame(Rect(parent.area.x() + parent.cursorX, parent.area.y() + parent.cursorY,
                   std::max(0.f, parent.area.width() - parent.cursorX), 0.f),
              horizontal, false);
}

void PopFrame() {
    GUIState& s = State();
    if (s.frames.size() < 2) return;  // the screen stays
    // Copied because pop_back destroys the frame, and its used size is still needed to move the
    // parent's cursor. The parent moves only now, so a group's size counts once its content is
    // known.
    const LayoutFrame done = s.frames.back();
    s.frames.pop_back();
    if (!done.absolute) Advance(s.frames.back(), done.usedWidth, done.usedHeight);
}

// Runs the GUI pass after the late updates while any drawer is joined.
class GUIPassSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 900;
    void OnLateUpdate() override {
        if (!State().drawers.empty()) GUI::RunPass();
    }
    void OnEngineReset() override { State().drawers.clear(); }
};
std::string ImageNote(const GUIContent& content) {
    return content.image ? "image" : "";
}
}  // namespace

// Passing this style records the text "none", whereas the Begin overloads without a style record
// an empty text.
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
// The colours are only kept for reading back; they are not part of a recorded command.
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
    // The skin's name is copied into the command, so a later SetSkin leaves earlier records as
    // they were.
    s.commands.push_back(GUICommand{kind, rect, std::move(text), std::move(options), s.skin.name()});
    s.open.emplace_back(kind);
}

void GUI::End(const char* beginKind, const char* endKind) {
    GUIState& s = State();
    // Compares the text of the kinds, not the pointers. On a mismatch nothing is popped or
    // recorded, so the scope that is really open can still be closed by its own End.
    if (s.open.empty() || s.open.back() != beginKind) {
        Debug::LogError(std::string("GUI: ") + endKind + " without a matching " + beginKind);
        return;
    }
    s.open.pop_back();
    s.commands.push_back(GUICommand{endKind, Rect(), {}, {}, s.skin.name()});
    // The layout scopes close with their kinds (groups are not laid out).
    if (std::string_view(beginKind) != "BeginGroup") PopFrame();
}

// Refers to the live state, so SetSkin changes what the caller sees through it. Copy the skin to
// restore it later.
const GUISkin& GUI::skin() {
    return State().skin;
}
void GUI::SetSkin(const GUISkin& value) {
    State().skin = value;
}

bool GUI::Element(const char* kind, const Rect& position, const std::string& text,
                  std::vector<GUILayoutOption> options) {
    GUIState& s = State();
    // Recorded before the hit test, so a button appears whether pressed or not, with its rectangle
    // as it was before the matrix.
    s.commands.push_back(GUICommand{kind, position, text, std::move(options), s.skin.name()});
    if (std::string_view(kind) != "Button" || !s.press) return false;
    // With a matrix scaling by 2, a button from (10, 10) to (40, 30) covers (20, 20) to (80, 60),
    // so a press at (50, 50) hits. A mirroring matrix swaps the corners; min and max put them back
    // in order.
    const Vector3 a = s.matrix.MultiplyPoint3x4(Vector3(position.xMin(), position.yMin(), 0.f));
    const Vector3 b = s.matrix.MultiplyPoint3x4(Vector3(position.xMax(), position.yMax(), 0.f));
    const Rect onScreen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                           std::max(a.y, b.y));
    if (!onScreen.Contains(*s.press)) return false;
    s.press.reset();  // one press, one button
    return true;
}

void GUI::Label(const Rect& position, const std::string& text) {
    Element("Label", position, text, {});
}
bool GUI::Button(const Rect& position, const std::string& text) {
    return Element("Button", position, text, {});
}

void GUI::AddDrawer(GUIDrawer* drawer) {
    GUIState& s = State();
    if (drawer == nullptr || std::find(s.drawers.begin(), s.drawers.end(), drawer) != s.drawers.end()) return;
    s.drawers.push_back(drawer);
    // Looked up at each new join rather than remembered in a flag, so the system is added again if
    // the engine no longer has it.
    if (Engine::GetSystem<GUIPassSystem>() == nullptr) Engine::AddSystem<GUIPassSystem>(GUIPassSystem::kOrder);
}

void GUI::RemoveDrawer(GUIDrawer* drawer) {
    auto& drawers = State().drawers;
    drawers.erase(std::remove(drawers.begin(), drawers.end(), drawer), drawers.end());
}

bool GUI::HasDrawers() {
    return !State().drawers.empty();
}

void GUI::RunPass() {
    GUIState& s = State();
    // Scopes left open by the previous pass are dropped here without an error. Within a pass the
    // drawers share the screen scope, so a later drawer's layout continues below an earlier one's.
    s.commands.clear();
    s.open.clear();
    s.frames.clear();
    s.press.reset();
    if (Input::GetMouseButtonDown(0)) {
        const Vector2 mouse = Input::mousePosition();
        // On a 600 high screen a mouse y of 580 becomes 20 from the top.
        s.press = Vector2(mouse.x, static_cast<float>(Screen::height()) - mouse.y);
    }
    // A drawer may leave (or another join) from its OnGUI: walk a copy.
    const std::vector<GUIDrawer*> drawers = s.drawers;
    // The membership check compares pointers only, so a drawer that left during this pass is never
    // called, even if already destroyed. One that joined during the pass first runs in the next.
    for (GUIDrawer* drawer : drawers)
        if (std::find(s.drawers.begin(), s.drawers.end(), drawer) != s.drawers.end()) drawer->OnGUI();
    // An unclaimed press ends with the pass, so buttons called outside a pass report false.
    s.press.reset();
}

void GUI::BeginGroup(const Rect& position) {
    // Pushes no layout frame: GUILayout elements inside the group are still placed by the
    // enclosing scope.
    Begin("BeginGroup", position, {}, {});
}
void GUI::BeginGroup(const Rect& position, const GUIContent& content) {
    Begin("BeginGroup", position, ImageNote(content), {});
}
void GUI::EndGroup() {
    End("BeginGroup", "EndGroup");
}

// The live list, not a copy: the next pass empties it, and recording more may move its elements.
const std::vector<GUICommand>& GUI::Commands() {
    return State().commands;
}
int32_t GUI::OpenScopes() {
    return static_cast<int32_t>(State().open.size());
}
void GUI::ResetState() {
    // Drops the joined drawers too; they must join again to be called.
    State() = GUIState();
}

void GUILayout::BeginArea(const Rect& screenRect) {
    GUI::Begin("BeginArea", screenRect, {}, {});
    // The rectangle is used as given, without adding the enclosing scope's cursor, even when areas
    // are nested.
    PushFrame(screenRect, false, true);
}
void GUILayout::BeginArea(const Rect& screenRect, const GUIContent& content) {
    GUI::Begin("BeginArea", screenRect, ImageNote(content), {});
    PushFrame(screenRect, false, true);
}
void GUILayout::EndArea() {
    GUI::End("BeginArea", "EndArea");
}
void GUILayout::BeginHorizontal(std::vector<GUILayoutOption> options) {
    GUI::Begin("BeginHorizontal", Rect(), {}, std::move(options));
    PushGroup(true);
}
void GUILayout::BeginHorizontal(const GUIStyle& style, std::vector<GUILayoutOption> options) {
    GUI::Begin("BeginHorizontal", Rect(), style.name(), std::move(options));
    PushGroup(true);
}
void GUILayout::EndHorizontal() {
    GUI::End("BeginHorizontal", "EndHorizontal");
}
void GUILayout::BeginVertical(std::vector<GUILayoutOption> options) {
    GUI::Begin("BeginVertical", Rect(), {}, std::move(options));
    PushGroup(false);
}
void GUILayout::BeginVertical(const GUIStyle& style, std::vector<GUILayoutOption> options) {
    GUI::Begin("BeginVertical", Rect(), style.name(), std::move(options));
    PushGroup(false);
}
void GUILayout::EndVertical() {
    GUI::End("BeginVertical", "EndVertical");
}
Vector2 GUILayout::BeginScrollView(const Vector2& scrollPosition, bool alwaysShowHorizontal,
                                   bool alwaysShowVertical, std::vector<GUILayoutOption> options) {
    // The record's text becomes "h", "v", "hv" or empty. The scroll position is stored as the
    // record's rectangle origin and does not shift the content.
    std::string bars = std::string(alwaysShowHorizontal ? "h" : "") + (alwaysShowVertical ? "v" : "");
    GUI::Begin("BeginScrollView", Rect(scrollPosition.x, scrollPosition.y, 0, 0), std::move(bars),
               std::move(options));
    PushGroup(false);
    return scrollPosition;
}
void GUILayout::EndScrollView() {
    GUI::End("BeginScrollView", "EndScrollView");
}

void GUILayout::Label(const std::string& text, std::vector<GUILayoutOption> options) {
    // Must come before the options are moved into Element. It also moves the cursor, so it is
    // called exactly once for each element.
    const Rect at = PlaceElement(text, options);
    GUI::Element("Label", at, text, std::move(options));
}
bool GUILayout::Button(const std::string& text, std::vector<GUILayoutOption> options) {
    const Rect at = PlaceElement(text, options);
    return GUI::Element("Button", at, text, std::move(options));
}
std::string GUILayout::TextField(const std::string& text, std::vector<GUILayoutOption> options) {
    const Rect at = PlaceElement(text, options);
    GUI::Element("TextField", at, text, std::move(options));
    return text;
}
void GUILayout::Space(float pixels) {
    LayoutFrame& frame = Innermost();
    // The size across the direction is 0, so a space never widens a vertical scope or heightens a
    // horizontal one.
    const Rect at = frame.horizontal ? Advance(frame, pixels, 0.f) : Advance(frame, 0.f, pixels);
    GUI::Element("Space", at, {}, {});
}

}  // namespace engine
