#include "game/modes/GameMode_BonusGame.h"

#include "channel/AnalyticsHelper.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/PropertyUtil.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/Bonus_ShopSystem.h"
#include "game/modes/GameSys_BonusMainLoop.h"
#include "game/ui/AnalyticsManager.h"

GameMode_BonusGame::GameMode_BonusGame() = default;

GameMode_BonusGame::GameMode_BonusGame(const GameMode_BonusGame& other) : GameMode_GamePlay(other) {}

GameMode_BonusGame::~GameMode_BonusGame() = default;

GameMode_BonusGame* GameMode_BonusGame::Instance() {
    World* world = World::Current();
    return world ? dynamic_cast<GameMode_BonusGame*>(world->CurGameMode()) : nullptr;
}

void GameMode_BonusGame::OnInit() {
    GameModeBase<GameMode_GamePlay>::OnInit();
    PropertyUtil::RefreshAllDefaultEntries();
    _bonusGameData = std::make_unique<Bonus_GameData>();
    _bonusGameData->Init();
    _shopSystem = std::make_unique<Bonus_ShopSystem>();
    _chooseSystem = std::make_unique<Bonus_ChooseSystem>();
    _boardDrag = std::make_unique<GameDragEventMgr<DragBoardEventParam>>();
    _mainLoop = std::make_shared<GameSys_BonusMainLoop>();
    _components.push_back(_mainLoop.get());
    if (SaveDataModule* saves = SaveDataModule::Instance()) {
        if (GameSaveData* save = saves->gameStrategy.Data(); save && save->GuideRecord == 0) {
            engine::Debug::Log("Lunvik打点guide1---------");
            Korvo::Analytics::Manager::SendLunvikEvent(Korvo::Analytics::LunvikEvent::Guide, "guide1");
            save->GuideRecord = 1;
            saves->gameStrategy.SaveData();
        }
    }
    KorvoEventSystem::On(E_CustomEvent::OnAdShowSuccess,
                         lang::Action<bool>(this, &GameMode_BonusGame::OnAdShowSuccess));
}

void GameMode_BonusGame::LateInit() {
    KorvoEventSystem::Emit(E_CustomEvent::LevelStart);
    AssetModule::LoadSceneWithBlock("GamePlay", lang::Action<>());
    if (UIModule* ui = UIModule::Instance()) {
        ui->OpenPage(E_UIPageType::UI_BonusGamePlay).Forget();
        ui->OpenPage(E_UIPageType::UI_Template).Forget();
    }
}

void GameMode_BonusGame::OnUpdate(float delta) {
    GameMode_GamePlay::OnUpdate(delta);
    CurPhase = GameSys_GearMainLoop::CurPhase();
}

void GameMode_BonusGame::OnPreRelease() {
    if (_boardDrag) _boardDrag->OnRelease();
    if (_shopSystem) _shopSystem->OnRelease();
    if (_chooseSystem) _chooseSystem->OnRelease();
    if (UIModule* ui = UIModule::Instance())
        if (const UIConfig* config = ui->UIConfig())
            ui->CloseAndDestroyLayerAllPage(config->GetLayerByName("BaseLayer"));
    if (World* world = World::Current()) world->SetTimeScale(1.0F);
    KorvoEventSystem::Off(E_CustomEvent::OnAdShowSuccess,
                          lang::Action<bool>(this, &GameMode_BonusGame::OnAdShowSuccess));
    AnalyticsHelper::SendLevelADNumber(_mainLoop ? _mainLoop->CurLevel() : 0, SucessNumber, FailNumber);
    SucessNumber = 0;
    FailNumber = 0;
}

void GameMode_BonusGame::OnAdShowSuccess(bool watched) {
    if (watched)
        ++SucessNumber;
    else
        ++FailNumber;
}
