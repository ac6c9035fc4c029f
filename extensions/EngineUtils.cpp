/*
 * Feeds five shared callback lists from engine frame events and supplies static helpers for
 * transforms, rectangles, cameras and event triggers. Initialize creates one persistent object
 * whose component forwards three engine callbacks and two coroutine waits to the lists. The lists
 * live apart from that object, so subscriptions can be made before it exists and outlast it. The
 * recursive hierarchy walks allow for callbacks that destroy the transform being visited.
 */
#include "extensions/EngineUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "extensions/CommonPool.h"
#include "extensions/ScriptableComponent.h"

namespace EngineExtensions {

// A function-local static is built on first use, so code running during static initialisation can
// already subscribe.
EngineUtils::FrameLists& EngineUtils::Lists() {
    static FrameLists lists;
    return lists;
}

FrameCallbackList* EngineUtils::ListOf(UpdateMode mode) {
    FrameLists& l = Lists();
    switch (mode) {
        case UpdateMode::Update:
            return &l.update;
        case UpdateMode::LateUpdate:
            return &l.lateUpdate;
        case UpdateMode::FixedUpdate:
            return &l.fixedUpdate;
        case UpdateMode::WaitForFixedUpdate:
            return &l.waitForFixedUpdate;
        case UpdateMode::WaitForEndOfFrame:
            return &l.waitForEndOfFrame;
    }
    return nullptr;
}

void EngineUtils::ClearUpdates() {
    FrameLists& l = Lists();
    for (FrameCallbackList* list :
         {&l.fixedUpdate, &l.waitForFixedUpdate, &l.update, &l.lateUpdate, &l.waitForEndOfFrame})
        list->Clear();
}

engine::Rect EngineUtils::Encapsulate(const engine::Rect& rect, const engine::Vector2& point) {
    // Works on edges and converts back to a size at the end: a rectangle from (0, 0) to (2, 2)
    // with point (3, -1) becomes position (0, -1), size (3, 3).
    float xMin = rect.x(), yMin = rect.y(), xMax = rect.xMax(), yMax = rect.yMax();
    if (point.x < xMin) xMin = point.x;
    if (point.x > xMax) xMax = point.x;
    if (point.y < yMin) yMin = point.y;
    if (point.y > yMax) yMax = point.y;
    return engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

engine::Rect EngineUtils::GetIntersection(const engine::Rect& rect, const engine::Rect& other) {
    const float x = std::max(rect.x(), other.x());
    const float y = std::max(rect.y(), other.y());
    // The size is not clamped, so its sign shows disjoint rectangles: x ranges 0 to 4 and 6 to 8
    // give x = 6 and width 4 - 6 = -2.
    return engine::Rect(x, y, std::min(rect.xMax(), other.xMax()) - x,
                        std::min(rect.yMax(), other.yMax()) - y);
}

// ---------------------------------------------------------------------------------
// The persistent object and its component.

class EngineUtils::PersistentComponent final : public ScriptableComponent {
public:
    PersistentComponent() = default;
    PersistentComponent(const PersistentComponent&) = default;

    // The two wait points are driven by coroutines started here, while the three overrides below
    // serve the other lists directly.
    void Start() override {
        StartCoroutine(FixedStepWait());
        StartCoroutine(EndOfFrameWait());
    }
    void FixedUpdate() override { InvokeIfAny(EngineUtils::fixedUpdate()); }
    void Update() override { InvokeIfAny(EngineUtils::update()); }
    void LateUpdate() override { InvokeIfAny(EngineUtils::lateUpdate()); }

private:
    static void InvokeIfAny(const FrameCallbackList& list) {
        if (!list.IsEmpty()) list.Invoke();
    }
    // Each routine keeps one wait request for its whole run.
    static engine::Routine FixedStepWait() {
        engine::WaitForFixedUpdate wait;
        // The loop has no exit of its own and looks the list up on each pass, so callbacks
        // subscribed later are picked up. The wait comes first, so starting the routine invokes
        // nothing by itself.
        while (true) {
            co_await wait;
            InvokeIfAny(EngineUtils::waitForFixedUpdate());
        }
    }
    static engine::Routine EndOfFrameWait() {
        engine::WaitForEndOfFrame wait;
        while (true) {
            co_await wait;
            InvokeIfAny(EngineUtils::waitForEndOfFrame());
        }
    }
};

engine::Ref<engine::GameObject>& EngineUtils::PersistentRef() {
    static engine::Ref<engine::GameObject> object;
    return object;
}

void EngineUtils::Initialize() {
    if (PersistentRef()) return;
    engine::GameObject* object = engine::GameObject::Create("Persistent");
    PersistentRef() = object;
    object->AddComponent<PersistentComponent>();
    ResetLocal(object->transform());
    engine::Object::DontDestroyOnLoad(object);
}

// ---------------------------------------------------------------------------------
// Time and objects.

float EngineUtils::GetDeltaTime(TimeMode timeMode) {
    return timeMode == TimeMode::Normal ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
}

void EngineUtils::SetTimeScaleAndFixedUpdateFrequency(float timeScale, float fixedFrequency) {
    engine::Time::SetTimeScale(timeScale);
    // The step is in scaled time, so it shrinks with the time scale: scale 0.5 at 50 steps per
    // second gives 0.01, which lasts 0.02 s of real time.
    engine::Time::SetFixedDeltaTime(timeScale / fixedFrequency);
}

void EngineUtils::DestroySafely(engine::Object* object) {
    if (!object || !object->IsTrackedAlive()) return;
    engine::Object::Destroy(object);
}

engine::Scene EngineUtils::FindScene(const std::function<bool(const engine::Scene&)>& match) {
    const int32_t i = FindSceneIndex(match);
    return i < 0 ? engine::Scene() : engine::SceneManager::GetSceneAt(i);
}

int32_t EngineUtils::FindSceneIndex(const std::function<bool(const engine::Scene&)>& match) {
    const int32_t n = engine::SceneManager::sceneCount();
    for (int32_t i = 0; i < n; ++i)
        if (match(engine::SceneManager::GetSceneAt(i))) return i;
    return -1;
}

engine::RectTransform* EngineUtils::GetRectTransform(engine::Component* component) {
    if (!component) throw lang::ArgumentNullException("component");
    // dynamic_cast gives null for a transform that is not a RectTransform; that becomes an
    // exception, so the result is never null.
    auto* rect = dynamic_cast<engine::RectTransform*>(component->transform());
    if (!rect) throw lang::InvalidCastException();
    return rect;
}

engine::RectTransform* EngineUtils::GetRectTransform(engine::GameObject* gameObject) {
    if (!gameObject) throw lang::ArgumentNullException("gameObject");
    auto* rect = dynamic_cast<engine::RectTransform*>(gameObject->transform());
    if (!rect) throw lang::InvalidCastException();
    return rect;
}

std::string EngineUtils::GetFullName(engine::Transform* transform) {
    if (!transform) throw lang::ArgumentNullException("transform");
    // Parent links lead from the object up to the root, so they are collected first and read
    // backwards to write the root before its descendants.
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = transform; t; t = t->parent())
        chain.push_back(t);
    std::string* builder = nullptr;
    // The string belongs to the pool and is only borrowed for this call, so the function returns a
    // copy of its text.
    auto scope = StringBuilderPool::global().Spawn(builder);
    *builder += transform->gameObject()->scene().name();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        *builder += '/';
        *builder += (*it)->name();
    }
    return *builder;
}

std::string EngineUtils::GetFullName(engine::GameObject* gameObject) {
    if (!gameObject) throw lang::ArgumentNullException("gameObject");
    return GetFullName(gameObject->transform());
}

void EngineUtils::ResetLocal(engine::Transform* transform) {
    if (!transform) throw lang::ArgumentNullException("transform");
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
}

// ---------------------------------------------------------------------------------
// Component setters.

namespace {
// Lets a null check stand inside an expression: it throws with the given argument name or hands
// the object back by reference, so callers can read from it in the same statement.
template <class T>
T& Checked(T* p, const char* name) {
    if (!p) throw lang::ArgumentNullException(name);
    return *p;
}
}  // namespace

// Generates one setter per axis. The position is read into a local vector, one field is replaced
// and the whole vector is written back, since changing the local copy alone would leave the
// transform as it was.
#define KORVO_SET_LOCAL(Name, Field)                                 \
    void EngineUtils::Name(engine::Transform* t, float value) {      \
        engine::Vector3 p = Checked(t, "transform").localPosition(); \
        p.Field = value;                                             \
        t->SetLocalPosition(p);                                      \
    }
KORVO_SET_LOCAL(SetLocalPositionX, x)
KORVO_SET_LOCAL(SetLocalPositionY, y)
KORVO_SET_LOCAL(SetLocalPositionZ, z)
#undef KORVO_SET_LOCAL

void EngineUtils::SetLocalPositionXY(engine::Transform* t, float x, float y) {
    engine::Vector3 p = Checked(t, "transform").localPosition();
    p.x = x;
    p.y = y;
    t->SetLocalPosition(p);
}

// The same read, replace and write back for rectangle properties; getter and setter are separate
// parameters because their names differ.
#define KORVO_SET_RECT(Name, Getter, Setter, Field)                 \
    void EngineUtils::Name(engine::RectTransform* t, float value) { \
        engine::Vector2 v = Checked(t, "rectTransform").Getter();   \
        v.Field = value;                                            \
        t->Setter(v);                                               \
    }
KORVO_SET_RECT(SetAnchoredPositionX, anchoredPosition, SetAnchoredPosition, x)
KORVO_SET_RECT(SetAnchoredPositionY, anchoredPosition, SetAnchoredPosition, y)
KORVO_SET_RECT(SetSizeDeltaX, sizeDelta, SetSizeDelta, x)
KORVO_SET_RECT(SetSizeDeltaY, sizeDelta, SetSizeDelta, y)
KORVO_SET_RECT(SetAnchorMinX, anchorMin, SetAnchorMin, x)
KORVO_SET_RECT(SetAnchorMinY, anchorMin, SetAnchorMin, y)
KORVO_SET_RECT(SetAnchorMaxX, anchorMax, SetAnchorMax, x)
KORVO_SET_RECT(SetAnchorMaxY, anchorMax, SetAnchorMax, y)
KORVO_SET_RECT(SetPivotX, pivot, SetPivot, x)
KORVO_SET_RECT(SetPivotY, pivot, SetPivot, y)
#undef KORVO_SET_RECT

// ---------------------------------------------------------------------------------
// Hierarchy walks.

void EngineUtils::TraverseHierarchy(engine::Transform* root,
                                    const std::function<void(engine::Transform*)>& operate,
                                    int32_t depthLimit) {
    if (!root) throw lang::ArgumentNullException("root");
    // operate may destroy root, and the raw pointer would not show it; the Ref does, so it is
    // tested before root is used again.
    engine::Ref<engine::Transform> self(root);
    operate(root);
    if (depthLimit == 0 || !self) return;
    const int32_t n = root->childCount();
    // self is tested before root->childCount() for that reason. The second bound covers children
    // removed during the walk, while n leaves out those added during it. A negative limit moves
    // away from 0, so it never stops the descent.
    for (int32_t i = 0; i < n && self && i < root->childCount(); ++i)
        TraverseHierarchy(root->GetChild(i), operate, depthLimit - 1);
}

void EngineUtils::InverseTraverseHierarchy(engine::Transform* root,
                                           const std::function<void(engine::Transform*)>& operate,
                                           int32_t depthLimit) {
    if (!root) throw lang::ArgumentNullException("root");
    engine::Ref<engine::Transform> self(root);
    if (depthLimit != 0) {
        const int32_t n = root->childCount();
        for (int32_t i = 0; i < n && self && i < root->childCount(); ++i)
            InverseTraverseHierarchy(root->GetChild(i), operate, depthLimit - 1);
    }
    // A callback on a descendant may have destroyed root, which is then skipped.
    if (self) operate(root);
}

engine::Transform* EngineUtils::SearchHierarchy(engine::Transform* root,
                                                const std::function<bool(engine::Transform*)>& match,
                                                int32_t depthLimit) {
    if (!root) throw lang::ArgumentNullException("root");
    engine::Ref<engine::Transform> self(root);
    if (match(root)) return root;
    if (depthLimit == 0 || !self) return nullptr;
    const int32_t n = root->childCount();
    for (int32_t i = 0; i < n && self && i < root->childCount(); ++i)
        if (engine::Transform* hit = SearchHierarchy(root->GetChild(i), match, depthLimit - 1)) return hit;
    return nullptr;
}

// Steps through the subtree without a stack: down to the first child if there is one, otherwise up
// until an ancestor has a next sibling. _index is the current transform's place among its siblings
// and must follow both moves. With root holding A (child A1) and B, index 1 after A1 is past A's
// only child, so the walk climbs to A, restores index 0 and then finds B at 1.
bool EngineUtils::TransformDescendantsEnumerable::Enumerator::MoveNext() {
    if (!started_) {
        started_ = true;
        _currnet = _root;
        _index = 0;
        return static_cast<bool>(_currnet);
    }
    engine::Transform* current = _currnet.Get();
    // Covers a destroyed current or root, and a call after the end. Setting started_ again after
    // Reset keeps further calls returning false instead of restarting at the root.
    if (!current || !_root) {
        Reset();
        started_ = true;
        return false;
    }
    if (current->childCount() > 0) {
        _currnet = current->GetChild(0);
        _index = 0;
        return true;
    }
    while (current != _root.Get()) {
        engine::Transform* parent = current->parent();
        if (!parent) break;
        ++_index;
        if (_index < parent->childCount()) {
            _currnet = parent->GetChild(_index);
            return true;
        }
        current = parent;
        _currnet = parent;
        _index = parent->GetSiblingIndex();
    }
    _currnet = nullptr;
    _index = -1;
    return false;
}

engine::Rect EngineUtils::GetRectTransformWorldRect(engine::RectTransform* rectTransform) {
    engine::RectTransform& rt = Checked(rectTransform, "rectTransform");
    const engine::Rect local = rt.rect();
    const engine::Vector3 a = rt.TransformPoint(engine::Vector3(local.xMin(), local.yMin(), 0));
    const engine::Vector3 b = rt.TransformPoint(engine::Vector3(local.xMax(), local.yMax(), 0));
    // An unrotated rectangle spanning -50 to 50 at scale 2 and world x 100 gives x = 0 and width
    // 200. The corners are not sorted, so mirroring gives a negative size.
    return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

// ---------------------------------------------------------------------------------
// Cameras.

float EngineUtils::ScreenToWorldSize(const engine::Camera* camera, float pixelSize, float clipPlane) {
    const engine::Camera& c = Checked(camera, "camera");
    const auto h = static_cast<float>(c.pixelHeight());
    // An orthographic view is 2 * orthographicSize high at any depth: size 5, 1000 pixels and
    // pixelSize 100 give 1 unit. In perspective the height grows with clipPlane, the distance
    // measured at.
    if (c.orthographic()) return 2.f * c.orthographicSize() * pixelSize / h;
    return 2.f * pixelSize * clipPlane * std::tan(c.fieldOfView() * 0.5f * 0.017453292f) / h;
}

float EngineUtils::WorldToScreenSize(const engine::Camera* camera, float worldSize, float clipPlane) {
    const engine::Camera& c = Checked(camera, "camera");
    const auto h = static_cast<float>(c.pixelHeight());
    // d is half the visible height in world units, so this inverts ScreenToWorldSize: 1 unit at
    // size 5 and 1000 pixels gives 1000 * 0.5 / 5 = 100 pixels.
    const float d =
        c.orthographic() ? c.orthographicSize() : std::tan(c.fieldOfView() * 0.5f * 0.017453292f) * clipPlane;
    return h * worldSize * 0.5f / d;
}

engine::Vector4 EngineUtils::GetClipPlane(const engine::Camera* camera, const engine::Vector3& point,
                                          const engine::Vector3& normal) {
    const engine::Matrix4x4 m = Checked(camera, "camera").worldToCameraMatrix();
    const engine::Vector3 p = m.MultiplyPoint(point);
    engine::Vector3 n = m.MultiplyVector(normal);
    const float length = n.magnitude();
    // A normal too short to normalise becomes zero instead of being divided by almost nothing; the
    // whole plane is then zero.
    n = length < 0.00001f ? engine::Vector3::zero : n / length;
    return engine::Vector4(n.x, n.y, n.z, -engine::Vector3::Dot(p, n));
}

engine::Vector4 EngineUtils::GetZBufferParams(const engine::Camera* camera) {
    const engine::Camera& c = Checked(camera, "camera");
    const double f = c.farClipPlane(), n = c.nearClipPlane();
    // Reversed depth puts the near plane at 1 and the far plane at 0. For near 0.5 and far 100 the
    // result is (199, 1, 1.99, 0.01): depth 1 gives 1 / (1.99 + 0.01) = 0.5, the near distance,
    // and depth 0 gives 1 / 0.01 = 100.
    if (engine::Camera::usesReversedZBuffer()) {
        return engine::Vector4(static_cast<float>(f / n - 1.0), 1.f, static_cast<float>(1.0 / n - 1.0 / f),
                               static_cast<float>(1.0 / f));
    }
    return engine::Vector4(static_cast<float>(1.0 - f / n), static_cast<float>(f / n),
                           static_cast<float>(1.0 / f - 1.0 / n), static_cast<float>(1.0 / n));
}

// ---------------------------------------------------------------------------------
// Event triggers.

void EngineUtils::AddListener(engine::EventTrigger* trigger, engine::EventTriggerType type,
                              const lang::Action<engine::BaseEventData*>& callback) {
    auto& entries = Checked(trigger, "trigger").triggers();
    for (auto& e : entries) {
        if (e.eventID == type) {
            e.callback.Add(callback);
            return;
        }
    }
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.Add(callback);
    entries.push_back(std::move(entry));
}

void EngineUtils::RemoveListener(engine::EventTrigger* trigger, engine::EventTriggerType type,
                                 const lang::Action<engine::BaseEventData*>& callback) {
    // Stops at the first entry of the type, the same one AddListener extends; without such an
    // entry nothing happens.
    for (auto& e : Checked(trigger, "trigger").triggers()) {
        if (e.eventID == type) {
            e.callback.Remove(callback);
            return;
        }
    }
}

}  // namespace EngineExtensions
