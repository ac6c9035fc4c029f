/*
 * Empties event slots, handing each chain to Retire first so that an emission still walking it
 * keeps valid memory.
 */
#include "framework/foundation/KorvoEventSystem.h"

void KorvoEventSystem::Clear(const GameEvent<>& eventType) {
    if (Korvo::ArrayUtil::HasIndex(slots_, eventType.index)) {
        Slot& slot = slots_[static_cast<std::size_t>(eventType.index)];
        Retire(slot);
        slot = Slot{};
    }
}

void KorvoEventSystem::Clear() {
    for (Slot& slot : slots_)
        Retire(slot);
    slots_.clear();
}
