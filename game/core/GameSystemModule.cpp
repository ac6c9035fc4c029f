#include "game/core/GameSystemModule.h"

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "lang/DateTime.h"

GameSystemModule::~GameSystemModule() {
    StopListening();
}

void GameSystemModule::InitGameModule() {
    // The sub-systems are added here as they arrive (AddSubSystem<T>(), in their order).
    KorvoEventSystem::On(FrameEvent::DataTableLoaded,
                         lang::Action<>(this, &GameSystemModule::OnDataTableLoaded));
    listening_ = true;
}

void GameSystemModule::PreReleaseGameModule() {
    BaseGameModule<GameSystemModule>::PreReleaseGameModule();
    StopListening();
}

void GameSystemModule::ReleaseGameModule() {
    for (const auto& system : m_subSystems)
        system->ReleaseSystem();
}

void GameSystemModule::StopListening() {
    if (!listening_) return;
    KorvoEventSystem::Off(FrameEvent::DataTableLoaded,
                          lang::Action<>(this, &GameSystemModule::OnDataTableLoaded));
    listening_ = false;
}

void GameSystemModule::OnDataTableLoaded() {
    engine::Debug::Log("Game System Module Data Table Loaded");
    for (const auto& system : m_subSystems)
        system->OnDataTableLoaded();
    CheckResetNewDay();
}

int64_t GameSystemModule::CurrentUtcDay() {
    return (lang::DateTime::UtcNow().Ticks() - lang::DateTime::UnixEpochTicks) / lang::TimeSpan::TicksPerDay;
}

void GameSystemModule::CheckResetNewDay() {
    GameSaveData* game = SaveDataModule::GameSave();
    const auto& global = cfg::Tables::Instance().TblGlobal();
    if (!game || !global.Inited()) return;
    const int64_t today = CurrentUtcDay();
    if (lang::DateTime::Now().Hour() < global.GameSystemRefreshDate() ||
        game->LastRefreshDay_TimeStap >= today)
        return;
    for (const auto& system : m_subSystems)
        system->OnNewDayReset();
    game->LastRefreshDay_TimeStap = today;
    SaveRecordNow(game);
}
