/*
 * Passes a pointer's press, release and exit on to the matching event with the same event data,
 * and does nothing for an event without subscribers.
 */
#include "game/teach/UITouchListener.h"

void UITouchListener::Awake() {
    target = GetComponent<engine::Graphic>();
}

void UITouchListener::OnPointerDown(engine::PointerEventData& eventData) {
    if (!OnTouchStart.IsEmpty()) OnTouchStart.Invoke(eventData);
}

void UITouchListener::OnPointerUp(engine::PointerEventData& eventData) {
    if (!OnTouchEnd.IsEmpty()) OnTouchEnd.Invoke(eventData);
}

void UITouchListener::OnPointerExit(engine::PointerEventData& eventData) {
    if (!OnTouchExit.IsEmpty()) OnTouchExit.Invoke(eventData);
}
