#pragma once
// The stand-in host as the game's host: a host::StandInHost with the SDK the
// bridge calls, registered under the class and method names the host's renaming
// gives for the application id (engine::Application::identifier()), installed
// behind the engine's interop seam. Call InstallStandInHost at start-up, after
// the application id and data directory are set and before the game instance
// starts the bridge.

#include <memory>
#include <string_view>

#include "host/StandInHost.h"
#include "host/StandInSdk.h"

// The names the host's build gives its bridge class and methods for `seed`.
host::SdkNames StandInSdkNames(std::string_view seed);

struct StandInHostSetup {
    std::shared_ptr<host::StandInHost> host;
    host::StandInSdk* sdk = nullptr;  // owned by `host`
};

// Makes the stand-in host, installs it as the engine's host and returns it.
StandInHostSetup InstallStandInHost(host::SdkOptions options = {});
