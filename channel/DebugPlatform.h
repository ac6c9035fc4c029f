#pragma once
// DebugPlatform: the facade of editor and debug builds. It creates its services once, in
// this order: rewarded adapter, interstitial adapter, stored settings, shortcut, safe area,
// vibration; leaving the game quits the application.

#include <memory>

#include "channel/DebugAdAdapters.h"
#include "framework/runtime/platform/EnginePlayerPrefs.h"
#include "channel/Platform.h"
#include "framework/runtime/platform/SafeAreaSystem.h"
#include "channel/ShortcutSystem.h"
#include "channel/VibrationSystem.h"

namespace Korvo::Channel {

class DebugPlatform : public Platform {
public:
    DebugPlatform();
    ~DebugPlatform() override;

    E_PlatformType Type() const override { return E_PlatformType::Debug; }
    RewardAdAdapter* RewardAd() override { return rewardAd_.get(); }
    InsertAdAdapter* InsertAd() override { return insertAd_.get(); }
    void ExitGame() override;
    PlayerPrefsSystem* SaveSystem() override { return saveSystem_.get(); }
    SafeAreaSystem* SafeArea() override { return safeArea_.get(); }
    ShortcutSystem* Shortcut() override { return shortcut_.get(); }
    VibrationSystem* Vibration() override { return vibration_.get(); }

private:
    std::unique_ptr<DebugRewardAdAdapter> rewardAd_;
    std::unique_ptr<DebugInsertAdAdapter> insertAd_;
    std::unique_ptr<EnginePlayerPrefs> saveSystem_;
    std::unique_ptr<DebugShortcut> shortcut_;
    std::unique_ptr<EngineSafeArea> safeArea_;
    std::unique_ptr<EnginePhoneVibration> vibration_;
};

}  // namespace Korvo::Channel
