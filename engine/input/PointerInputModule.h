#pragma once
// PointerInputModule: the pointer bookkeeping shared by input modules: one
// PointerEventData per pointer id (touches by finger id, the mouse as -1), the
// ray cast that finds what lies under each, hover (enter and exit) and drags.
//
// Press rules (ProcessPress): the down goes to the nearest object from the one
// hit up through its parents that handles down, else to the nearest that
// handles click (so a blocker without handlers swallows the press); the drag
// target, chosen at the press the same way for drag handlers, gets the
// initialise-drag event. The up goes to the pressed object; a click follows
// when the release is over an object whose click handler is the pressed
// object, unless a drag started. A drag starts once the pointer moved past the
// event system's threshold from where it went down; the drag target keeps
// getting the drag events until the release, wherever the pointer goes.

#include <memory>
#include <vector>

#include "engine/input/BaseInputModule.h"
#include "engine/input/Input.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int32_t kMouseLeftId = PointerEventData::kMousePointerId;

    bool IsPointerOverGameObject(int32_t pointerId) const override;
    // The data of a pointer in progress, or null.
    PointerEventData* GetLastPointerEventData(int32_t pointerId) const;
    int32_t PointerCount() const { return static_cast<int32_t>(m_PointerData.size()); }

protected:
    PointerInputModule() = default;
    PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}

    // The pointer's data; made when missing and `create` (then `created` is true).
    PointerEventData* GetPointerData(int32_t id, bool create, bool& created);
    void RemovePointerData(PointerEventData* data);
    // The touch's data with its position, delta and current ray cast; `pressed`
    // and `released` say whether the touch began or went away in this frame.
    PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    // The left mouse button's data with its current ray cast (null without a mouse).
    PointerEventData* GetMousePointerEventData();
    // Fills eventData.pointerCurrentRaycast from the event system's ray cast.
    void RaycastPointer(PointerEventData& eventData);

    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data);
    // Exits every hovered object of every pointer and forgets all pointers.
    void ClearSelection();

    void OnDisable() override;

    static bool ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold,
                                bool useDragThreshold);

private:
    std::vector<std::unique_ptr<PointerEventData>> m_PointerData;
    // The data of pointers that went away, made new again for the next pointer (a tap
    // then allocates nothing).
    std::vector<std::unique_ptr<PointerEventData>> m_FreePointerData;
};

// StandaloneInputModule: processes the frame's touches (each pointer apart, in
// touch order) and, when there are none, the left mouse button and wheel.
class StandaloneInputModule : public PointerInputModule {
public:
    StandaloneInputModule() = default;
    StandaloneInputModule(const StandaloneInputModule& other) : PointerInputModule(other) {}

    void Process() override;

protected:
    // Touches of this frame; false when there were none.
    bool ProcessTouchEvents();
    void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMouseEvent();
};

}  // namespace engine
