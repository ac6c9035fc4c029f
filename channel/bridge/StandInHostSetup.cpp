#include "channel/bridge/StandInHostSetup.h"

#include <map>

#include "channel/bridge/BridgeDefaults.h"
#include "channel/bridge/HostBridge.h"
#include "channel/bridge/HostNameTable.h"
#include "engine/interop/HostInterop.h"
#include "engine/platform/Application.h"

host::SdkNames StandInSdkNames(std::string_view seed) {
    host::SdkNames names;
    names.className = HostBridge::DerivedClassName(BridgeDefaults::defaultClassName, seed);
    std::map<std::string, std::string, std::less<>> renamed;
    // An empty seed leaves the table empty, so every method keeps its plain name.
    if (!seed.empty()) {
        const std::vector<std::string> keys(BridgeDefaults::hostMethodKeys.begin(),
                                            BridgeDefaults::hostMethodKeys.end());
        const std::vector<std::string> derived = HostNameTable::DeriveNames(seed, keys);
        for (std::size_t i = 0; i < keys.size(); ++i)
            renamed[keys[i]] = derived[i];
    }
    // The lambda owns the table, so it outlives this function; a name outside hostMethodKeys comes
    // back unchanged.
    names.methodName = [renamed = std::move(renamed)](std::string_view plain) {
        auto it = renamed.find(plain);
        return it == renamed.end() ? std::string(plain) : it->second;
    };
    return names;
}

StandInHostSetup InstallStandInHost(host::SdkOptions options) {
    StandInHostSetup setup;
    setup.host = std::make_shared<host::StandInHost>();
    setup.sdk = &host::StandInSdk::Install(*setup.host, StandInSdkNames(engine::Application::identifier()),
                                           std::move(options));
    engine::interop::HostInterop::SetHost(setup.host);
    return setup;
}
