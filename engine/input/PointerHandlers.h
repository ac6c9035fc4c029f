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

}  // namespace engine
