#include "game/modes/BonusAdvert.h"

#include "engine/LogConsole.h"

void BonusAdvert::Open(const std::string& eventName, const std::string& adId,
                       const lang::Action<bool>& onClosed) {
    if (const Requester& requester = requester_()) {
        requester.Invoke(eventName, adId, onClosed);
        return;
    }
    engine::Debug::LogWarning("BonusAdvert: no rewarded advert can be shown for \"" + eventName + "\"");
    if (onClosed) onClosed.Invoke(false);
}
