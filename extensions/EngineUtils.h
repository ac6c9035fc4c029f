#pragma once
// Between the extension library and the engine: five global frame callback lists
// fed by one hidden persistent component (so plain objects can be called at a
// chosen point of each frame), component and hierarchy helpers, UI-rectangle,
// rectangle and vector helpers, camera helpers, event triggers and logging.
//
// Order within a frame: for each fixed step, fixedUpdate then waitForFixedUpdate;
// then update, lateUpdate, and last waitForEndOfFrame.

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include <functional>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/EventTrigger.h"
#include "engine/render/Gradient.h"
#include "extensions/FrameCallbackList.h"
#include "lang/Delegate.h"
#include "lang/Exceptions.h"
#include "lang/Format.h"

namespace EngineExtensions {

enum class UpdateMode : int32_t {
    Update = 0,
    LateUpdate = 1,
    FixedUpdate = 2,
    WaitForFixedUpdate = 3,
    WaitForEndOfFrame = 4
};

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

    // --- the persistent object ---------------------------------------------------

    // Creates the hidden object "Persistent" whose component feeds the lists, kept
    // across scene loads. Start-up calls it once after the first scene has loaded;
    // it does nothing while the object exists and makes it again when it is gone
    // (after Engine::Reset in tests).
    static void Initialize();
    // The persistent object; null before Initialize (or once it is gone).
    static engine::GameObject* persistentGameObject() { return PersistentRef().Get(); }

    // --- time and objects --------------------------------------------------------

    // Normal: the scaled frame time; any other value: the unscaled one.
    static float GetDeltaTime(TimeMode timeMode);
    // Time scale `timeScale` and a fixed step of timeScale / fixedFrequency seconds,
    // so that fixedFrequency fixed steps happen per second of real time.
    static void SetTimeScaleAndFixedUpdateFrequency(float timeScale, float fixedFrequency);
    // Destroys the object unless it is null or already destroyed.
    static void DestroySafely(engine::Object* object);
    template <class T>
    static void DestroySafely(const engine::Ref<T>& object) {
        DestroySafely(static_cast<engine::Object*>(object.Get()));
    }
    // The first loaded scene (in scene order) that `match` accepts, or the invalid scene.
    static engine::Scene FindScene(const std::function<bool(const engine::Scene&)>& match);
    // Its index, or -1.
    static int32_t FindSceneIndex(const std::function<bool(const engine::Scene&)>& match);
    // The object's T, or a new one added to it. Null raises ArgumentNullException.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* gameObject) {
        if (!gameObject) throw lang::ArgumentNullException("gameObject");
        if (T* c = gameObject->GetComponent<T>()) return c;
        return gameObject->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(engine::Component* component) {
        if (!component) throw lang::ArgumentNullException("component");
        return GetOrAddComponent<T>(component->gameObject());
    }
    // A T on target's object, then on its parent, grandparent, ...; false at the root.
    template <class T>
    static bool TryGetComponentInParent(engine::Component* target, T*& result) {
        if (!target) throw lang::ArgumentNullException("target");
        for (engine::Transform* t = target->transform(); t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) {
                result = c;
                return true;
            }
        }
        result = nullptr;
        return false;
    }
    // The object's transform as a UI rectangle; InvalidCastException when it is not one.
    static engine::RectTransform* GetRectTransform(engine::Component* component);
    static engine::RectTransform* GetRectTransform(engine::GameObject* gameObject);
    // "Scene/Root/.../Object".
    static std::string GetFullName(engine::Transform* transform);
    static std::string GetFullName(engine::GameObject* gameObject);
    // Local position zero, rotation identity, scale one.
    static void ResetLocal(engine::Transform* transform);

    // Logging with a context object. The headless log has no place for a context, so
    // the text is written exactly as without one.
    template <class T>
    static void Log(const T& obj, const engine::Object* /*context*/) {
        Log(obj);
    }
    template <class T>
    static void LogWarning(const T& obj, const engine::Object* /*context*/) {
        LogWarning(obj);
    }
    template <class T>
    static void LogError(const T& obj, const engine::Object* /*context*/) {
        LogError(obj);
    }

    // --- component setters (read, replace one component, write back) -------------

    static void SetLocalPositionX(engine::Transform* t, float x);
    static void SetLocalPositionY(engine::Transform* t, float y);
    static void SetLocalPositionZ(engine::Transform* t, float z);
    static void SetLocalPositionXY(engine::Transform* t, float x, float y);
    static void SetAnchoredPositionX(engine::RectTransform* t, float x);
    static void SetAnchoredPositionY(engine::RectTransform* t, float y);
    static void SetSizeDeltaX(engine::RectTransform* t, float x);
    static void SetSizeDeltaY(engine::RectTransform* t, float y);
    static void SetAnchorMinX(engine::RectTransform* t, float x);
    static void SetAnchorMinY(engine::RectTransform* t, float y);
    static void SetAnchorMaxX(engine::RectTransform* t, float x);
    static void SetAnchorMaxY(engine::RectTransform* t, float y);
    static void SetPivotX(engine::RectTransform* t, float x);
    static void SetPivotY(engine::RectTransform* t, float y);

    // --- hierarchy walks (depthLimit: levels below root; 0 the root alone; negative
    // no limit; each node's child count is read once, before its children) ----------

    // Parents before children.
    static void TraverseHierarchy(engine::Transform* root,
                                  const std::function<void(engine::Transform*)>& operate,
                                  int32_t depthLimit = -1);
    // Children before parents.
    static void InverseTraverseHierarchy(engine::Transform* root,
                                         const std::function<void(engine::Transform*)>& operate,
                                         int32_t depthLimit = -1);
    // The root when it matches, else the first match among the children, depth first;
    // null when none.
    static engine::Transform* SearchHierarchy(engine::Transform* root,
                                              const std::function<bool(engine::Transform*)>& match,
                                              int32_t depthLimit = -1);

    // Depth first over root and everything below it, parents first, children in
    // order; never leaves the subtree; allocates nothing. The walk ends early when
    // the current transform is destroyed under it.
    class TransformDescendantsEnumerable {
    public:
        class Enumerator {
        public:
            explicit Enumerator(engine::Transform* root) : _root(root) {}
            engine::Transform* Current() const { return _currnet.Get(); }
            bool MoveNext();
            void Reset() {
                _currnet = nullptr;
                _index = -1;
                started_ = false;
            }

        private:
            engine::Ref<engine::Transform> _root;
            engine::Ref<engine::Transform> _currnet;
            int32_t _index = -1;
            bool started_ = false;
        };
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = engine::Transform*;
            using difference_type = std::ptrdiff_t;
            using pointer = engine::Transform**;
            using reference = engine::Transform*;
            iterator() : e_(nullptr) {}
            explicit iterator(Enumerator e) : e_(std::move(e)), done_(!e_.MoveNext()) {}
            engine::Transform* operator*() const { return e_.Current(); }
            iterator& operator++() {
                done_ = !e_.MoveNext();
                return *this;
            }
            bool operator==(const iterator& o) const { return done_ && o.done_; }

        private:
            Enumerator e_;
            bool done_ = true;
        };
        explicit TransformDescendantsEnumerable(engine::Transform* root) : _root(root) {}
        Enumerator GetEnumerator() const { return Enumerator(_root); }
        iterator begin() const { return iterator(GetEnumerator()); }
        iterator end() const { return iterator(); }

    private:
        engine::Transform* _root;
    };
    static TransformDescendantsEnumerable Descendants(engine::Transform* root) {
        return TransformDescendantsEnumerable(root);
    }

    // The world positions of the rectangle's local minimum and maximum corners, as a
    // rectangle from the first to the second (no rotation is taken into account).
    static engine::Rect GetRectTransformWorldRect(engine::RectTransform* rectTransform);

    // --- cameras (h pixel height, o orthographic half-height, v vertical fov) -------

    static float ScreenToWorldSize(const engine::Camera* camera, float pixelSize, float clipPlane);
    static float WorldToScreenSize(const engine::Camera* camera, float worldSize, float clipPlane);
    // The plane through `point` with `normal`, in the camera's view space: (n, -p.n).
    static engine::Vector4 GetClipPlane(const engine::Camera* camera, const engine::Vector3& point,
                                        const engine::Vector3& normal);
    // The depth-linearisation parameters, computed in double precision.
    static engine::Vector4 GetZBufferParams(const engine::Camera* camera);

    // --- event triggers ----------------------------------------------------------

    // Adds `callback` to the first entry of `type` (appending an entry when none).
    static void AddListener(engine::EventTrigger* trigger, engine::EventTriggerType type,
                            const lang::Action<engine::BaseEventData*>& callback);
    // Removes `callback` from the first entry of `type`; the entry stays.
    static void RemoveListener(engine::EventTrigger* trigger, engine::EventTriggerType type,
                               const lang::Action<engine::BaseEventData*>& callback);

    // --- rectangles and vectors (x and y of a rectangle are its minimum corner) ---

    // The smallest rectangle holding `rect` and `point`.
    static engine::Rect Encapsulate(const engine::Rect& rect, const engine::Vector2& point);
    // Grown by `delta` on every side.
    static engine::Rect Extend(const engine::Rect& rect, float delta) {
        return engine::Rect(rect.x() - delta, rect.y() - delta, rect.width() + 2 * delta,
                            rect.height() + 2 * delta);
    }
    // Larger minima, up to the smaller far edges; apart rectangles give a negative size.
    static engine::Rect GetIntersection(const engine::Rect& rect, const engine::Rect& other);
    static engine::Vector2 GetXY(const engine::Vector3& v) { return {v.x, v.y}; }
    static engine::Vector2 GetYZ(const engine::Vector3& v) { return {v.y, v.z}; }
    static engine::Vector2 GetXZ(const engine::Vector3& v) { return {v.x, v.z}; }
    static void SetXY(engine::Vector3& v, const engine::Vector2& value) {
        v.x = value.x;
        v.y = value.y;
    }
    static void SetYZ(engine::Vector3& v, const engine::Vector2& value) {
        v.y = value.x;
        v.z = value.y;
    }
    static void SetXZ(engine::Vector3& v, const engine::Vector2& value) {
        v.x = value.x;
        v.z = value.y;
    }
    // A new curve with the same keys and wrap modes; a new gradient with the same
    // keys and mode.
    static engine::AnimationCurve Clone(const engine::AnimationCurve& curve) { return curve; }
    static engine::Gradient Clone(const engine::Gradient& gradient) { return gradient; }

    // --- logging -----------------------------------------------------------------

    // The text form of `obj` to the engine's log at information, warning or error
    // level; a null pointer or empty optional is written as "Null".
    template <class T>
    static void Log(const T& obj) {
        engine::Debug::Log(TextOf(obj));
    }
    template <class T>
    static void LogWarning(const T& obj) {
        engine::Debug::LogWarning(TextOf(obj));
    }
    template <class T>
    static void LogError(const T& obj) {
        engine::Debug::LogError(TextOf(obj));
    }

private:
    class PersistentComponent;
    static engine::Ref<engine::GameObject>& PersistentRef();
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
            if constexpr (
                std::is_pointer_v<T> || requires { obj.get(); } || requires { obj.has_value(); }) {
                if (!obj) return nullToString;
            }
            return lang::ToText(obj);
        }
    }
};

}  // namespace EngineExtensions
