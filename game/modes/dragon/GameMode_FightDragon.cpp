/*
 * Builds and tears down everything the dragon-fight mode owns. OnInit creates the run data first,
 * then the shop, choice and drag systems and the main loop; LateInit loads the scene and opens the
 * pages; OnPreRelease releases the systems while the mode still holds them.
 */
#include "game/modes/dragon/GameMode_FightDragon.h"

#include "framework/runtime/AssetModule.h"
#include "framework/runtime/SoundModule.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/PropertyUtil.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/modes/dragon/FightDragonDraws.h"
#include "game/modes/dragon/FightDragonGameData.h"
#include "game/modes/dragon/GameSys_FightDragon.h"

GameMode_FightDragon::GameMode_FightDragon() = default;

// Only the base is copied; the copy starts with empty pointers and gets its own systems from
// OnInit.
GameMode_FightDragon::GameMode_FightDragon(const GameMode_FightDragon& other) : GameMode_GamePlay(other) {}

// Defined here because the unique_ptr members hold types the header only declares.
GameMode_FightDragon::~GameMode_FightDragon() = default;

GameMode_FightDragon* GameMode_FightDragon::Instance() {
    World* world = World::Current();
    return world ? dynamic_cast<GameMode_FightDragon*>(world->CurGameMode()) : nullptr;
}

void GameMode_FightDragon::OnInit() {
    // Calls GameModeBase directly, so an OnInit of GameMode_GamePlay itself is bypassed.
    GameModeBase<GameMode_GamePlay>::OnInit();
    PropertyUtil::RefreshAllDefaultEntries();
    gameData = std::make_unique<FightDragonGameData>();
    gameData->Init();
    shop_ = std::make_unique<FightDragonShopMgr>();
    choose_ = std::make_unique<FightDragon_ChooseSystem>();
    boardDrag_ = std::make_unique<GameDragEventMgr<DragBoardEventParam>>();
    loop_ = std::make_shared<GameSys_FightDragon>();
    // The component list gets a raw pointer; loop_ keeps the ownership and must stay set as long
    // as the list uses it.
    _components.push_back(loop_.get());
    if (SoundModule* sound = SoundModule::Instance()) sound->ChangeBGM(kMusic, 0.7F);
}

void GameMode_FightDragon::LateInit() {
    AssetModule::LoadSceneWithBlock("GamePlay", lang::Action<>());
    if (UIModule* ui = UIModule::Instance()) {
        ui->OpenPage(E_UIPageType::UI_GameMode_FightDragon).Forget();
        ui->OpenPage(E_UIPageType::UI_Template).Forget();
    }
}

void GameMode_FightDragon::OnPreRelease() {
    if (boardDrag_) boardDrag_->OnRelease();
    if (shop_) shop_->OnRelease();
    if (choose_) choose_->OnRelease();
    if (gameData) gameData->OnRelease();
    if (UIModule* ui = UIModule::Instance())
        if (const UIConfig* config = ui->UIConfig())
            ui->CloseAndDestroyLayerAllPage(config->GetLayerByName("BaseLayer"));
    if (World* world = World::Current()) world->SetTimeScale(1.0F);
}
