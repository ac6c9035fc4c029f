#pragma once
// BaseRaycaster: a component that finds what lies under a pointer for the
// event system (the UI's GraphicRaycaster on a canvas). Enabled raycasters on
// active objects are registered; EventSystem::RaycastAll asks each of them and
// orders the hits.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class Camera;

class BaseRaycaster : public MonoBehaviour {
public:
    // Appends what lies under eventData.position to `results` (module set to this).
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera the hits are seen through (null for screen overlays).
    virtual Camera* eventCamera() const { return nullptr; }
    // Order of this raycaster's hits against other raycasters' (higher first);
    // the lowest value means "no priority".
    virtual int32_t sortOrderPriority() const { return std::numeric_limits<int32_t>::min(); }
    virtual int32_t renderOrderPriority() const { return std::numeric_limits<int32_t>::min(); }

    // The enabled raycasters on active objects, in enabling order.
    static const std::vector<BaseRaycaster*>& GetRaycasters();

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) : MonoBehaviour(other) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
