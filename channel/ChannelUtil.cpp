/*
 * Builds the platform facade the configuration asks for, keeps it for the process and starts it.
 * The facade and the host factory live in two function-local statics that ChannelUtil's methods
 * share. The host factory has to be registered before InitPlatform runs, since it is consulted
 * only there.
 */
#include "channel/ChannelUtil.h"

#include "channel/ChannelConfig.h"
#include "channel/DebugPlatform.h"
#include "engine/platform/Application.h"
#include "lang/Exceptions.h"

namespace Korvo::Channel {
namespace {

std::unique_ptr<Platform>& Made() {
    static std::unique_ptr<Platform> platform;
    return platform;
}

ChannelUtil::PlatformFactory& HostFactory() {
    static ChannelUtil::PlatformFactory factory;
    return factory;
}

}  // namespace

DebugPlatform::DebugPlatform()
    : rewardAd_(std::make_unique<DebugRewardAdAdapter>()),
      insertAd_(std::make_unique<DebugInsertAdAdapter>()),
      saveSystem_(std::make_unique<EnginePlayerPrefs>()),
      shortcut_(std::make_unique<DebugShortcut>()),
      safeArea_(std::make_unique<EngineSafeArea>()),
      vibration_(std::make_unique<EnginePhoneVibration>()) {}

DebugPlatform::~DebugPlatform() = default;

void DebugPlatform::ExitGame() {
    engine::Application::Quit();
}

void ChannelUtil::InitPlatform(const std::function<void()>& onComplete) {
    std::unique_ptr<Platform> made;
    switch (ChannelConfig::Instance().platformType) {
        case E_PlatformType::Editor:
        case E_PlatformType::Debug:
            made = std::make_unique<DebugPlatform>();
            break;
        case E_PlatformType::Tessaly:
            // Calling an empty std::function would throw std::bad_function_call, so a missing
            // factory leaves made null and the check at the end decides.
            if (HostFactory()) made = HostFactory()();
            break;
        default:
            break;
    }
    if (made) {
        // Stored before Init, so CurrentPlatform() already returns this facade when onComplete
        // runs.
        Made() = std::move(made);
        Made()->Init(onComplete);
    }
    // Asks for the current platform, not for made: a call that built nothing still passes if a
    // platform is already current.
    if (!Platform::Instance())
        throw lang::InvalidOperationException(
            "Platform instance is null !!! init fail !!! please check ChannelUtil.InitPlatform!!!!");
}

void ChannelUtil::SetHostPlatformFactory(PlatformFactory factory) {
    HostFactory() = std::move(factory);
}

Platform* ChannelUtil::CurrentPlatform() {
    return Made().get();
}

void ChannelUtil::ResetForTests() {
    Made().reset();
    HostFactory() = nullptr;
}

}  // namespace Korvo::Channel
