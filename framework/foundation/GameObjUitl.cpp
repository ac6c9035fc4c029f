/*
 * Null-tolerant shortcuts over scene objects, plus a coroutine that polls FindObj until an object
 * turns up or its attempts run out.
 */
#include "framework/foundation/GameObjUitl.h"

#include "engine/LogConsole.h"

namespace Korvo::Engine {

void GameObjUitl::SetObjActive(::engine::GameObject* self, bool active) {
    if (self && self->activeSelf() != active) self->SetActive(active);
}

void GameObjUitl::DestroyAllChildren(::engine::Transform* self) {
    if (!self) return;
    // Destroy waits for the end of the frame, so childCount holds still and counting upward skips
    // no child.
    for (int32_t i = 0; i < self->childCount(); ++i)
        ::engine::Object::Destroy(self->GetChild(i)->gameObject());
}

::engine::GameObject* GameObjUitl::FindObj(std::string_view path, ::engine::Transform* parent) {
    if (!parent) return ::engine::GameObject::Find(path);
    ::engine::Transform* found = parent->Find(path);
    return found ? found->gameObject() : nullptr;
}

::engine::Routine GameObjUitl::FindGameObject(std::string path, lang::Action<::engine::GameObject*> onFind,
                                              lang::Action<> onFail, float retryInterval, int retryCount) {
    for (int attempt = 0; attempt < retryCount; ++attempt) {
        if (::engine::GameObject* found = FindObj(path)) {
            if (!onFind.IsEmpty()) onFind.Invoke(found);
            co_return;
        }
        // A wait separates attempts but none follows the last: with retryCount 3, attempts 0 and 1
        // wait, attempt 2 logs and calls onFail.
        if (attempt < retryCount - 1) {
            co_await ::engine::WaitForSeconds(retryInterval);
            continue;
        }
        ::engine::Debug::LogError("can not find gameObject :::\n" + path);
        if (!onFail.IsEmpty()) onFail.Invoke();
    }
}

}  // namespace Korvo::Engine
