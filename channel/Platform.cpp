#include "channel/Platform.h"

#include "engine/LogConsole.h"
#include "engine/platform/Application.h"
#include "framework/runtime/platform/PlayerPrefsSystem.h"
#include "framework/runtime/platform/SafeAreaSystem.h"

namespace Korvo::Channel {

namespace {
PlayerPrefsSystem* CurrentSaveSystem() {
    Platform* platform = Platform::Instance();
    return platform != nullptr ? platform->SaveSystem() : nullptr;
}

SafeAreaSystem* CurrentPlatformSafeArea() {
    Platform* platform = Platform::Instance();
    return platform != nullptr ? platform->SafeArea() : nullptr;
}
}  // namespace

Platform::Platform() {
    // The framework asks through these whenever it needs the platform's services; they
    // read the current facade at that moment, so registering once is enough.
    PlayerPrefsSystem::SetCurrentSource(&CurrentSaveSystem);
    SetSafeAreaSource(&CurrentPlatformSafeArea);
}

std::string Platform::version() const {
    return engine::Application::version();
}

void Platform::Init(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}

void Platform::ExitGame() {
    engine::Debug::LogError("Platform not has exit game function. please overwrite");
}

}  // namespace Korvo::Channel
