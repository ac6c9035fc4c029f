#pragma once
// The channel's debug events, raised by the debug pages that stand in for adverts and
// sharing: the debug rewarded-advert page ends with success or failure, the debug share
// page likewise. The game's event catalogue (E_CustomEvent) names these same keys.

#include "library/GameEvent.h"

namespace Korvo::Channel {

class ChannelEvent {
public:
    ChannelEvent() = delete;

    static inline const GameEvent<> ShowDebugRewardAdSuccess{};
    static inline const GameEvent<> ShowDebugRewardAdFail{};
    static inline const GameEvent<> DebugShareSuccess{};
    static inline const GameEvent<> DebugShareFail{};
};

}  // namespace Korvo::Channel
