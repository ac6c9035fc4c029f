#include "content/GameCoreContent.h"

#include <memory>

#include "channel/ChannelConfig.h"
#include "channel/TessalyPlatform.h"
#include "content/ChannelContent.h"
#include "content/LoadingContent.h"
#include "content/MainMenuContent.h"
#include "content/MenuRewardsContent.h"
#include "content/ShopContent.h"
#include "content/RuntimeContent.h"
#include "content/UIContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/runtime/GameModeConfig.h"
#include "framework/runtime/GamePlayModule.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/GMTool.h"
#include "game/core/GameInstance.h"
#include "game/core/GameSystemModule.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/script/Cmpt_ScriptInit.h"
#include "game/tasks/GameSystem_TaskSystem.h"
#include "game/shop/GameSystem_Shop.h"

namespace KorvoContent {
namespace {

void BuildStartScene(engine::Scene) {
    // First the script modules the game's scripts use, before anything parses a script: the
    // component hands them on as it is created (so it is set up inactive) and removes itself.
    engine::GameObject* scriptInit = engine::GameObject::Create("ScriptInit");
    scriptInit->SetActive(false);
    scriptInit->AddComponent<Korvo::Script::Cmpt_ScriptInit>()->assemblyNames = {
        "Korvo.Script", "Korvo.Script.Teach", "Korvo.Script.Page", "Korvo.Script.Game", "Korvo.Script.Battle"};
    scriptInit->SetActive(true);
    // Built inactive, so that the instance's start-up sees its settings.
    engine::GameObject* root = engine::GameObject::Create("GameInstance");
    root->SetActive(false);
    engine::GameObject* gamePlayObject = engine::GameObject::Create("GamePlayModule");
    gamePlayObject->transform()->SetParent(root->transform(), false);
    auto* gamePlay = gamePlayObject->AddComponent<GamePlayModule>();
    gamePlay->m_defaultGameMode = EGameModeType::Loading;
    gamePlay->m_gameModeConfig = std::static_pointer_cast<GameModeConfig>(
        engine::AssetDatabase::LoadOwnedImmediate(kGameModeConfigAddress, typeid(GameModeConfig)));
    // The UI module with its page and animation settings; the instance lists it in its turn.
    engine::GameObject* uiObject = engine::GameObject::Create("UIModule");
    uiObject->transform()->SetParent(root->transform(), false);
    ConfigureUIModule(*uiObject->AddComponent<UIModule>());
#if KORVO_DEBUG_TOOLS
    root->AddComponent<GameInstance>()->gmPrefab = engine::Ref<engine::GameObject>(
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(GMTool::kTemplateAddress));
#else
    root->AddComponent<GameInstance>();  // a build without debug tools has no tool template
#endif
    root->SetActive(true);
}

}  // namespace

void RegisterGameCoreContent() {
    Korvo::Channel::RegisterChannelConfigAssetKinds();
    // The game system module's sub-systems, each in its slot (made in slot order).
    GameSystemModule::SetSubSystem<GameSystem_RedPoint>(E_GameSubSystem::RedPoint);
    GameSystemModule::SetSubSystem<GameSystem_TaskSystem>(E_GameSubSystem::TaskSystem);
    GameSystemModule::SetSubSystem<GameSystem_Shop>(E_GameSubSystem::Shop);
    Korvo::Channel::RegisterHostPlatform();
    RegisterChannelContent();
#if KORVO_DEBUG_TOOLS
    engine::AssetDatabase::RegisterTemplate(GMTool::kTemplateAddress, [] {
        engine::GameObject* go = engine::GameObject::CreateTemplate(GMTool::kTemplateAddress);
        go->AddComponent<GMTool>();
        return go;
    });
#endif
    RegisterLoadingContent();
    RegisterMainMenuContent();
    RegisterShopContent();
    RegisterMenuRewardsContent();
    engine::SceneManager::RegisterSceneBuilder(kStartScene, BuildStartScene);
}

void StartGame() {
    engine::SceneManager::LoadScene(kStartScene);
}

}  // namespace KorvoContent
