#pragma once
// Destroying an engine object through the caller's handle, which is emptied
// first; an object already destroyed only has the handle emptied.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace KorvoCommon {

class SafeDestroyUtility {
public:
    SafeDestroyUtility() = delete;

    // Destroys at the end of the frame.
    template <class T>
    static void SafeDestroy(engine::Ref<T>& uObj) {
        engine::Ref<T> target = uObj;
        uObj = nullptr;
        if (target) engine::Object::Destroy(target);
    }
    // Destroys at once.
    template <class T>
    static void SafeDestroyImmediate(engine::Ref<T>& uObj) {
        engine::Ref<T> target = uObj;
        uObj = nullptr;
        if (target) engine::Object::DestroyImmediate(target);
    }
};

}  // namespace KorvoCommon
