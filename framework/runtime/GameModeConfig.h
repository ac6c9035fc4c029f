#pragma once
// GameModeConfig: the game-mode table asset: for each game mode type, the
// address of the object template that carries the mode's GameModeBase
// component. Init builds the lookup by type and makes the asset the
// class-level Instance that the world reads on every mode change.

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Ref.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/EnumComparers.h"
#include "lang/Dictionary.h"

// One authored entry. The reference keeps its load, so a template is loaded
// once and reused by later changes to the same mode.
struct GameModeConfigData {
    EGameModeType gameModeType = EGameModeType::None;
    engine::AssetReference gameModeReference;
};

class GameModeConfig : public engine::ScriptableObject {
public:
    using ConfigMap = lang::Dictionary<EGameModeType, std::shared_ptr<GameModeConfigData>,
                                       GameModeTypeComparer, GameModeTypeComparer>;

    explicit GameModeConfig(std::string name = "GameModeConfig")
        : engine::ScriptableObject(std::move(name)) {}

    // Authored entries, in order.
    std::vector<std::shared_ptr<GameModeConfigData>> m_configs;

    // Appends an entry (content code).
    void Add(EGameModeType type, std::string templateAddress) {
        m_configs.push_back(std::make_shared<GameModeConfigData>(
            GameModeConfigData{type, engine::AssetReference(std::move(templateAddress))}));
    }

    // Rebuilds ConfigDic from m_configs in order, then becomes Instance. A type
    // listed twice throws lang::ArgumentException (and the asset does not become
    // Instance).
    void Init();

    const std::vector<std::shared_ptr<GameModeConfigData>>& Configs() const { return m_configs; }
    // Null before Init.
    const ConfigMap* ConfigDic() const { return configDic_ ? &*configDic_ : nullptr; }

    // Registers with the asset loader how a game-mode table asset is read from a
    // JSON file: {"m_configs": [{"gameModeType": <number>, "gameModeReference":
    // "<template address>"}, ...]}. Start-up (and each test) calls it after the
    // engine is reset. A malformed file fails its load with the entry named.
    static void RegisterAssetKind();
    // The asset read from such a text; throws lang::FormatException naming the
    // entry and field when it is malformed.
    static std::shared_ptr<GameModeConfig> FromJson(const std::string& name, const std::string& text);

    // The asset that ran Init last, or null (also once that asset is gone).
    static GameModeConfig* Instance() { return instance_.Get(); }
    static void ResetInstance() { instance_ = nullptr; }

private:
    std::optional<ConfigMap> configDic_;
    static inline engine::Ref<GameModeConfig> instance_{};
};
