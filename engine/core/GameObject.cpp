/*
 * Implements scene objects: creating them, attaching components, toggling the active flag and
 * searching the hierarchy. State changes end in detail::World, which owns creation and runs the
 * lifecycle hooks, while tag changes and attaches also notify StructureChanges. Component lookups
 * pass through two walks, down to the children or up to the parents, that take a plain function
 * pointer and a context. The scene-wide finds share one depth-first search over the live root
 * lists and differ only in their match function.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ContactHooks.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StructureChanges.h"
#include "lang/Exceptions.h"

namespace engine {

namespace detail {
// A zeroed slot holds null type pointers, which equal no typeid address, so the first lookup that
// lands on it misses and fills it. Two type pairs that hash to one slot just overwrite each other.
constinit thread_local ComponentCastSlot componentCastSlots[kComponentCastSlots] = {};

uint32_t HookBitsOf(const GameObject* go) {
    return go ? World::HooksOf(go) : 0u;
}
}  // namespace detail

GameObject::GameObject(PassKey, std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

// The target scene is resolved here, at the call, so it depends on which scene is current at that
// moment.
GameObject* GameObject::Create(std::string name, bool withRectTransform) {
    return detail::World::CreateGameObject(std::move(name), withRectTransform,
                                           detail::Scenes::TargetForNewObjects());
}

GameObject* GameObject::CreateTemplate(std::string name, bool withRectTransform) {
    return detail::World::CreateGameObject(std::move(name), withRectTransform, detail::kTemplateSpace);
}

// The check comes before the move, so a rejected empty tag leaves the old one in place.
void GameObject::SetTag(std::string tag) {
    if (tag.empty()) throw lang::ArgumentException("A tag cannot be empty.", "tag");
    tag_ = std::move(tag);
    StructureChanges::Note();
}

void GameObject::SetLayer(int32_t layer) {
    if (layer < 0 || layer > 31)
        throw lang::ArgumentOutOfRangeException("layer", "A layer must be between 0 and 31.");
    layer_ = layer;
}

// The flag is stored before the hierarchy update, which recomputes the effective state and runs
// the hooks it calls for. Setting the value it already has does nothing, so no hook repeats.
void GameObject::SetActive(bool value) {
    if (dead_ || activeSelf_ == value) return;
    activeSelf_ = value;
    detail::World::UpdateActiveInHierarchy(this);
}

Scene GameObject::scene() const {
    return detail::Scenes::MakeScene(sceneHandle_);
}

bool GameObject::isTemplate() const {
    return sceneHandle_ == detail::kTemplateSpace;
}

Component* GameObject::GetComponentAtIndex(int32_t index) const {
    if (index < 0 || index >= componentCount())
        throw lang::ArgumentOutOfRangeException("index", "Component index out of range.");
    return components_[static_cast<size_t>(index)].get();
}

int32_t GameObject::GetComponentIndex(const Component* component) const {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i].get() == component) return static_cast<int32_t>(i);
    return -1;
}

// Takes ownership of the component and returns a borrowed pointer. On a dead object it logs and
// returns null, and the component is deleted with the argument.
Component* GameObject::Attach(std::unique_ptr<Component> component, detail::CloneFunction clone,
                              uint32_t hookMask) {
    if (dead_) {
        Debug::LogError("Cannot add a component to '" + name() + "': the object has been destroyed.");
        return nullptr;
    }
    component->gameObject_ = this;
    component->cloneFunction_ = clone;
    component->hookMask_ = hookMask;
    // Counts only stay hooks this object never had, so it must run before hooks_ absorbs the mask.
    // If hooks_ already holds the trigger bit and the mask brings only that bit, the result is
    // zero and nothing is counted.
    if ((hookMask & ~hooks_ & (detail::kHookTriggerStay2D | detail::kHookCollisionStay2D)) != 0)
        ++detail::stayHookGrowth;
    hooks_ |= hookMask;
    ++attaches_;
    StructureChanges::Note();
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Refresh can run Awake and OnEnable at once, so it comes last: by then the component knows
    // its object, is in the list and has its hook bits recorded.
    detail::World::Refresh(raw);
    return raw;
}

// Both stamps are needed: taking out one component and attaching another restores the size but not
// the attach count, while a removal alone changes only the size. The arrays handed out belong to
// this object and are overwritten by the next relisting.
bool GameObject::ListBehaviours(Listed& out) {
    const auto size = static_cast<uint32_t>(components_.size());
    if (listedCount_ == kNotListed || listedAttaches_ != attaches_ || listedSize_ != size) {
        uint8_t count = 0;
        for (const auto& c : components_) {
            Component* component = c.get();
            if (!component->isMonoBehaviour_) continue;
            // With kListed at 3, a fourth behaviour sets the count to 4 and ends the walk. That
            // count is stored too, so later calls return false without walking again until a stamp
            // changes.
            if (count == kListed) {
                count = kListed + 1;
                break;
            }
            listed_[count] = static_cast<MonoBehaviour*>(component);
            listedHooks_[count] = component->hookMask_;
            ++count;
        }
        listedCount_ = count;
        listedAttaches_ = attaches_;
        listedSize_ = size;
    }
    if (listedCount_ > kListed) return false;
    out = Listed{listedCount_, listedHooks_, listed_};
    return true;
}

void GameObject::ReportBadTransformAdd(const GameObject* target) {
    Debug::LogError("Can't add component 'Transform' to '" + target->name() +
                    "' because such a component is already added to the game object.");
}

// ---- hierarchy walks ----

namespace {

// An inactive object ends the descent for its whole subtree, because nothing below it can be
// active in the hierarchy.
bool VisitDown(const GameObject* go, bool includeInactive, GameObject::ComponentVisitor visit,
               void* context) {
    if (!includeInactive && !go->activeInHierarchy()) return false;
    for (int32_t i = 0; i < go->componentCount(); ++i)
        if (visit(go->GetComponentAtIndex(i), context)) return true;
    Transform* t = go->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (VisitDown(t->GetChild(i)->gameObject(), includeInactive, visit, context)) return true;
    return false;
}

}  // namespace

bool GameObject::VisitComponentsInChildren(bool includeInactive, ComponentVisitor visit,
                                           void* context) const {
    return VisitDown(this, includeInactive, visit, context);
}

// Unlike the downward walk, an inactive object is only skipped here and the climb goes on, since
// its parent may still be active.
bool GameObject::VisitComponentsInParent(bool includeInactive, ComponentVisitor visit, void* context) const {
    for (const GameObject* go = this; go;) {
        if (includeInactive || go->activeInHierarchy_) {
            for (const auto& c : go->components_)
                if (visit(c.get(), context)) return true;
        }
        Transform* parent = go->transform_->parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return false;
}

// ---- scene-wide search ----

namespace {

// Keeps empty parts: "a//b" gives "a", "", "b", and "a/" gives "a", "". Even an empty path yields
// one part, so Find can read parts[0]. The views point into the caller's text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// An active descendant of `go` along parts[index..], each step a direct child.
GameObject* FollowActivePath(GameObject* go, const std::vector<std::string_view>& parts, size_t index) {
    // Backtracks over siblings that share a name: for "a/b/c" with two children b, a first b
    // without an active c does not stop the search from trying the second.
    if (index == parts.size()) return go;
    Transform* t = go->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeInHierarchy() || child->name() != parts[index]) continue;
        if (GameObject* found = FollowActivePath(child, parts, index + 1)) return found;
    }
    return nullptr;
}

template <class Match>
GameObject* SearchActive(GameObject* go, bool isRoot, Match& match) {
    if (!go->activeInHierarchy()) return nullptr;
    if (GameObject* found = match(go, isRoot)) return found;
    Transform* t = go->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (GameObject* found = SearchActive(t->GetChild(i)->gameObject(), false, match)) return found;
    return nullptr;
}

// The first non-null match ends the search. The root lists are iterated in place, so a match
// function must not add or remove roots.
template <class Match>
GameObject* SearchLiveScenes(Match& match) {
    std::vector<std::vector<GameObject*>*> lists;
    detail::Scenes::LiveRootLists(lists);
    for (auto* roots : lists)
        for (GameObject* root : *roots)
            if (GameObject* found = SearchActive(root, true, match)) return found;
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const bool rooted = name.front() == '/';
    if (rooted) name.remove_prefix(1);
    // "/a" has no slash left once the prefix is gone, yet it takes the path route, as only that
    // matcher checks for a root.
    if (name.find('/') == std::string_view::npos && !rooted) {
        auto match = [name](GameObject* go, bool) -> GameObject* {
            return go->name() == name ? go : nullptr;
        };
        return SearchLiveScenes(match);
    }
    const std::vector<std::string_view> parts = SplitPath(name);
    auto match = [&](GameObject* go, bool isRoot) -> GameObject* {
        if ((rooted && !isRoot) || go->name() != parts[0]) return nullptr;
        return FollowActivePath(go, parts, 1);
    };
    return SearchLiveScenes(match);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto match = [tag](GameObject* go, bool) -> GameObject* { return go->CompareTag(tag) ? go : nullptr; };
    return SearchLiveScenes(match);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    // Returning null even on a hit keeps the search going through every active object.
    auto match = [&](GameObject* go, bool) -> GameObject* {
        if (go->CompareTag(tag)) found.push_back(go);
        return nullptr;
    };
    SearchLiveScenes(match);
    return found;
}

}  // namespace engine
