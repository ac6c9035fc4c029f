#pragma once
// KorvoButton: a UI button that clicks on release inside its rectangle, fires
// a long-click event repeatedly while held, passes drags on to its parents
// (an enclosing scroll view) and shows groups of objects by a state id.
//
// Long clicks: while held (and interactable), onLongClick fires on every frame
// on which at least longClickPeriod seconds of scaled time have passed since
// it last fired; the last time is not reset by a press, so a press long after
// the previous long click fires on its first frame, then every period.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "lang/Delegate.h"

// One state's group of objects.
class ButtonState {
public:
    int32_t StateId = 0;
    // Shown in this state, hidden in the others.
    std::vector<engine::Ref<engine::GameObject>> StateObjects;
    // Activated when this state is entered.
    std::vector<engine::Ref<engine::GameObject>> StateToEnableObjects;
    // Deactivated when this state is entered.
    std::vector<engine::Ref<engine::GameObject>> StateDisableObjects;
};

class KorvoButton : public engine::MonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    KorvoButton() = default;
    // A copy has the settings and state groups, no listeners and no hold.
    KorvoButton(const KorvoButton& other);

    // Pass drags on to the parents.
    bool canDrag = true;
    // Least seconds between two long-click events.
    float longClickPeriod = 0.5F;
    // While false, presses and clicks are ignored.
    bool interactable = true;
    lang::Event<> onLongClick;
    lang::Event<> onClick;
    // The button is held.
    bool isLongClick = false;
    // Scaled time of the last long-click event.
    float m_LastInvokeTime = 0.F;
    std::vector<ButtonState> ButtonStates;
    int32_t StateId = 0;

    // Sets the state and applies every group in order: a group's StateObjects
    // are shown exactly when its id is the state; the entered group then
    // activates its enable list and deactivates its disable list. Missing
    // objects are skipped.
    void ChangeButtonState(int32_t stateId);
    // Ends the hold (when interactable): no further long click until the next press.
    void StopClick();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Delivers the drag event to the nearest parent that handles it (through
    // ExecuteEvents); nothing when drags are off or no parent does.
    template <class THandler>
    void ForwardToParent(engine::PointerEventData& eventData);
};
