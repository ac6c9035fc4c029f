#pragma once
// TessalyPlatform: the facade of the maker's host. Its adverts go to the host SDK through
// the host bridge; stored settings, safe area and vibration are the engine's; shortcuts are
// the base service (not supported); leaving the game is the base's (logged). It creates its
// services once, in this order: shortcut, stored settings, rewarded adapter, interstitial
// adapter, vibration, safe area; then it starts the host bridge with the application's
// package identifier.
//
// RegisterHostPlatform() makes ChannelUtil build this facade for the Tessaly platform kind;
// the game's content registration calls it at start-up.

#include <memory>

#include "framework/runtime/platform/EnginePlayerPrefs.h"
#include "channel/Platform.h"
#include "framework/runtime/platform/SafeAreaSystem.h"
#include "channel/ShortcutSystem.h"
#include "channel/TessalyAdAdapters.h"
#include "channel/VibrationSystem.h"

namespace Korvo::Channel {

class TessalyPlatform : public Platform {
public:
    TessalyPlatform();
    ~TessalyPlatform() override;

    E_PlatformType Type() const override { return E_PlatformType::Tessaly; }
    RewardAdAdapter* RewardAd() override { return rewardAd_.get(); }
    InsertAdAdapter* InsertAd() override { return insertAd_.get(); }
    PlayerPrefsSystem* SaveSystem() override { return saveSystem_.get(); }
    SafeAreaSystem* SafeArea() override { return safeArea_.get(); }
    ShortcutSystem* Shortcut() override { return shortcut_.get(); }
    VibrationSystem* Vibration() override { return vibration_.get(); }

private:
    std::unique_ptr<ShortcutSystem> shortcut_;
    std::unique_ptr<EnginePlayerPrefs> saveSystem_;
    std::unique_ptr<TessalyRewardAdAdapter> rewardAd_;
    std::unique_ptr<TessalyInsertAdAdapter> insertAd_;
    std::unique_ptr<EnginePhoneVibration> vibration_;
    std::unique_ptr<EngineSafeArea> safeArea_;
};

// Registers the host facade with ChannelUtil (SetHostPlatformFactory).
void RegisterHostPlatform();

// Starts the host bridge once with the application's package identifier (later calls
// return at once). False when the host cannot be reached: the failure is logged and the
// game goes on without the host (adverts are refused, analytics are dropped).
bool StartHostBridge();

}  // namespace Korvo::Channel
