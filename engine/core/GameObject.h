#pragma once
// GameObject: a named node of the scene hierarchy with a tag, a layer, an
// active flag and an ordered list of components, the first of which is always
// its Transform (or RectTransform). Objects belong to the engine: create them
// with Create, remove them with Object::Destroy, keep Ref<GameObject> across frames.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

class MonoBehaviour;
class RectTransform;

class GameObject final : public Object {
public:
    // Creates an active root object in the active scene (or the scene a scene
    // builder is filling). With withRectTransform its transform is a RectTransform.
    static GameObject* Create(std::string name = "New Game Object", bool withRectTransform = false);
    // Creates a root object in template space: outside every scene, never
    // active in the hierarchy (no hooks run), never found by Find. Templates
    // (prefabs) are built there and copied with Instantiate; children parented
    // under a template join template space.
    static GameObject* CreateTemplate(std::string name, bool withRectTransform = false);
    ~GameObject() override;

    Transform* transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0 to 31; throws lang::ArgumentOutOfRangeException otherwise.
    int32_t layer() const { return layer_; }
    void SetLayer(int32_t layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and in a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating calls Awake (first time) and OnEnable on the components of the
    // objects that become active in the hierarchy, parents before children;
    // deactivating calls OnDisable and stops their routines.
    void SetActive(bool value);
    // The scene of the object's root; the invalid scene in template space.
    Scene scene() const;
    bool isTemplate() const;

    // Attaches a new T (default-constructed). On an object active in the
    // hierarchy, Awake and then OnEnable run before this returns; Start runs
    // before the component's first Update. AddComponent<RectTransform>() turns
    // the Transform into a RectTransform (keeping parent, children, sibling
    // index and local values) unless it already is one (then null, logged).
    // AddComponent<Transform>() gives null (logged). Null on a destroyed object.
    template <class T>
    T* AddComponent();
    // The first component of type T in attach order, or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    void GetComponents(std::vector<T*>& results) const;
    // Depth-first over this object and its descendants (children in sibling
    // order); objects inactive in the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const;
    // This object, then its parent, up to the root (same rule for inactive objects).
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <class T>
    T* GetOrAddComponent() {
        if (T* c = GetComponent<T>()) return c;
        return AddComponent<T>();
    }
    int32_t componentCount() const { return static_cast<int32_t>(components_.size()); }
    // Throws lang::ArgumentOutOfRangeException outside [0, componentCount).
    Component* GetComponentAtIndex(int32_t index) const;
    // The component's index in this object's list, or -1.
    int32_t GetComponentIndex(const Component* component) const;

    // The first active object of the loaded scenes with this name, or null. A
    // name with '/' is a path ("a/b/c": an object c whose parent is b whose
    // parent is a, anywhere; "/a/b" starts at a root). Scenes in load order,
    // then DontDestroyOnLoad; roots in order, depth-first.
    static GameObject* Find(std::string_view name);
    // The first active object with the tag, or null (same order as Find).
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    using ComponentVisitor = bool (*)(Component*, void*);
    // Visits components depth-first (see GetComponentInChildren) until the
    // visitor returns true; true when it did.
    bool VisitComponentsInChildren(bool includeInactive, ComponentVisitor visit, void* context) const;
    bool VisitComponentsInParent(bool includeInactive, ComponentVisitor visit, void* context) const;

private:
    friend struct detail::World;
    friend class Transform;
    friend class RectTransform;
    friend class MonoBehaviour;
    struct PassKey {};

public:
    GameObject(PassKey, std::string name);  // engine use: see Create

private:
    Component* Attach(std::unique_ptr<Component> component, detail::CloneFunction clone, uint32_t hookMask);
    // The object's behaviours in attach order with their hook bits, as last listed, when
    // that listing still holds (null otherwise, or when there are more than kListed): see
    // listed_ below. MonoBehaviour::DeliverTo reads it instead of walking the components.
    static constexpr std::size_t kListed = 3;
    struct Listed {
        uint32_t count;
        const uint32_t* hooks;
        MonoBehaviour* const* behaviours;
    };
    bool ListBehaviours(Listed& out);
    RectTransform* AddRectTransform();
    static void ReportBadTransformAdd(const GameObject* target);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    int32_t sceneHandle_ = 0;
    int32_t tableIndex_ = -1;
    // The hook bits of every component the object has had (a superset of those of
    // the components it has): an object none of whose behaviours overrides a hook
    // is passed over without walking its components.
    uint32_t hooks_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false;
    bool dead_ = false;
    // The behaviours as ListBehaviours last found them, beside the flags a delivery reads
    // first. The list of components only grows by Attach (which counts in attaches_) once
    // the object exists (a copy's components are added before any hook runs), and shrinks
    // only by taking one out or clearing it; a component's hook bits never change. So the
    // listing holds while the count of attaches and the component count it was made at
    // both stand. listedCount_ is kNotListed before the first listing, kListed + 1 when
    // there were too many behaviours to list.
    static constexpr uint8_t kNotListed = 0xFF;
    uint8_t listedCount_ = kNotListed;
    uint32_t attaches_ = 0;
    uint32_t listedAttaches_ = 0;
    uint32_t listedSize_ = 0;
    uint32_t listedHooks_[kListed] = {};
    MonoBehaviour* listed_[kListed] = {};
};

inline Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive engine::Component");
    if constexpr (std::is_same_v<T, RectTransform>) {
        return AddRectTransform();
    } else if constexpr (std::is_same_v<T, Transform>) {
        ReportBadTransformAdd(this);
        return nullptr;
    } else {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        if (!Attach(std::move(component), &detail::CloneComponent<T>, detail::HookMaskOf<T>()))
            return nullptr;
        return raw;
    }
}

namespace detail {

// dynamic_cast<T*>(component), remembered per most-derived type: the cast of one type of
// object to T always lands at the same distance from the start of the whole object (or
// always fails), so a lookup is a compare after the first cast of each type. The general
// cast compares type names along the whole class tree, which every lookup by type paid.
// One table per thread serves every T: a table per T put half a kilobyte of static
// thread-local storage per instantiation into every thread, and past about a hundred of
// them no thread with a small stack could start (SDL's audio thread has 64 KB). The table is
// defined once, in GameObject.cpp: an inline definition gave every shared library of a
// sanitizer build its own 12 KB copy of static thread-local storage.
struct ComponentCastSlot {
    const std::type_info* target;
    const std::type_info* type;
    std::ptrdiff_t offset;  // from the whole object, or PTRDIFF_MIN when the cast fails
};
inline constexpr std::size_t kComponentCastSlots = 512;
extern constinit thread_local ComponentCastSlot componentCastSlots[kComponentCastSlots];

template <class T>
T* ComponentCast(Component* component) {
    if (component == nullptr) return nullptr;
    constexpr std::ptrdiff_t kFails = PTRDIFF_MIN;
    const std::type_info* target = &typeid(T);
    const std::type_info* type = &typeid(*component);
    char* whole = static_cast<char*>(dynamic_cast<void*>(component));
    const std::uintptr_t key =
        (reinterpret_cast<std::uintptr_t>(type) >> 4U) ^ ((reinterpret_cast<std::uintptr_t>(target) >> 4U) * 31U);
    ComponentCastSlot& slot = componentCastSlots[key % kComponentCastSlots];
    if (slot.type != type || slot.target != target) {
        T* cast = dynamic_cast<T*>(component);
        slot.target = target;
        slot.type = type;
        slot.offset = cast == nullptr ? kFails : reinterpret_cast<const char*>(cast) - whole;
        return cast;
    }
    return slot.offset == kFails ? nullptr : reinterpret_cast<T*>(whole + slot.offset);
}

}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = detail::ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& results) const {
    results.clear();
    for (const auto& c : components_)
        if (T* t = detail::ComponentCast<T>(c.get())) results.push_back(t);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> results;
    GetComponents(results);
    return results;
}

namespace detail {
// Visitors of the hierarchy lookups. The first T: stored in the T* behind `out`, and the
// walk stops.
template <class T>
bool TakeFirstComponent(Component* c, void* out) {
    if (T* t = ComponentCast<T>(c)) {
        *static_cast<T**>(out) = t;
        return true;
    }
    return false;
}
// Every T, appended to the std::vector<T*> behind `out`; the walk goes on.
template <class T>
bool CollectComponents(Component* c, void* out) {
    if (T* t = ComponentCast<T>(c)) static_cast<std::vector<T*>*>(out)->push_back(t);
    return false;
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInChildren(includeInactive, &detail::TakeFirstComponent<T>, &found);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const {
    results.clear();
    VisitComponentsInChildren(includeInactive, &detail::CollectComponents<T>, &results);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> results;
    GetComponentsInChildren(includeInactive, results);
    return results;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInParent(includeInactive, &detail::TakeFirstComponent<T>, &found);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> results;
    VisitComponentsInParent(includeInactive, &detail::CollectComponents<T>, &results);
    return results;
}

// Component's lookups forward to its object.
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& component) const {
    component = GetComponent<T>();
    return component != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
