#include "channel/bridge/HostMessageController.h"

#include <optional>
#include <string>

#include "channel/bridge/HostRecords.h"
#include "engine/LogConsole.h"

namespace {
std::shared_ptr<HostMessageController>& SharedSlot() {
    static std::shared_ptr<HostMessageController> shared;
    return shared;
}
}  // namespace

std::shared_ptr<HostMessageController> HostMessageController::Shared() {
    auto& shared = SharedSlot();
    if (!shared) shared = std::make_shared<HostMessageController>();
    return shared;
}

void HostMessageController::ResetSharedForTests() {
    SharedSlot().reset();
}

void HostMessageController::Receive(std::string_view json) {
    std::optional<AndrodData> data;
    try {
        data = AndrodData::FromJson(json);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Host message not read: ") + e.what());
        return;
    }
    if (!data || !data->method || !data->param) {
        engine::Debug::LogWarning(std::string("Host message dropped: it lacks ") + (!data ? "the envelope"
                                                                                    : !data->method
                                                                                        ? "\"method\""
                                                                                        : "\"param\""));
        return;
    }
    HostCallbackDispatcher::InstancePro()->Invoke(*data->method, *data->param);
}
