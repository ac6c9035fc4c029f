/*
 * Sets up the board battle in OnInit, mirrors the loop's phase on every update and takes the setup
 * down in OnPreRelease. The run's data is made and initialised before the systems and the loop
 * that come after it. Advert results arrive through the event system between those two ends and
 * are only counted here, until the release reports them.
 */
#include "game/modes/GameMode_BonusGame.h"

#include "channel/AnalyticsHelper.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/battle/PropertyUtil.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/Bonus_ShopSystem.h"
#include "game/modes/GameSys_BonusMainLoop.h"

GameMode_BonusGame::GameMode_BonusGame() = default;

// Passes on the base part alone: the unique_ptr members cannot be copied, and the counts and phase
// start from their defaults.
GameMode_BonusGame::GameMode_BonusGame(const GameMode_BonusGame& other) : GameMode_GamePlay(other) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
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
    // The list gets a raw pointer; _mainLoop is what keeps the loop alive.
    _components.push_back(_mainLoop.get());
    RecordFirstGuide();
    KorvoEventSystem::On(E_CustomEvent::OnAdShowSuccess,
                         lang::Action<bool>(this, &GameMode_BonusGame::OnAdShowSuccess));
}

void GameMode_BonusGame::LateInit() {
    StartLevelScene(E_UIPageType::UI_BonusGamePlay);
}

void GameMode_BonusGame::OnUpdate(float delta) {
    GameMode_GamePlay::OnUpdate(delta);
    // Read after the base update, so a phase change made during it shows in the same frame.
    CurPhase = GameSys_GearMainLoop::CurPhase();
}

void GameMode_BonusGame::OnPreRelease() {
    if (_boardDrag) _boardDrag->OnRelease();
    if (_shopSystem) _shopSystem->OnRelease();
    if (_chooseSystem) _chooseSystem->OnRelease();
    CloseBaseLayerPages();
    if (World* world = World::Current()) world->SetTimeScale(1.0F);
    KorvoEventSystem::Off(E_CustomEvent::OnAdShowSuccess,
                          lang::Action<bool>(this, &GameMode_BonusGame::OnAdShowSuccess));
    // The counts must be sent before the two resets below.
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
