#pragma once
// Scene-object helpers used all over the game. Absent objects are ignored.
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "lang/Delegate.h"

namespace Korvo::Engine {

class GameObjUitl {
public:
    GameObjUitl() = delete;

    // Sets the object's own active flag, only when it differs.
    static void SetObjActive(::engine::GameObject* self, bool active);
    // Destroys (at the end of the frame) the object of every direct child.
    static void DestroyAllChildren(::engine::Transform* self);
    // The object's T, or a new one.
    template <class T>
    static T* GetOrAddComponent(::engine::GameObject* go) {
        if (!go) return nullptr;
        return go->GetOrAddComponent<T>();
    }
    // Without `parent`: the scene-wide find by name or path; with it, the
    // descendant at `path` below `parent`; null when absent.
    static ::engine::GameObject* FindObj(std::string_view path, ::engine::Transform* parent = nullptr);
    // A routine (start it on a host behaviour) that looks for `path` up to
    // `retryCount` times, `retryInterval` seconds apart: calls `onFind` with the
    // object when found; after the last failed attempt writes "can not find
    // gameObject :::\n<path>" to the engine's error log and calls `onFail`. A
    // count of 0 or less ends at once, silently.
    static ::engine::Routine FindGameObject(std::string path, lang::Action<::engine::GameObject*> onFind,
                                            lang::Action<> onFail, float retryInterval, int retryCount);
};

}  // namespace Korvo::Engine
