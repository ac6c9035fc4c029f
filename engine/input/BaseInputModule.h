#pragma once
// BaseInputModule: turns the frame's input into UI events. Modules are
// components on the event system's object; each frame the event system calls
// UpdateModule on all of them, makes the first supported one that wants to be
// active the current module, and calls its Process. The game subclasses one
// (see StandaloneInputModule).

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class EventSystem;

class BaseInputModule : public MonoBehaviour {
public:
    // Turns this frame's input into events (the current module only).
    virtual void Process() = 0;
    // Brings the module's own input state up to date (every module, every frame).
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    // Whether the module wants to be the current one (by default: while enabled).
    virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
    // Called when the module becomes, or stops being, the current module.
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    // Whether the pointer is over an object the UI hit (the mouse, -1, by default).
    virtual bool IsPointerOverGameObject(int32_t pointerId) const {
        (void)pointerId;
        return false;
    }

    // The event system on this module's object, or null.
    EventSystem* eventSystem() const;

    // The first hit that names an object, or an empty result.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    // The nearest object that is `a` or an ancestor of it and also `b` or an
    // ancestor of `b`; null when they share none.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

protected:
    BaseInputModule() = default;
    BaseInputModule(const BaseInputModule& other) : MonoBehaviour(other) {}

    // Moves the pointer's hover from eventData.pointerEnter to `newEnterTarget`:
    // exit to the objects left (from the old object up to the common root, not
    // included), enter to those entered (from the new object up to the common
    // root). A null target exits everything hovered.
    void HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget);

    // The hits of the current ray cast (reused from frame to frame).
    std::vector<RaycastResult> m_RaycastResultCache;
};

}  // namespace engine
