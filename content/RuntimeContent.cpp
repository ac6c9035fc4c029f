/*
 * Fills the engine's registries for the runtime by calling the content modules' register functions
 * one after another in a fixed order. Nothing is kept here, so the one entry point has to run
 * again whenever the engine is reset. The order counts wherever a step takes only the names that
 * are still free.
 */
#include "content/RuntimeContent.h"

#include "content/GearShopPageContent.h"

#include "content/BattleContent.h"
#include "content/BeltContent.h"
#include "content/BonusGameContent.h"
#include "content/BonusMapContent.h"
#include "content/FightDragonContent.h"
#include "content/GearBoardContent.h"
#include "content/GearPagesContent.h"
#include "content/GearShopPageContent.h"
#include "content/HoleDigContent.h"
#include "content/ModelContent.h"
#include "content/NewGearTipContent.h"
#include "content/RewardWidgetsContent.h"
#include "content/TaskPagesContent.h"
#include "content/TeachContent.h"
#include "content/UIContent.h"
#include "engine/core/SceneManager.h"
#include "framework/runtime/GameModeConfig.h"

namespace KorvoContent {

void RegisterRuntimeContent() {
    GameModeConfig::RegisterAssetKind();
    // The board game's battle scene first: the empty scenes below take only what is free.
    RegisterBonusGameContent();
    RegisterRewardWidgetsContent();
    RegisterTaskPagesContent();
    RegisterNewGearTipContent();
    // A name that already has a builder is skipped, so an earlier registration survives; the
    // others get a builder that adds nothing to its scene.
    for (const char* scene : {"Loading", "MainMenu", "GamePlay"})
        if (!engine::SceneManager::HasSceneBuilder(scene))
            engine::SceneManager::RegisterSceneBuilder(scene, [](engine::Scene) {});
    RegisterUIContent();
    RegisterGearPagesContent();
    RegisterBattleContent();
    RegisterGearBoardContent();
    RegisterBeltContent();
    RegisterGearShopPageContent();
    RegisterBonusMapContent();
    RegisterModelContent();
    RegisterTeachContent();
    RegisterHoleDigContent();
    RegisterFightDragonContent();
}

}  // namespace KorvoContent
