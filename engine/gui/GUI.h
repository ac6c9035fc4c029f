#pragma once
// The immediate-mode GUI, headless: nothing is drawn, but the GUI state (matrix,
// colours) is kept and every group, area, layout group and scroll view that would
// be drawn is recorded in order, so tests and tools can see what a GUI pass did.
// Begin and End calls must pair up: an End without its Begin (or of another kind)
// is logged as an error and ignored. Main thread only.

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

// One recorded GUI call.
struct GUICommand {
    std::string kind;  // "BeginGroup", "EndGroup", "BeginArea", ...
    Rect rect;
    std::string text;  // a style name or an image's presence, when given
    std::vector<GUILayoutOption> options;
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
