#pragma once
// EventTrigger: a component holding a list of entries, each an event type with the
// callbacks that take that event's data. The UI event system calls Execute when it
// delivers an event of a type to the trigger's object.

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/BaseEventData.h"
#include "lang/Delegate.h"

namespace engine {

enum class EventTriggerType : int32_t {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class EventTrigger : public MonoBehaviour {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        lang::Event<BaseEventData*> callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger&) = default;

    std::vector<Entry>& triggers() { return triggers_; }
    const std::vector<Entry>& triggers() const { return triggers_; }

    // Calls the callbacks of every entry of `id`, in entry order, with `eventData`.
    void Execute(EventTriggerType id, BaseEventData* eventData);

private:
    std::vector<Entry> triggers_;
};

}  // namespace engine
