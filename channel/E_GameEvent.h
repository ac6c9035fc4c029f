#pragma once
// The channel's own events. They exist for platforms that report them; nothing raises them.

#include "library/GameEvent.h"

namespace Korvo::Channel {

class E_GameEvent {
public:
    E_GameEvent() = delete;

    static inline const GameEvent<> OnShow{};
    static inline const GameEvent<> PlatformInitComplete{};
    static inline const GameEvent<> OpenPage{};
};

}  // namespace Korvo::Channel
