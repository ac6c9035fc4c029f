/*
 * Carries a battle turn from phase to phase: each Start first announces itself through
 * Gear_Phase::Start, then does its own work and either calls NextPhase at once or leaves that to a
 * later event or update. The turn start depends on the main loop granting another wave, the battle
 * on the spawner or Gear_BattleEnd, and the victory pause on its timer and the shared PlayingAnim
 * flag. Because listeners run during the announcement, code after it sees whatever they have
 * changed.
 */
#include "game/gears/Gear_Phase.h"

#include <string>

#include "channel/AnalyticsHelper.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/SoundModule.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSaveData.h"
#include "game/core/PhaseSystem.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/ShopType.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/Bonus_ShopSystem.h"
#include "game/ui/AnalyticsManager.h"

namespace {

// Float frame times that do not sum exactly do not cost a frame.
constexpr double kDeadlineTolerance = 1e-6;

void ChangeBGM(const char* music) {
    if (SoundModule* sound = SoundModule::Instance()) sound->ChangeBGM(music, 0.7F);
}

}  // namespace

// ---- Gear_Phase ----

void Gear_Phase::Start() {
    const E_Phase type = PhaseType();
    PhaseSystem* system = PhaseSystem::Instance();
    const E_Phase previous = system ? system->PrevPhaseType() : E_Phase::None;
    KorvoEventSystem::Emit(E_CustomEvent::Gear_PhaseStart, type);
    KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, previous, type);
}

// ---- Gear_TurnStartPhase ----

bool Gear_TurnStartPhase::IsWaveStartMarked(const GameSaveData& save, int32_t level, int32_t wave) {
    // Both indices are checked before the lookup, so a save whose table is shorter than the level
    // list simply reads as not marked.
    const auto& table = save.levelWaveUnStart;
    if (level < 0 || level >= static_cast<int32_t>(table.size())) return false;
    const auto& waves = table[static_cast<std::size_t>(level)];
    if (wave < 0 || wave >= static_cast<int32_t>(waves.size())) return false;
    return waves[static_cast<std::size_t>(wave)][0] == kWaveStartedMark;
}

bool Gear_TurnStartPhase::MarkWaveStart(GameSaveData& save, int32_t level, int32_t wave) {
    auto& table = save.levelWaveUnStart;
    if (level < 0 || level >= static_cast<int32_t>(table.size())) return false;
    auto& waves = table[static_cast<std::size_t>(level)];
    if (wave < 0 || wave >= static_cast<int32_t>(waves.size())) return false;
    int32_t& entry = waves[static_cast<std::size_t>(wave)][0];
    // Returning false for an entry already marked is what lets the caller send the start event
    // once, even when the same wave is started again later.
    if (entry == kWaveStartedMark) return false;
    entry = kWaveStartedMark;
    return true;
}

void Gear_TurnStartPhase::Start() {
    // Cleared before the announcement, so listeners to this phase start already see the flag down.
    Gear_VictoryPhase::PlayingAnim = false;
    Gear_Phase::Start();
    GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    // Leaving here skips NextPhase as well as the analytics and shop reset, so a refused wave has
    // no side effects below. The wave index is read after NextWave has run.
    if (!loop || !loop->NextWave()) return;
    const int32_t wave = loop->CurWaveIdx();
    AnalyticsHelper::SendLevelCompleterate(loop->CurLevel(), wave, AnalyticsHelper::LevelWaveState::Enter);
    if (GameSaveData* save = SaveDataModule::GameSave()) {
        const int32_t level = save->playerSelectedLv;
        // The marker uses the level selected in the save, while the analytics call above uses the
        // loop's level. Waves count from 0 but are reported from 1: level 3, wave 0 gives
        // "start_lv_3_1".
        if (MarkWaveStart(*save, level, wave)) {
            const std::string value = "start_lv_" + std::to_string(level) + "_" + std::to_string(wave + 1);
            engine::Debug::Log("Lunvik打点---" + value);
            Korvo::Analytics::Manager::SendLunvikEvent(Korvo::Analytics::LunvikEvent::Level, value);
        }
    }
    if (Bonus_ShopSystem* shop = Bonus_ShopSystem::Instance()) shop->ClearRefreshCount();
    if (Bonus_GameData* data = Bonus_GameData::Instance()) data->RefreshShop();
    NextPhase();
}

// ---- Gear_MainPhase ----

void Gear_MainPhase::Start() {
    Gear_Phase::Start();
    GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    // Without a main loop the wave counts as an ordinary one, and the general shop opens.
    const bool boss = loop && loop->CurWaveInfo().BBoss;
    if (UIModule* ui = UIModule::Instance())
        ui->OpenPage(E_UIPageType::UI_GameShop, boss ? ShopType::Senior : ShopType::General);
    ChangeBGM("BGM_Shop");
}

void Gear_MainPhase::OnDestroy() {
    Gear_Phase::OnDestroy();
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(E_UIPageType::UI_GameShop);
}

// ---- Gear_BattlePhase ----

Gear_BattlePhase::~Gear_BattlePhase() {
    // The registered action points at this object, so it must not outlive it. After a normal
    // OnDestroy the flag is already false and nothing is removed twice.
    if (listening_)
        KorvoEventSystem::Off(E_CustomEvent::Gear_BattleEnd,
                              lang::Action<>(this, &Gear_BattlePhase::OnBattleEnd));
}

void Gear_BattlePhase::Start() {
    Gear_Phase::Start();
    // Asked after the announcement, because the spawner may react to it and be finished by now.
    // Waiting for an end event that has already gone by could hold the phase forever, so it ends
    // here, with no listener added and the music unchanged.
    if (BattleSys_SpawnEnemy* spawner = BattleSys_SpawnEnemy::Instance(); spawner && spawner->BattleEnd()) {
        NextPhase();
        return;
    }
    // A second Start without an OnDestroy between must not register again, or one battle end would
    // call NextPhase twice.
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::Gear_BattleEnd,
                             lang::Action<>(this, &Gear_BattlePhase::OnBattleEnd));
        listening_ = true;
    }
    ChangeBGM("BGM_Battle");
}

void Gear_BattlePhase::OnDestroy() {
    Gear_Phase::OnDestroy();
    if (listening_) {
        KorvoEventSystem::Off(E_CustomEvent::Gear_BattleEnd,
                              lang::Action<>(this, &Gear_BattlePhase::OnBattleEnd));
        listening_ = false;
    }
}

// ---- Gear_VictoryPhase ----

void Gear_VictoryPhase::Start() {
    Gear_Phase::Start();
    // Reset at each start, since the phase object is reused from turn to turn and still holds the
    // run-out time of the last victory.
    _time = kDuration;
    if (GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance())
        AnalyticsHelper::SendLevelCompleterate(loop->CurLevel(), loop->CurWaveIdx(),
                                               AnalyticsHelper::LevelWaveState::Pass);
}

void Gear_VictoryPhase::Update(float dt) {
    _time -= static_cast<double>(dt);
    // The time goes on falling while the animation plays, so a long animation adds no further
    // pause: the phase ends at the first update that finds the flag down. A rest of 0.0000005 s
    // already counts as run out.
    if (_time <= kDeadlineTolerance && !PlayingAnim) NextPhase();
}

// ---- Gear_TurnEndPhase ----

void Gear_TurnEndPhase::Start() {
    Gear_Phase::Start();
    // The phase is left at the next update, not inside this call, so the bullets below are still
    // cleared during this phase.
    NextPhase();
    if (BattleSys_BulletActor* bullets = BattleSys_BulletActor::Instance()) bullets->DestroyAllBullet();
}
