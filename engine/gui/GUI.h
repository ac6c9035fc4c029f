#pragma once
// The immediate-mode GUI, headless: nothing is drawn, but the GUI state (matrix,
// colours, skin) is kept and every group, area, layout group, scroll view, label,
// button, text field and space that would be drawn is recorded in order, with the
// screen rectangle the layout gave it, so tests and tools can see what a GUI pass did.
// Begin and End calls must pair up: an End without its Begin (or of another kind)
// is logged as an error and ignored. Main thread only.
//
// GUI coordinates start at the screen's top-left corner, y growing downwards (the
// mouse's screen position, from the bottom-left, is turned over). A rectangle is taken
// through GUI::matrix to the screen.
//
// The GUI pass: objects that draw (GUIDrawer) join with GUI::AddDrawer and leave with
// RemoveDrawer. Each frame after the late updates, while any drawer is joined, the
// record is emptied and every drawer's OnGUI runs in joining order. A button reports
// true in the pass of the frame the first mouse button went down inside its screen
// rectangle; one press clicks at most one button (the first drawn under it).
//
// Layout (GUILayout): elements are placed one after another in the innermost open
// area or layout group, from its top-left corner: downwards in a vertical one (the
// screen and areas are vertical), rightwards in a horizontal one. An element is as
// wide as its Width option, else a vertical group's width, else its text (10 pixels a
// character and 10 of margin; at least 20); as high as its Height option, else 20. A
// closed layout group takes the room its elements took in its parent.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/GUIContent.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A named look for GUI elements.
class GUIStyle {
public:
    GUIStyle() = default;
    explicit GUIStyle(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    static const GUIStyle& none();

private:
    std::string name_;
};

// A layout constraint (width, height, expansion) passed to layout groups.
struct GUILayoutOption {
    enum class Kind { Width, Height, MinWidth, MinHeight, MaxWidth, MaxHeight, ExpandWidth, ExpandHeight };
    Kind kind = Kind::Width;
    float value = 0.f;
};

// A named set of looks; GUI::skin is the one elements are drawn with.
class GUISkin {
public:
    GUISkin() = default;
    explicit GUISkin(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// One recorded GUI call.
struct GUICommand {
    std::string kind;  // "BeginGroup", "EndGroup", "BeginArea", "Label", "Button", ...
    Rect rect;         // an element's screen rectangle (GUI coordinates)
    std::string text;  // a style name or an image's presence, or an element's text
    std::vector<GUILayoutOption> options;
    std::string skin;  // the skin's name when the element was drawn
};

// An object that draws in the GUI pass.
class GUIDrawer {
public:
    virtual ~GUIDrawer() = default;
    virtual void OnGUI() = 0;
};

class GUI {
public:
    GUI() = delete;

    static Matrix4x4 matrix();
    static void SetMatrix(const Matrix4x4& value);
    static Color color();
    static void SetColor(const Color& value);
    static Color contentColor();
    static void SetContentColor(const Color& value);
    static Color backgroundColor();
    static void SetBackgroundColor(const Color& value);

    // A clipped group at `position`, optionally with a background image.
    static void BeginGroup(const Rect& position);
    static void BeginGroup(const Rect& position, const GUIContent& content);
    static void EndGroup();

    // The skin elements are drawn with (an empty name: the default one).
    static const GUISkin& skin();
    static void SetSkin(const GUISkin& value);

    // A text at `position`.
    static void Label(const Rect& position, const std::string& text);
    // A button at `position`: true in the pass of the frame it was pressed.
    static bool Button(const Rect& position, const std::string& text);

    // Joins or leaves the GUI pass (a drawer joined twice draws once). Drawers must
    // leave before they are destroyed.
    static void AddDrawer(GUIDrawer* drawer);
    static void RemoveDrawer(GUIDrawer* drawer);
    // One GUI pass now, as the frame does it.
    static void RunPass();
    // Whether any drawer is joined: the record is then the latest pass's (after the last
    // drawer left it is the stale one of its last pass).
    static bool HasDrawers();

    // What the GUI recorded since the last reset, in call order.
    static const std::vector<GUICommand>& Commands();
    // Number of groups, areas, layout groups and scroll views still open.
    static int32_t OpenScopes();
    // Back to the identity matrix, white colours, nothing open or recorded (tests).
    static void ResetState();

private:
    friend class GUILayout;
    static void Begin(const char* kind, const Rect& rect, std::string text,
                      std::vector<GUILayoutOption> options);
    static void End(const char* beginKind, const char* endKind);
    static bool Element(const char* kind, const Rect& position, const std::string& text,
                        std::vector<GUILayoutOption> options);
};

class GUILayout {
public:
    GUILayout() = delete;

    static void BeginArea(const Rect& screenRect);
    static void BeginArea(const Rect& screenRect, const GUIContent& content);
    static void EndArea();
    static void BeginHorizontal(std::vector<GUILayoutOption> options = {});
    static void BeginHorizontal(const GUIStyle& style, std::vector<GUILayoutOption> options = {});
    static void EndHorizontal();
    static void BeginVertical(std::vector<GUILayoutOption> options = {});
    static void BeginVertical(const GUIStyle& style, std::vector<GUILayoutOption> options = {});
    static void EndVertical();
    // Begins a scroll view and returns the scroll position (headless: unchanged).
    static Vector2 BeginScrollView(const Vector2& scrollPosition, bool alwaysShowHorizontal = false,
                                   bool alwaysShowVertical = false,
                                   std::vector<GUILayoutOption> options = {});
    static void EndScrollView();

    // Elements placed by the layout.
    static void Label(const std::string& text, std::vector<GUILayoutOption> options = {});
    static bool Button(const std::string& text, std::vector<GUILayoutOption> options = {});
    // Headless there is no typing: the text comes back as it was given.
    static std::string TextField(const std::string& text, std::vector<GUILayoutOption> options = {});
    // Empty room of `pixels` along the open group's direction.
    static void Space(float pixels);

    static GUILayoutOption Width(float width) { return {GUILayoutOption::Kind::Width, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::Kind::Height, height}; }
    static GUILayoutOption MinWidth(float v) { return {GUILayoutOption::Kind::MinWidth, v}; }
    static GUILayoutOption MinHeight(float v) { return {GUILayoutOption::Kind::MinHeight, v}; }
    static GUILayoutOption MaxWidth(float v) { return {GUILayoutOption::Kind::MaxWidth, v}; }
    static GUILayoutOption MaxHeight(float v) { return {GUILayoutOption::Kind::MaxHeight, v}; }
    static GUILayoutOption ExpandWidth(bool expand) {
        return {GUILayoutOption::Kind::ExpandWidth, expand ? 1.f : 0.f};
    }
    static GUILayoutOption ExpandHeight(bool expand) {
        return {GUILayoutOption::Kind::ExpandHeight, expand ? 1.f : 0.f};
    }
};

}  // namespace engine
