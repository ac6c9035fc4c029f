#pragma once
// ScriptEvent: the script engine's event keys on the event bus.
//
//   ScriptEndSuspend (tag)   ends every instruction waiting for that suspend tag

#include <string>

#include "library/GameEvent.h"

namespace Korvo::Script {

class ScriptEvent {
public:
    ScriptEvent() = delete;
    static inline const GameEvent<std::string> ScriptEndSuspend{};
};

}  // namespace Korvo::Script
