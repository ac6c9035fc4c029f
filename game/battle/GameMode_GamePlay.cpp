/*
 * Runs the plain gear mode from start to release. OnInit clears leftovers of an earlier game,
 * refreshes the property defaults and only then builds the drag hub, main loop and shop. LateInit
 * announces the level and requests the scene and pages, and OnPreRelease shuts the hub down before
 * the pages go. The mode owns its systems through smart pointers, while the component list holds
 * plain pointers to them.
 */
#include "game/battle/GameMode_GamePlay.h"

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/PropertyUtil.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/GearManager.h"
#include "game/gears/Gear_ShopSystem.h"
#include "game/ui/AnalyticsManager.h"

GameMode_GamePlay::GameMode_GamePlay() = default;

// Hands only the base part on: the hub, main loop and shop pointers stay null in the copy until
// its own OnInit runs.
GameMode_GamePlay::GameMode_GamePlay(const GameMode_GamePlay& other) : GameModeBase<GameMode_GamePlay>(other) {}

// Defined here, where the hub and shop types are complete; the header only forward-declares them,
// and unique_ptr needs the full type to delete its object.
GameMode_GamePlay::~GameMode_GamePlay() = default;

void GameMode_GamePlay::OnInit() {
    GameModeBase<GameMode_GamePlay>::OnInit();
    // Nothing of an earlier gear game (a cell drag, a victory animation) reaches this one.
    GearManager::ResetModeStatics();
    PropertyUtil::RefreshAllDefaultEntries();
    _gearDrag = std::make_unique<GameDragEventMgr<GearDragParams>>();
    _gearMainLoop = std::make_shared<GameSys_GearMainLoop>();
    // The list gets a raw pointer, so _gearMainLoop must stay set for as long as the entry is in
    // use. Being pushed first puts the main loop ahead of the shop.
    _components.push_back(_gearMainLoop.get());
    _gearShop = std::make_unique<Gear_ShopSystem>();
    _components.push_back(_gearShop.get());
    RecordFirstGuide();
}

void GameMode_GamePlay::RecordFirstGuide() {
    SaveDataModule* saves = SaveDataModule::Instance();
    GameSaveData* save = saves ? saves->gameStrategy.Data() : nullptr;
    // Without a save module or loaded data nothing is sent, because the event could not be marked
    // as done. Any nonzero record means it was already sent.
    if (save == nullptr || save->GuideRecord != 0) return;
    engine::Debug::Log("Lunvik打点guide1---------");
    Korvo::Analytics::Manager::SendLunvikEvent(Korvo::Analytics::LunvikEvent::Guide, "guide1");
    save->GuideRecord = 1;
    saves->gameStrategy.SaveData();
}

void GameMode_GamePlay::LateInit() {
    KorvoEventSystem::Emit(E_CustomEvent::LevelStart);
    AssetModule::LoadSceneWithBlock("GamePlay", lang::Action<>());
    if (UIModule* ui = UIModule::Instance()) {
        // Forget drops the result of the page request, so LateInit does not wait for either page
        // to open.
        ui->OpenPage(E_UIPageType::UI_GamePlay).Forget();
        ui->OpenPage(E_UIPageType::UI_Template).Forget();
    }
}

void GameMode_GamePlay::OnPreRelease() {
    // Asks for the static instance instead of reading _gearDrag, which stays null in a mode that
    // never ran this OnInit.
    if (auto* drag = GameDragEventMgr<GearDragParams>::Instance()) drag->OnRelease();
    CloseBaseLayerPages();
}

void GameMode_GamePlay::CloseBaseLayerPages() {
    if (UIModule* ui = UIModule::Instance())
        if (const UIConfig* config = ui->UIConfig())
            ui->CloseAndDestroyLayerAllPage(config->GetLayerByName("BaseLayer"));
}
