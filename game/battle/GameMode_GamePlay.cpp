#include "game/battle/GameMode_GamePlay.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AssetModule.h"
#include "game/battle/PropertyUtil.h"
#include "game/core/E_CustomEvent.h"

void GameMode_GamePlay::OnInit() {
    GameModeBase<GameMode_GamePlay>::OnInit();
    PropertyUtil::RefreshAllDefaultEntries();
    // The gear drag events, the gear main loop and the gear shop join here with the
    // gear game; the guide analytics with the save records.
}

void GameMode_GamePlay::LateInit() {
    KorvoEventSystem::Emit(E_CustomEvent::LevelStart);
    AssetModule::LoadSceneWithBlock("GamePlay", lang::Action<>());
    // The pages UI_GamePlay and UI_Template open here once the UI module opens pages.
}

void GameMode_GamePlay::OnPreRelease() {
    // The pages of the layer "BaseLayer" close here once the UI module closes pages.
}
