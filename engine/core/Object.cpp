#include "engine/core/Object.h"

#include <limits>

#include "engine/core/EngineInternal.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// Ids count up from 1 for the life of the process; running out is a hard error
// rather than a silent reuse.
int32_t NextInstanceId() {
    static int32_t next = 0;
    if (next == std::numeric_limits<int32_t>::max())
        throw lang::InvalidOperationException("Instance ids exhausted.");
    return ++next;
}

}  // namespace

Object::Object(std::string name) : instanceId_(NextInstanceId()), name_(std::move(name)) {}

Object::Object(const Object& other) : Trackable(other), instanceId_(NextInstanceId()), name_(other.name_) {}

Object::~Object() = default;

void Object::Destroy(Object* obj, float delay) {
    detail::World::QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->IsMarkedDestroyed()) return;
    detail::World::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* target) {
    if (!target || target->IsMarkedDestroyed()) return;
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(target)) go = c->gameObject();
    }
    if (!go) {
        Debug::LogWarning("DontDestroyOnLoad only works for game objects and components.");
        return;
    }
    if (detail::World::IsDying(go)) return;
    if (go->transform()->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects ('" +
            go->name() + "').");
        return;
    }
    int32_t from = detail::World::SceneOf(go);
    if (from == detail::kTemplateSpace || from == detail::kLimbo) {
        Debug::LogWarning("DontDestroyOnLoad cannot keep a template ('" + go->name() + "').");
        return;
    }
    int32_t to = detail::Scenes::DontDestroyOnLoadHandle();
    if (from == to) return;
    detail::Scenes::RemoveRoot(from, go);
    detail::Scenes::AddRoot(to, go);
    detail::World::SetSceneOfSubtree(go, to);
}

void detail::ThrowDestroyedAccess() {
    throw lang::NullReferenceException(
        "The object has been destroyed but you are still trying to access it.");
}

}  // namespace engine
