#include "engine/render/EventTrigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType id, BaseEventData* eventData) {
    // A copy of the entries' events: a callback that edits the list does not
    // disturb this delivery.
    std::vector<lang::Event<BaseEventData*>> due;
    for (const Entry& e : triggers_)
        if (e.eventID == id) due.push_back(e.callback);
    for (const auto& event : due)
        event.Invoke(eventData);
}

}  // namespace engine
