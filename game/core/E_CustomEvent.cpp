/*
 * Builds a table of catalogue keys and their names from the header's list, which ToString searches
 * in order.
 */
#include "game/core/E_CustomEvent.h"

#include <array>
#include <utility>

namespace {

struct Entry {
    const BaseEvent* key;
    const char* name;
};

#define KORVO_CUSTOM_EVENT_ENTRY(name, source, ...) Entry{&E_CustomEvent::name, #name},
const std::array kEntries{KORVO_CUSTOM_EVENTS(KORVO_CUSTOM_EVENT_ENTRY)};
#undef KORVO_CUSTOM_EVENT_ENTRY

static_assert(kEntries.size() == E_CustomEvent::Count, "the catalogue holds 91 keys");

}  // namespace

std::string E_CustomEvent::ToString(const BaseEvent& key) {
    // Keys are compared by index, not address, so a copy of a key also finds its name.
    for (const Entry& entry : kEntries)
        if (entry.key->index == key.index) return entry.name;
    return "GameEvent#" + std::to_string(key.index);
}
