#pragma once
// LevelPageUtil: what the level's pages share: the rewarded adverts they ask for (through
// the advert helpers, or through the requester a test installs), and whether the first
// tutorial still runs (its extras then work without an advert).

#include <string>

#include "lang/Delegate.h"

class LevelPageUtil {
public:
    using Requester = lang::Action<const std::string&, const std::string&, const lang::Action<bool>&>;

    static constexpr int32_t kFirstTutorialId = 1;

    LevelPageUtil() = delete;

    // Asks for a rewarded advert: `onClosed` hears true when it was watched to the end and
    // false when not; `onEnded` runs once the advert flow is over, whether or not an advert
    // was shown (a refused or overlapping request ends at once without `onClosed`).
    static void OpenRewardAd(const std::string& eventName, const std::string& adId,
                             const lang::Action<bool>& onClosed, const lang::Action<>& onEnded = nullptr);
    // Replaces the advert flow (tests); the requester answers through `onClosed` and the
    // flow ends when it returns. An empty one restores the advert helpers.
    static void SetRequester(Requester requester) { requester_() = std::move(requester); }

    // The first tutorial's stored state is below complete (100).
    static bool FirstTutorialRunning();

private:
    static Requester& requester_() {
        static Requester requester;
        return requester;
    }
};
