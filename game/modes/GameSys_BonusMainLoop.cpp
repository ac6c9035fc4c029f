/*
 * Runs a level from loading its map to settling it. OnInit pauses the world, asks for the map,
 * registers the checks and the phases and enters the first phase. From then on CheckGameFail and
 * CheckChooseLv can interrupt the battle, while NextWave decides between repeating a wave, moving
 * on and winning. The flag _checkGameEnd lets each fall of the wall be handled once, and _revive
 * tells NextWave to repeat the wave. Both endings build a SettlementInfo, announce it and pass it
 * to SettlementAsync, which shows the page and then writes the record.
 */
#include "game/modes/GameSys_BonusMainLoop.h"

#include <algorithm>
#include <string>

#include "channel/AnalyticsHelper.h"
#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/UnitActor.h"
#include "game/battle/BattleUtil.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSaveData.h"
#include "game/core/LevelSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/Gear_Phase.h"
#include "game/gears/LevelSettlement.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/Bonus_Phases.h"
#include "game/modes/ISettlementAwards.h"
#include "game/ui/AnalyticsManager.h"

namespace {

const cfg::TblGlobal& Global() {
    return cfg::Tables::Instance().TblGlobal();
}

World* CurrentWorld() {
    return World::Current();
}

// The player wall's hit points now (whole without a wall) and at most.
int32_t WallHp() {
    BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance();
    return wall ? wall->CurWallHp() : BattleSys_PlayerWall::MaxHp();
}
int32_t WallMaxHp() {
    return BattleSys_PlayerWall::MaxHp();
}

}  // namespace

// ---- start and release ----

void GameSys_BonusMainLoop::OnInit() {
    GameSys_GearMainLoop::OnInit();
    GameSaveData* save = SaveDataModule::GameSave();
    const int32_t level = save ? save->playerSelectedLv : 0;
    auto row = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(level);
    if (!row)
        throw lang::InvalidOperationException(
            "GameSys_BonusMainLoop: no row of TblGameLevel1 for the selected level " + std::to_string(level));
    // Taken before the map is requested, because the handlers below give this pause back and the
    // empty-address branch calls one of them at once.
    if (World* world = CurrentWorld()) world->Pause(PauseReason_GameInit);
    _gameResult = E_GameResult::Gaming;
    _restReviveTimes = Global().PlayerReviveTimes();
    _curLevel = level;
    _levelConfig = std::move(row);

    // An empty address skips the asset request and goes straight to the failure handler, so the
    // level still starts, without a map.
    if (_levelConfig->MapPrefab.empty()) {
        OnMapFailed(_levelConfig->MapPrefab);
    } else {
        AssetModule::LoadAsset<engine::GameObject>(
            _levelConfig->MapPrefab,
            lang::Action<const std::string&, engine::GameObject*>(this, &GameSys_BonusMainLoop::OnMapLoaded),
            false, lang::Action<const std::string&>(this, &GameSys_BonusMainLoop::OnMapFailed));
    }

    // Clearing first leaves exactly these two checks, in this order.
    checkList.clear();
    checkList.emplace_back(this, &GameSys_BonusMainLoop::CheckGameFail);
    checkList.emplace_back(this, &GameSys_BonusMainLoop::CheckChooseLv);

    phaseSystem->AddNextPhase(std::make_unique<Gear_TurnStartPhase>(), std::make_unique<Bonus_MainPhase>(),
                              std::make_unique<Bonus_CreateApplePhase>(),
                              std::make_unique<Gear_BattlePhase>(), std::make_unique<Gear_VictoryPhase>(),
                              std::make_unique<Gear_TurnEndPhase>());
    // Added apart from the sequence above; CheckChooseLv enters it by name through ChangePhase.
    phaseSystem->AddPhase(std::make_unique<Bonus_ChoosePhase>());
    phaseSystem->NextPhase();
    // Sent last, so listeners find the level, the checks and the phases already set up.
    KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, _curLevel);
}

void GameSys_BonusMainLoop::OnMapLoaded(const std::string&, engine::GameObject* map) {
    if (!Inited()) return;  // the level ended while the map loaded
    // Without an owner no copy is made, but the pause below is still given back; otherwise the
    // world would stay stopped.
    if (GameModeBase<>* mode = Owner()) engine::Object::Instantiate(map, mode->transform());
    if (World* world = CurrentWorld()) world->Resume(PauseReason_GameInit);
}

void GameSys_BonusMainLoop::OnMapFailed(const std::string& address) {
    // A failure that arrives after the release must not resume the world, since the same pause
    // reason could by then belong to the next level's loading.
    if (!Inited()) return;
    engine::Debug::LogError("GameSys_BonusMainLoop: level " + std::to_string(_curLevel) +
                            " has no map template \"" + address + "\"; the level runs without it");
    if (World* world = CurrentWorld()) world->Resume(PauseReason_GameInit);
}

void GameSys_BonusMainLoop::OnRelease() {
    GameSys_GearMainLoop::OnRelease();
    if (World* world = CurrentWorld()) {
        // A revive refused on its page (back to the main menu) leaves both reasons behind.
        world->Resume(PauseReason_GameRevive);
        world->Resume(E_UIPageType::UI_RevivePage);
    }
}

// ---- the checks ----

bool GameSys_BonusMainLoop::CheckGameFail() {
    // _checkGameEnd is cleared at the first fall and set again by NextWave. Without it, a wall at
    // 0 would send the analytics and use up a revive on every check.
    if (!_checkGameEnd || WallHp() > 0) return false;
    _checkGameEnd = false;
    AnalyticsHelper::SendLevelCompleterate(_curLevel, _wave, AnalyticsHelper::LevelWaveState::Fail);
    _gameResult = E_GameResult::Lose;
    if (_restReviveTimes <= 0) {
        GameOver();
        return true;
    }
    // The event and the page get the count before it drops. With 1 revive left they show 1, the
    // count becomes 0, and the next fall goes to GameOver.
    KorvoEventSystem::Emit(E_CustomEvent::OnGameRevive, _restReviveTimes, Global().PlayerReviveTimes());
    if (UIModule* ui = UIModule::Instance())
        ui->OpenPage(E_UIPageType::UI_RevivePage, _restReviveTimes).Forget();
    _restReviveTimes -= 1;
    if (World* world = CurrentWorld()) world->Pause(PauseReason_GameRevive);
    return true;
}

bool GameSys_BonusMainLoop::CheckChooseLv() {
    if (CurPhase() != E_Phase::Battle) return false;
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (!data || !data->ChooseCanLevelUp()) return false;
    // Waves count from 0, so level 1 holds back its choices during waves 0 and 1 and allows them
    // from wave 2.
    if (_levelConfig && _levelConfig->Id == 1 && _wave < 2) return false;
    phaseSystem->ChangePhase(E_Phase::Choose);
    return true;
}

// ---- waves, revive, the end ----

bool GameSys_BonusMainLoop::NextWave() {
    // The revive flag is used up here, so only one turn repeats the wave. Otherwise, with 10
    // waves, index 8 moves on to 9, and index 9 is a win that returns before any wave is
    // announced.
    if (_revive) {
        _checkGameEnd = true;
        _revive = false;
    } else if (_wave >= WaveCount() - 1) {
        GameWin();
        return false;
    } else {
        _wave += 1;
        _checkGameEnd = true;
    }
    waveInfo = CurrentWaveInfo{WaveCount(), _wave};
    KorvoEventSystem::Emit(E_CustomEvent::OnGameWaveInfoChange, waveInfo);
    return true;
}

void GameSys_BonusMainLoop::Revive() {
    _gameResult = E_GameResult::Gaming;
    // Set before the phase change because NextWave reads it; a turn start that asked for its wave
    // earlier would skip the one being replayed.
    _revive = true;
    if (World* world = CurrentWorld()) {
        // The revive page paused for the revive; a settlement confirmed during the first
        // tutorial comes after the game over's pause. The level goes on from either.
        world->Resume(PauseReason_GameRevive);
        world->Resume(PauseReason_GameOver);
    }
    phaseSystem->ChangePhase(E_Phase::TurnStart);
    BattleUtil::RemoveActorByCamp(Korvo::E_Player::P2);
    BattleUtil::RemoveActorByCamp(Korvo::E_Player::P1);
    if (Bonus_GameData* data = Bonus_GameData::Instance())
        data->AddGoldAndPlayAnim(Global().ReviveGiveCoin());
    // The wall is refilled within this same call, because NextWave arms the fail check again and a
    // wall still at 0 would count as another fall.
    if (BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance()) wall->RecoverHp();
    if (BattleSys_BulletActor* bullets = BattleSys_BulletActor::Instance()) bullets->DestroyAllBullet();
}

// Takes a snapshot of the level at its end. Without a level row the wave list stays empty, and
// without a wall the remaining hit points equal the maximum.
SettlementInfo GameSys_BonusMainLoop::MakeSettlement(bool win, int32_t waveIndex) const {
    SettlementInfo info;
    info.winOrLose = win;
    info.currentLevel = _curLevel;
    if (_levelConfig) info.waveInfos = _levelConfig->EnemyList;
    info.currentWaveIndex = waveIndex;
    info.playerRestHp = WallHp();
    info.playerMaxHp = WallMaxHp();
    return info;
}

void GameSys_BonusMainLoop::GameWin() {
    settlementInfo = MakeSettlement(true, WaveCount() - 1);
    KorvoEventSystem::Emit(E_CustomEvent::OnLevelSettlement, settlementInfo);
    _gameResult = E_GameResult::Win;
    if (World* world = CurrentWorld()) world->Pause(PauseReason_GameOver);
    // The task takes its info by value, so it works on its own copy after this method has
    // returned.
    SettlementAsync(settlementInfo).Forget();
}

void GameSys_BonusMainLoop::GM_Win() {
    // The settlement uses the last index in any case; this brings the loop's own wave count into
    // line with it.
    _wave = WaveCount() - 1;
    GameWin();
}

// Takes the game-over pause first, so that a reason to stay paused is already in place when the
// revive page's reason is dropped at the end.
void GameSys_BonusMainLoop::GameOver() {
    if (World* world = CurrentWorld()) world->Pause(PauseReason_GameOver);
    _gameResult = E_GameResult::Lose;
    SettlementInfo info = MakeSettlement(false, _wave);
    KorvoEventSystem::Emit(E_CustomEvent::OnLevelSettlement, info);
    SettlementAsync(std::move(info)).Forget();
    if (World* world = CurrentWorld()) world->Resume(E_UIPageType::UI_RevivePage);
}

// ---- the settlement ----

engine::Task<void> GameSys_BonusMainLoop::SettlementAsync(SettlementInfo info) {
    if (UIModule* ui = UIModule::Instance()) {
        // The task is suspended here until the page request finishes, so the record is written
        // after the award items are shown. A page that is null or does not implement the interface
        // fails the cast and only the awards are skipped.
        UIPageBase<>* page = co_await ui->OpenPage(E_UIPageType::UI_SettlementPage);
        if (auto* awards = dynamic_cast<ISettlementAwards*>(page))
            awards->ShowAwardItem(info.winOrLose, info.waveInfos, info.currentWaveIndex);
    }
    WriteSettlement(info);
}

void GameSys_BonusMainLoop::WriteSettlement(const SettlementInfo& info) {
    LevelSettlement::Write(info, "GameSys_BonusMainLoop");
}
