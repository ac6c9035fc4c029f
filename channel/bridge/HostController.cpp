#include "channel/bridge/HostController.h"

#include "channel/bridge/HostBridge.h"

void HostController::AttachDispatcher() {
    Dispatcher = HostCallbackDispatcher::InstancePro();
}

void HostController::create() {
    AttachDispatcher();
    RegisterCallbacks();
    AfterStart();
}

std::string HostController::CallAllOne(std::string_view a, std::string_view b) {
    return HostBridge::AllOneMethod(a, b);
}
