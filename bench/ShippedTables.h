#pragma once
// The shipped table set ("Config/Tables/01") as (table name, JSON text) pairs, read from the
// engine's data path, for benchmarks that load the tables themselves (and may add their own
// rows to a copy before loading).

#include <string>
#include <utility>
#include <vector>

#include "config/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace korvo_bench {

inline std::vector<std::pair<std::string, std::string>> ShippedTableSet() {
    const auto root = engine::Application::dataPath();
    const cfg::Json listing =
        cfg::Json::parse(engine::FileSystem::ReadAllText(root / "Config/Tables/01.json"));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& entry : listing) {
        const std::string address = entry.get<std::string>();
        pairs.emplace_back(address.substr(address.rfind('/') + 1),
                           engine::FileSystem::ReadAllText(root / (address + ".json")));
    }
    return pairs;
}

}  // namespace korvo_bench
