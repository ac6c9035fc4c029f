#pragma once
// Scopes over the immediate-mode GUI state: each `New` changes the state and returns
// a scope whose disposal (the first `Dispose`, or its destruction) undoes the change
// exactly once. Move-only, so one scope undoes each change.

#include <utility>
#include <vector>

#include "engine/gui/GUI.h"

namespace EngineExtensions {

namespace detail {
// The give-back-once part shared by every GUI scope.
class GUIScopeBase {
public:
    GUIScopeBase(GUIScopeBase&& o) noexcept : live_(std::exchange(o.live_, false)) {}
    GUIScopeBase& operator=(GUIScopeBase&&) = delete;
    GUIScopeBase(const GUIScopeBase&) = delete;
    GUIScopeBase& operator=(const GUIScopeBase&) = delete;

protected:
    GUIScopeBase() = default;
    ~GUIScopeBase() = default;
    // True once: the caller undoes its change then.
    bool TakeLive() { return std::exchange(live_, false); }

private:
    bool live_ = true;
};

template <engine::Color (*Get)(), void (*Set)(const engine::Color&)>
class GUIColorScopeOf : public GUIScopeBase {
public:
    // Saves the colour and sets `value`.
    static GUIColorScopeOf New(const engine::Color& value) { return GUIColorScopeOf(value); }
    ~GUIColorScopeOf() { Dispose(); }
    GUIColorScopeOf(GUIColorScopeOf&&) noexcept = default;
    // Restores the saved colour.
    void Dispose() {
        if (TakeLive()) Set(_orginal);
    }

private:
    explicit GUIColorScopeOf(const engine::Color& value) : _orginal(Get()) { Set(value); }
    engine::Color _orginal;
};
}  // namespace detail

// Sets the GUI matrix for a block.
class GUIMatrixScope : public detail::GUIScopeBase {
public:
    static GUIMatrixScope New(const engine::Matrix4x4& value) { return GUIMatrixScope(value); }
    GUIMatrixScope(GUIMatrixScope&&) noexcept = default;
    ~GUIMatrixScope() { Dispose(); }
    // Makes the saved matrix the GUI matrix again.
    void Dispose() {
        if (TakeLive()) engine::GUI::SetMatrix(_orginal);
    }

private:
    explicit GUIMatrixScope(const engine::Matrix4x4& value) : _orginal(engine::GUI::matrix()) {
        engine::GUI::SetMatrix(value);
    }
    engine::Matrix4x4 _orginal;
};

using GUIColorScope = detail::GUIColorScopeOf<&engine::GUI::color, &engine::GUI::SetColor>;
using GUIContentColorScope =
    detail::GUIColorScopeOf<&engine::GUI::contentColor, &engine::GUI::SetContentColor>;
using GUIBackgroundColorScope =
    detail::GUIColorScopeOf<&engine::GUI::backgroundColor, &engine::GUI::SetBackgroundColor>;

// A clipped group for a block.
class GUIGroupScope : public detail::GUIScopeBase {
public:
    static GUIGroupScope New(const engine::Rect& position) {
        engine::GUI::BeginGroup(position);
        return GUIGroupScope();
    }
    static GUIGroupScope New(const engine::Rect& position, const engine::GUIContent& image) {
        engine::GUI::BeginGroup(position, image);
        return GUIGroupScope();
    }
    GUIGroupScope(GUIGroupScope&&) noexcept = default;
    ~GUIGroupScope() { Dispose(); }
    void Dispose() {
        if (TakeLive()) engine::GUI::EndGroup();
    }

private:
    GUIGroupScope() = default;
};

// A layout area for a block.
class GUILayoutAreaScope : public detail::GUIScopeBase {
public:
    static GUILayoutAreaScope New(const engine::Rect& screenRect) {
        engine::GUILayout::BeginArea(screenRect);
        return GUILayoutAreaScope();
    }
    static GUILayoutAreaScope New(const engine::Rect& screenRect, const engine::GUIContent& image) {
        engine::GUILayout::BeginArea(screenRect, image);
        return GUILayoutAreaScope();
    }
    GUILayoutAreaScope(GUILayoutAreaScope&&) noexcept = default;
    ~GUILayoutAreaScope() { Dispose(); }
    void Dispose() {
        if (TakeLive()) engine::GUILayout::EndArea();
    }

private:
    GUILayoutAreaScope() = default;
};

// A horizontal layout group for a block.
class GUILayoutHorizontalScope : public detail::GUIScopeBase {
public:
    static GUILayoutHorizontalScope New(std::vector<engine::GUILayoutOption> options = {}) {
        engine::GUILayout::BeginHorizontal(std::move(options));
        return GUILayoutHorizontalScope();
    }
    static GUILayoutHorizontalScope New(const engine::GUIStyle& style,
                                        std::vector<engine::GUILayoutOption> options = {}) {
        engine::GUILayout::BeginHorizontal(style, std::move(options));
        return GUILayoutHorizontalScope();
    }
    GUILayoutHorizontalScope(GUILayoutHorizontalScope&&) noexcept = default;
    ~GUILayoutHorizontalScope() { Dispose(); }
    void Dispose() {
        if (TakeLive()) engine::GUILayout::EndHorizontal();
    }

private:
    GUILayoutHorizontalScope() = default;
};

// A vertical layout group for a block.
class GUILayoutVerticalScope : public detail::GUIScopeBase {
public:
    static GUILayoutVerticalScope New(std::vector<engine::GUILayoutOption> options = {}) {
        engine::GUILayout::BeginVertical(std::move(options));
        return GUILayoutVerticalScope();
    }
    static GUILayoutVerticalScope New(const engine::GUIStyle& style,
                                      std::vector<engine::GUILayoutOption> options = {}) {
        engine::GUILayout::BeginVertical(style, std::move(options));
        return GUILayoutVerticalScope();
    }
    GUILayoutVerticalScope(GUILayoutVerticalScope&&) noexcept = default;
    ~GUILayoutVerticalScope() { Dispose(); }
    void Dispose() {
        if (TakeLive()) engine::GUILayout::EndVertical();
    }

private:
    GUILayoutVerticalScope() = default;
};

// A scroll view for a block; the new scroll position is written back to the caller's.
class GUILayoutScrollViewScope : public detail::GUIScopeBase {
public:
    static GUILayoutScrollViewScope New(engine::Vector2& scrollPosition, bool alwaysShowHorizontal = false,
                                        bool alwaysShowVertical = false,
                                        std::vector<engine::GUILayoutOption> options = {}) {
        scrollPosition = engine::GUILayout::BeginScrollView(scrollPosition, alwaysShowHorizontal,
                                                            alwaysShowVertical, std::move(options));
        return GUILayoutScrollViewScope();
    }
    GUILayoutScrollViewScope(GUILayoutScrollViewScope&&) noexcept = default;
    ~GUILayoutScrollViewScope() { Dispose(); }
    void Dispose() {
        if (TakeLive()) engine::GUILayout::EndScrollView();
    }

private:
    GUILayoutScrollViewScope() = default;
};

}  // namespace EngineExtensions
