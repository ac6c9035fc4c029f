/*
 * Runs the table of maker functions into live sub-systems and forwards the module's events to
 * them. InitGameModule passes each filled slot through Add, and subscribes to DataTableLoaded only
 * after that, so the handler meets a complete list. The tables event and the once-a-second tick
 * both end in CheckResetNewDay, where the day stamp in the game record stops a second reset on the
 * same day. m_propertySystem borrows pointers to objects that m_subSystems owns.
 */
#include "game/core/GameSystemModule.h"

#include <cmath>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/shop/IPropertySystem.h"
#include "game/shop/TimeUtil.h"

GameSystemModule::~GameSystemModule() {
    StopListening();
}

std::array<GameSystemModule::SubSystemMaker, static_cast<std::size_t>(E_GameSubSystem::Count)>&
GameSystemModule::Slots() {
    // A function-local static is built on first use, so a slot can be filled even during static
    // initialisation of another source file.
    static std::array<SubSystemMaker, static_cast<std::size_t>(E_GameSubSystem::Count)> slots{};
    return slots;
}

void GameSystemModule::Add(std::unique_ptr<BaseSubSystem<>> system) {
    BaseSubSystem<>* made = system.get();
    m_subSystems.push_back(std::move(system));
    // The borrowed pointer stays valid when m_subSystems grows, because the vector moves the
    // unique_ptr and not the object. Both lists are filled before InitSystem runs.
    if (auto* property = dynamic_cast<IPropertySystem*>(made)) m_propertySystem.push_back(property);
    made->InitSystem();
}

void GameSystemModule::InitGameModule() {
    for (SubSystemMaker make : Slots())
        if (make) Add(make());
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
    // PreReleaseGameModule and the destructor both come here; the flag turns the second call into
    // a no-op.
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

void GameSystemModule::CheckResetNewDay() {
    GameSaveData* game = SaveDataModule::GameSave();
    const auto& global = cfg::Tables::Instance().TblGlobal();
    if (!game || !global.Inited()) return;
    // With a stored day of 20000 and a refresh hour of 5, day 20001 resets at the first check from
    // 5 o'clock local time; the stamp then becomes 20001 and later checks that day return here.
    if (!TimeUtil::IsNewDayAndHour(global.GameSystemRefreshDate(), game->LastRefreshDay_TimeStap)) return;
    for (const auto& system : m_subSystems)
        system->OnNewDayReset();
    game->LastRefreshDay_TimeStap = TimeUtil::GetCurrentTime(ETimeUnit::DAYS);
    SaveRecordNow(game);
}

void GameSystemModule::OnUpdate(float delta) {
    (void)delta;
    const auto now = static_cast<float>(std::floor(engine::Time::timeAsDouble()));
    // The stored second starts at 0, so the first tick comes when the clock reaches 1; 12.2 and
    // 12.9 both floor to 12 and share one tick.
    if (_lastRefreshTime >= now) return;
    _lastRefreshTime = now;
    CheckResetNewDay();
    KorvoEventSystem::Emit(E_CustomEvent::UpdateRewardNextTime);
}

bool GameSystemModule::IsPropertyDirty(bool property) const {
    for (IPropertySystem* system : m_propertySystem)
        if (system->IsPropertyDirty(property)) return true;
    return false;
}
