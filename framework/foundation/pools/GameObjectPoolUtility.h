#pragma once
// Taking and giving back copies of scene objects by naming only the original or
// the copy, through the singleton GameObjectPoolManager (made on first use). A
// copy comes back inactive, under its pool's object: the caller activates and
// places it. An object no pool takes back is destroyed rather than leaked.

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/foundation/pools/GameObjectPoolManager.h"

namespace KorvoCommon {

class GameObjectPoolUtility {
public:
    GameObjectPoolUtility() = delete;

    // A copy of `original` from its pool (made on first use), or null.
    static engine::GameObject* GetFromPool(engine::GameObject* original);
    // The T of a copy of the component's own object; null when no copy was had.
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* GetFromPool(T* original) {
        if (!original) throw lang::ArgumentNullException("go");
        engine::GameObject* copy = GetFromPool(original->gameObject());
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Gives a copy back to its pool by its id. When no pool takes it (no pool,
    // pool not in Standby, not one of its copies) it is logged and destroyed, and
    // the result is false. Null throws lang::ArgumentNullException("go").
    static bool ReleaseToPool(engine::GameObject* instance);
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static bool ReleaseToPool(T* inst) {
        if (!inst) throw lang::ArgumentNullException("go");
        return ReleaseToPool(inst->gameObject());
    }

    // Empties the caller's variable, then gives the object back; false for an
    // empty or destroyed one.
    static bool SafeReleaseToPool(engine::Ref<engine::GameObject>& instance);
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static bool SafeReleaseToPool(engine::Ref<T>& inst) {
        T* component = inst.Get();
        inst = nullptr;
        if (!component) return false;
        return ReleaseToPool(component->gameObject());
    }

    static bool SetAsOriginalObject(engine::GameObject* instance);
};

}  // namespace KorvoCommon
