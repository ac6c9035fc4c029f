/*
 * Turns pointer events into clicks, repeated long clicks and forwarded drags, and switches object
 * groups by state. OnPointerDown raises isLongClick, Update polls it, and OnPointerUp or StopClick
 * lowers it. A release inside the rectangle clicks even if long clicks fired during the hold.
 */
#include "framework/runtime/buttons/KorvoButton.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ExecuteEvents.h"
#include "framework/runtime/buttons/UIRectHit.h"

using engine::ExecuteEvents;
using engine::PointerEventData;

KorvoButton::KorvoButton(const KorvoButton& other)
    : engine::MonoBehaviour(other),
      canDrag(other.canDrag),
      longClickPeriod(other.longClickPeriod),
      interactable(other.interactable),
      ButtonStates(other.ButtonStates),
      StateId(other.StateId) {}

void KorvoButton::Awake() {
    ChangeButtonState(0);
}

void KorvoButton::ChangeButtonState(int32_t stateId) {
    StateId = stateId;
    // The order of the groups matters: an object listed in the StateObjects of several groups ends
    // up as the last of them sets it.
    for (const ButtonState& group : ButtonStates) {
        const bool on = group.StateId == stateId;
        for (const auto& obj : group.StateObjects)
            if (engine::GameObject* go = obj.Get()) go->SetActive(on);
        if (!on) continue;
        for (const auto& obj : group.StateToEnableObjects)
            if (engine::GameObject* go = obj.Get()) go->SetActive(true);
        for (const auto& obj : group.StateDisableObjects)
            if (engine::GameObject* go = obj.Get()) go->SetActive(false);
    }
}

void KorvoButton::StopClick() {
    if (interactable) isLongClick = false;
}

void KorvoButton::Update() {
    if (!interactable || !isLongClick) return;
    const float now = engine::Time::time();
    // With a period of 0.5 and the last event at 10.0, a frame at 10.3 is skipped and one at 10.52
    // fires; the next wait counts from 10.52.
    if (now - m_LastInvokeTime < longClickPeriod) return;
    onLongClick.Invoke();
    m_LastInvokeTime = now;
}

void KorvoButton::OnPointerDown(PointerEventData&) {
    if (interactable) isLongClick = true;
}

void KorvoButton::OnPointerUp(PointerEventData& eventData) {
    // Lowered before the interactable test, so a button disabled during a hold does not resume its
    // long clicks when enabled again.
    isLongClick = false;
    if (!interactable) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
    if (UIRectHit::RectangleContainsScreenPoint(rect, eventData.position)) onClick.Invoke();
}

template <class THandler>
void KorvoButton::ForwardToParent(PointerEventData& eventData) {
    // The search starts at the parent because this object handles the same drag events itself and
    // would receive them again.
    if (!canDrag) return;
    if (engine::Transform* parent = transform()->parent())
        ExecuteEvents::ExecuteHierarchy<THandler>(parent->gameObject(), eventData);
}

void KorvoButton::OnBeginDrag(PointerEventData& eventData) {
    ForwardToParent<engine::IBeginDragHandler>(eventData);
}

void KorvoButton::OnDrag(PointerEventData& eventData) {
    ForwardToParent<engine::IDragHandler>(eventData);
}

void KorvoButton::OnEndDrag(PointerEventData& eventData) {
    ForwardToParent<engine::IEndDragHandler>(eventData);
}
