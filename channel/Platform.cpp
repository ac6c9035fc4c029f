#include "channel/Platform.h"

#include "engine/LogConsole.h"
#include "engine/platform/Application.h"

namespace Korvo::Channel {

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
