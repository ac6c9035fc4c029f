#include "channel/bridge/HostLog.h"

#include <string>

#include "engine/interop/HostInterop.h"

void HostLog::Write(std::string_view text) {
    engine::interop::HostInterop::WriteSystemLog("", text);
}

void HostLog::WriteArgs(std::string_view callback, std::string_view param) {
    Write(std::string(callback) + " args:" + std::string(param));
}
