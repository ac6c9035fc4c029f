/*
 * Keeps the shared sink in one function-local atomic, which SetSystem swaps.
 */
#include "library/LogSystem.h"

#include "lang/Exceptions.h"

namespace Korvo {

std::atomic<std::shared_ptr<ILogSystem>>& LogSystem::Slot() {
    // Created on the first call, so static initialisers elsewhere can already log.
    static std::atomic<std::shared_ptr<ILogSystem>> slot{std::make_shared<DefaultLogSystem>()};
    return slot;
}

void LogSystem::SetSystem(std::shared_ptr<ILogSystem> value) {
    if (!value) throw lang::ArgumentNullException("value");
    Slot().store(std::move(value));
}

}  // namespace Korvo
