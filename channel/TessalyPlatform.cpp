/*
 * Builds the host facade and brings up the host bridge behind it. The bridge start is a separate
 * step that can be called at any time and turns exceptions into a false result.
 */
#include "channel/TessalyPlatform.h"

#include <exception>

#include "channel/ChannelUtil.h"
#include "channel/bridge/ControllerRegistry.h"
#include "engine/LogConsole.h"
#include "engine/platform/Application.h"

namespace Korvo::Channel {

TessalyPlatform::TessalyPlatform()
    : shortcut_(std::make_unique<ShortcutSystem>()),
      saveSystem_(std::make_unique<EnginePlayerPrefs>()),
      rewardAd_(std::make_unique<TessalyRewardAdAdapter>()),
      insertAd_(std::make_unique<TessalyInsertAdAdapter>()),
      vibration_(std::make_unique<EnginePhoneVibration>()),
      safeArea_(std::make_unique<EngineSafeArea>()) {
    // The result is not needed here: the facade is complete without the bridge.
    StartHostBridge();
}

TessalyPlatform::~TessalyPlatform() = default;

void RegisterHostPlatform() {
    // Passes a factory instead of an instance, since constructing the facade already makes it the
    // current platform and starts the bridge.
    ChannelUtil::SetHostPlatformFactory([] { return std::make_unique<TessalyPlatform>(); });
}

bool StartHostBridge() {
    ControllerRegistry& registry = ControllerRegistry::Instance();
    // Only a started registry ends the call here, so after a failed start a later call can try
    // again.
    if (registry.started()) return true;
    const std::string seed = engine::Application::identifier();
    try {
        registry.IntegrationNotes(seed);
        registry.Start(seed);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("The host bridge did not start: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace Korvo::Channel
