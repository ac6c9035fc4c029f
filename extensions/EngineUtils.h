#pragma once
// Between the extension library and the engine: five global frame callback lists
// fed by one hidden persistent component (so plain objects can be called at a
// chosen point of each frame), component and hierarchy helpers, UI-rectangle,
// rectangle and vector helpers, camera helpers, event triggers and logging.
//
// Order within a frame: for each fixed step, fixedUpdate then waitForFixedUpdate;
// then update, lateUpdate, and last waitForEndOfFrame.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/LogConsole.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "extensions/FrameCallbackList.h"
#include "lang/Delegate.h"
#include "lang/Format.h"

namespace EngineExtensions {

enum class UpdateMode : int32_t { Update = 0, LateUpdate = 1, FixedUpdate = 2, WaitForFixedUpdate = 3, WaitForEndOfFrame = 4 };

enum class TimeMode : int32_t { Normal = 0, Unscaled = 1 };

class EngineUtils {
public:
    EngineUtils() = delete;

    static constexpr const char* nullToString = "Null";

    // --- frame callbacks ---------------------------------------------------------

    // The five lists (subscribe with `+=` / Add, unsubscribe with `-=` / Remove).
    static FrameCallbackList& fixedUpdate() { return Lists().fixedUpdate; }
    static FrameCallbackList& waitForFixedUpdate() { return Lists().waitForFixedUpdate; }
    static FrameCallbackList& update() { return Lists().update; }
    static FrameCallbackList& lateUpdate() { return Lists().lateUpdate; }
    static FrameCallbackList& waitForEndOfFrame() { return Lists().waitForEndOfFrame; }

    // Subscribes or unsubscribes `action` on the list of `mode`; a value outside the
    // enumeration does nothing.
    static void AddUpdate(UpdateMode mode, const lang::Action<>& action) {
        if (FrameCallbackList* list = ListOf(mode)) list->Add(action);
    }
    static void RemoveUpdate(UpdateMode mode, const lang::Action<>& action) {
        if (FrameCallbackList* list = ListOf(mode)) list->Remove(action);
    }
    // Drops every subscription of the five lists (test fixtures).
    static void ClearUpdates();

    // --- rectangles and vectors (x and y of a rectangle are its minimum corner) ---

    // The smallest rectangle holding `rect` and `point`.
    static engine::Rect Encapsulate(const engine::Rect& rect, const engine::Vector2& point);
    // Grown by `delta` on every side.
    static engine::Rect Extend(const engine::Rect& rect, float delta) {
        return engine::Rect(rect.x() - delta, rect.y() - delta, rect.width() + 2 * delta, rect.height() + 2 * delta);
    }
    // Larger minima, up to the smaller far edges; apart rectangles give a negative size.
    static engine::Rect GetIntersection(const engine::Rect& rect, const engine::Rect& other);
    static engine::Vector2 GetXY(const engine::Vector3& v) { return {v.x, v.y}; }
    static engine::Vector2 GetYZ(const engine::Vector3& v) { return {v.y, v.z}; }
    static engine::Vector2 GetXZ(const engine::Vector3& v) { return {v.x, v.z}; }
    static void SetXY(engine::Vector3& v, const engine::Vector2& value) { v.x = value.x; v.y = value.y; }
    static void SetYZ(engine::Vector3& v, const engine::Vector2& value) { v.y = value.x; v.z = value.y; }
    static void SetXZ(engine::Vector3& v, const engine::Vector2& value) { v.x = value.x; v.z = value.y; }
    // A new curve with the same keys and wrap modes; a new gradient with the same
    // keys and mode.
    static engine::AnimationCurve Clone(const engine::AnimationCurve& curve) { return curve; }
    static engine::Gradient Clone(const engine::Gradient& gradient) { return gradient; }

    // --- logging -----------------------------------------------------------------

    // The text form of `obj` to the engine's log at information, warning or error
    // level; a null pointer or empty optional is written as "Null".
    template <class T>
    static void Log(const T& obj) { engine::Debug::Log(TextOf(obj)); }
    template <class T>
    static void LogWarning(const T& obj) { engine::Debug::LogWarning(TextOf(obj)); }
    template <class T>
    static void LogError(const T& obj) { engine::Debug::LogError(TextOf(obj)); }

private:
    struct FrameLists {
        FrameCallbackList fixedUpdate, waitForFixedUpdate, update, lateUpdate, waitForEndOfFrame;
    };
    static FrameLists& Lists();
    static FrameCallbackList* ListOf(UpdateMode mode);

    template <class T>
    static std::string TextOf(const T& obj) {
        if constexpr (std::is_null_pointer_v<T>) {
            return nullToString;
        } else {
            if constexpr (std::is_pointer_v<T> || requires { obj.get(); } || requires { obj.has_value(); }) {
                if (!obj) return nullToString;
            }
            return lang::ToText(obj);
        }
    }
};

}  // namespace EngineExtensions
