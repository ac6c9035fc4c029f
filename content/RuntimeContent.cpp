#include "content/RuntimeContent.h"

#include "content/BattleContent.h"
#include "content/ModelContent.h"
#include "content/TeachContent.h"
#include "content/UIContent.h"
#include "engine/core/SceneManager.h"
#include "framework/runtime/GameModeConfig.h"

namespace KorvoContent {

void RegisterRuntimeContent() {
    GameModeConfig::RegisterAssetKind();
    for (const char* scene : {"Loading", "MainMenu", "GamePlay"})
        if (!engine::SceneManager::HasSceneBuilder(scene))
            engine::SceneManager::RegisterSceneBuilder(scene, [](engine::Scene) {});
    RegisterUIContent();
    RegisterBattleContent();
    RegisterModelContent();
    RegisterTeachContent();
}

}  // namespace KorvoContent
