#pragma once
// HostMessageController ("a2g"): reads each host message envelope
// {"method": callback name, "param": text} and calls every handler of that
// callback on the shared HostCallbackDispatcher with the param text. One shared
// instance serves the registry.

#include <memory>
#include <string_view>

#include "channel/bridge/HostController.h"

class HostMessageController : public HostController {
public:
    static std::shared_ptr<HostMessageController> Shared();
    static void ResetSharedForTests();

    // Dispatches one envelope. An envelope that is not readable JSON of that form
    // is logged as an error and dropped; one without "method" or "param" is logged
    // as a warning and dropped. An empty param is still dispatched.
    static void Receive(std::string_view json);
};
