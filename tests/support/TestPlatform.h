#pragma once
// A platform facade for tests: its stored-settings service is the one the test gives; it has
// no other services. Made, it is the current platform.

#include "channel/Platform.h"
#include "framework/runtime/platform/PlayerPrefsSystem.h"

namespace testsupport {

class TestPlatform : public Korvo::Channel::Platform {
public:
    explicit TestPlatform(Korvo::Channel::PlayerPrefsSystem* saveSystem) : saveSystem_(saveSystem) {}

    Korvo::Channel::E_PlatformType Type() const override { return Korvo::Channel::E_PlatformType::Debug; }
    Korvo::Channel::RewardAdAdapter* RewardAd() override { return nullptr; }
    Korvo::Channel::InsertAdAdapter* InsertAd() override { return nullptr; }
    Korvo::Channel::PlayerPrefsSystem* SaveSystem() override { return saveSystem_; }
    Korvo::Channel::SafeAreaSystem* SafeArea() override { return nullptr; }
    Korvo::Channel::ShortcutSystem* Shortcut() override { return nullptr; }
    Korvo::Channel::VibrationSystem* Vibration() override { return nullptr; }

private:
    Korvo::Channel::PlayerPrefsSystem* saveSystem_;
};

}  // namespace testsupport
