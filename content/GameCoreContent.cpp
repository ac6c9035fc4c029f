#include "content/GameCoreContent.h"

#include <memory>

#include "channel/ChannelConfig.h"
#include "content/RuntimeContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/runtime/GameModeConfig.h"
#include "framework/runtime/GamePlayModule.h"
#include "game/core/GMTool.h"
#include "game/core/GameInstance.h"
#include "game/core/GameMode_Loading.h"

namespace KorvoContent {
namespace {

void BuildStartScene(engine::Scene) {
    // Built inactive, so that the instance's start-up sees its settings.
    engine::GameObject* root = engine::GameObject::Create("GameInstance");
    root->SetActive(false);
    engine::GameObject* gamePlayObject = engine::GameObject::Create("GamePlayModule");
    gamePlayObject->transform()->SetParent(root->transform(), false);
    auto* gamePlay = gamePlayObject->AddComponent<GamePlayModule>();
    gamePlay->m_defaultGameMode = EGameModeType::Loading;
    gamePlay->m_gameModeConfig = std::static_pointer_cast<GameModeConfig>(
        engine::AssetDatabase::LoadOwnedImmediate(kGameModeConfigAddress, typeid(GameModeConfig)));
    auto* instance = root->AddComponent<GameInstance>();
    instance->gmPrefab = engine::Ref<engine::GameObject>(
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(GMTool::kTemplateAddress));
    root->SetActive(true);
}

}  // namespace

void RegisterGameCoreContent() {
    Korvo::Channel::RegisterChannelConfigAssetKinds();
    engine::AssetDatabase::RegisterTemplate(GMTool::kTemplateAddress, [] {
        engine::GameObject* go = engine::GameObject::CreateTemplate(GMTool::kTemplateAddress);
        go->AddComponent<GMTool>();
        return go;
    });
    engine::AssetDatabase::RegisterTemplate(GameMode_Loading::kTemplateAddress, [] {
        engine::GameObject* go = engine::GameObject::CreateTemplate(GameMode_Loading::kTemplateAddress);
        go->AddComponent<GameMode_Loading>();
        return go;
    });
    engine::SceneManager::RegisterSceneBuilder(kStartScene, BuildStartScene);
}

void StartGame() {
    engine::SceneManager::LoadScene(kStartScene);
}

}  // namespace KorvoContent
