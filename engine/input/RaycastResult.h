#pragma once
// RaycastResult: one object hit by a pointer ray cast, with what orders it
// against the other hits (see EventSystem::RaycastAll).

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    // The object hit (null when nothing was).
    Ref<GameObject> gameObject;
    // The raycaster that found it; valid during the event system's processing only.
    BaseRaycaster* module = nullptr;
    // Distance from the event camera (0 without one).
    float distance = 0.f;
    // Place in the raycaster's own result list.
    float index = 0.f;
    // Drawing order within its canvas: higher is drawn later, on top.
    int32_t depth = 0;
    int32_t sortingLayer = 0;
    // Sort order of the canvas that sorts the object.
    int32_t sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return module != nullptr && gameObject.IsAlive(); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
