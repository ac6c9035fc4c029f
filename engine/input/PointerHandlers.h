#pragma once
// Interfaces of components that receive pointer events (a component implements
// the ones it wants, next to its component base). Delivered by ExecuteEvents.

#include "engine/input/PointerEventData.h"
#include "engine/render/EventTrigger.h"

namespace engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

// The pointer went down over the object.
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// The pointer that went down over the object was released (wherever it is now).
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// The pointer left the object.
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

// The pointer entered the object.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

// The pointer went down and up over the same object.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// A drag may start: sent on pointer down to the object that would be dragged.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

// The pointer moved past the drag threshold after going down over the object.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// The dragged pointer moved.
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

// The dragged pointer was released.
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The scroll wheel moved over the object.
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Which member a handler interface is called through, and the matching entry
// type of EventTrigger components.
template <class THandler>
struct PointerEventFunction;
template <>
struct PointerEventFunction<IPointerDownHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::PointerDown;
    static void Call(IPointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); }
};
template <>
struct PointerEventFunction<IPointerUpHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::PointerUp;
    static void Call(IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); }
};
template <>
struct PointerEventFunction<IPointerExitHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::PointerExit;
    static void Call(IPointerExitHandler& h, PointerEventData& e) { h.OnPointerExit(e); }
};
template <>
struct PointerEventFunction<IPointerEnterHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::PointerEnter;
    static void Call(IPointerEnterHandler& h, PointerEventData& e) { h.OnPointerEnter(e); }
};
template <>
struct PointerEventFunction<IPointerClickHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::PointerClick;
    static void Call(IPointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); }
};
template <>
struct PointerEventFunction<IInitializePotentialDragHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::InitializePotentialDrag;
    static void Call(IInitializePotentialDragHandler& h, PointerEventData& e) {
        h.OnInitializePotentialDrag(e);
    }
};
template <>
struct PointerEventFunction<IBeginDragHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::BeginDrag;
    static void Call(IBeginDragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); }
};
template <>
struct PointerEventFunction<IDragHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::Drag;
    static void Call(IDragHandler& h, PointerEventData& e) { h.OnDrag(e); }
};
template <>
struct PointerEventFunction<IEndDragHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::EndDrag;
    static void Call(IEndDragHandler& h, PointerEventData& e) { h.OnEndDrag(e); }
};
template <>
struct PointerEventFunction<IScrollHandler> {
    static constexpr EventTriggerType kTrigger = EventTriggerType::Scroll;
    static void Call(IScrollHandler& h, PointerEventData& e) { h.OnScroll(e); }
};

}  // namespace engine
