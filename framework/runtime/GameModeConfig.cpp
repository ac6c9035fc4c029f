/*
 * Turns JSON text into a game-mode table and the table into a lookup by type. RegisterAssetKind
 * hands the asset database a loader for .json files, which reads the text and passes it to
 * FromJson; that checks each entry before appending it to m_configs. Loading builds no lookup:
 * ConfigDic stays null until Init runs on the asset, which GamePlayModule does before it creates
 * the World.
 */
#include "framework/runtime/GameModeConfig.h"

#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "lang/Exceptions.h"

void GameModeConfig::Init() {
    if (!configDic_) configDic_.emplace();
    // Emptying the lookup first lets Init run again on the same asset; otherwise its own earlier
    // entries would count as duplicates.
    configDic_->Clear();
    for (const auto& entry : m_configs) {
        if (!entry) continue;
        configDic_->Add(entry->gameModeType, entry);
    }
    instance_ = engine::Ref<GameModeConfig>(this);
}

std::shared_ptr<GameModeConfig> GameModeConfig::FromJson(const std::string& name, const std::string& text) {
    using Json = nlohmann::ordered_json;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        throw lang::FormatException("game-mode table " + name + " is not JSON: " + e.what());
    }
    if (!root.is_object() || !root.contains("m_configs") || !root["m_configs"].is_array())
        throw lang::FormatException("game-mode table " + name + ": \"m_configs\" must be an array");
    auto config = std::make_shared<GameModeConfig>(name);
    const Json& entries = root["m_configs"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Json& e = entries[i];
        // Positions count from 0, so a fault in the second entry is reported under m_configs[1].
        const std::string where = "game-mode table " + name + ", m_configs[" + std::to_string(i) + "]";
        if (!e.is_object()) throw lang::FormatException(where + " must be an object");
        if (!e.contains("gameModeType") || !e["gameModeType"].is_number_integer())
            throw lang::FormatException(where + ".gameModeType must be an integer");
        if (!e.contains("gameModeReference") || !e["gameModeReference"].is_string())
            throw lang::FormatException(where + ".gameModeReference must be a text");
        config->Add(static_cast<EGameModeType>(e["gameModeType"].get<int32_t>()),
                    e["gameModeReference"].get<std::string>());
    }
    return config;
}

void GameModeConfig::RegisterAssetKind() {
    engine::AssetDatabase::RegisterFileKind<GameModeConfig>(
        [](const std::string&, const std::string& name, const std::filesystem::path& file) {
            return std::static_pointer_cast<engine::Object>(
                FromJson(name, engine::FileSystem::ReadAllText(file)));
        },
        {".json"});
}
