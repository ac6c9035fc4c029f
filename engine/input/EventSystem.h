#pragma once
// EventSystem: the UI's input hub, a component on one scene object that also
// carries the input modules. Each frame, at frame start after the input of
// the frame is applied (see Input), the current event system updates its
// modules and lets the current module process the input: ray casts, then
// enter, exit, down, up, click, initialise-drag, begin-drag, drag, end-drag
// and scroll through ExecuteEvents.
//
// Ray casts (RaycastAll) ask every enabled raycaster and order the hits, the
// topmost first: hits of raycasters with cameras of different depth by camera
// depth; then by the raycasters' sort priority (screen overlays above camera
// canvases); then by the sort order of the canvas that sorts each hit; then
// hits of different raycasters by their render priority (a later canvas on
// top) and hits of one raycaster by drawing depth (later in the hierarchy on
// top); then by distance and by the raycaster's own order.

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class BaseInputModule;

class EventSystem : public MonoBehaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other)
        : MonoBehaviour(other), pixelDragThreshold(other.pixelDragThreshold) {}

    // The first enabled event system on an active object, or null.
    static EventSystem* current();

    // Pixels a pointer must move from where it went down before a drag starts.
    int32_t pixelDragThreshold = 10;

    // The module that processed the last frame, or null.
    BaseInputModule* currentInputModule() const { return currentModule_.Get(); }
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

    // Every hit under eventData.position, topmost first (see the top of this file).
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // Whether the pointer (the mouse, -1, by default) is over an object the UI hit.
    bool IsPointerOverGameObject(int32_t pointerId = PointerEventData::kMousePointerId) const;

    // One processing pass: the frame calls it for the current event system.
    void Tick();

    // Orders two hits: true when `lhs` lies above `rhs`.
    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<BaseInputModule> currentModule_;
    Ref<GameObject> selected_;
};

}  // namespace engine
