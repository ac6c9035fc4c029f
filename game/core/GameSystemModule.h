#pragma once
// GameSystemModule: the first module of the game instance. It owns the game's long-lived rule
// systems (sub-systems: red points, tasks, shop, game over), which live for the whole run,
// and passes three moments on to them, in creation order: their creation (InitSystem), the
// end of loading of the configuration tables (OnDataTableLoaded, then the new-day check) and
// the daily reset (OnNewDayReset). Releasing the module releases them.
//
// The daily reset: once the local hour has reached the global table's GameSystemRefreshDate
// on a UTC day later than the game record's LastRefreshDay_TimeStap, every sub-system's
// OnNewDayReset runs, the day is stored there and the game record is saved.

#include <memory>
#include <vector>

#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/IUpdate.h"
#include "game/core/BaseSubSystem.h"

class GameSystemModule : public BaseGameModule<GameSystemModule>, public IUpdate {
public:
    GameSystemModule() = default;
    // A copy has no sub-systems.
    GameSystemModule(const GameSystemModule& other) : BaseGameModule<GameSystemModule>(other) {}
    ~GameSystemModule() override;

    // Creates a T, lists it and calls its InitSystem.
    template <class T>
    T* AddSubSystem() {
        auto system = std::make_unique<T>();
        T* made = system.get();
        m_subSystems.push_back(std::move(system));
        made->InitSystem();
        return made;
    }
    const std::vector<std::unique_ptr<BaseSubSystem<>>>& SubSystems() const { return m_subSystems; }

    // Creates the sub-systems and listens for the tables.
    void InitGameModule() override;
    void PreReleaseGameModule() override;
    // Every sub-system's ReleaseSystem, in order.
    void ReleaseGameModule() override;

    bool Enabled() const override { return true; }
    void OnUpdate(float delta) override { (void)delta; }

    // Logs, tells every sub-system, then runs the new-day check.
    void OnDataTableLoaded();
    // The daily reset when a new day has begun; nothing while the game record is not loaded.
    void CheckResetNewDay();

    // The current UTC day number (whole days since 1970-01-01 00:00 UTC).
    static int64_t CurrentUtcDay();

private:
    void StopListening();
    std::vector<std::unique_ptr<BaseSubSystem<>>> m_subSystems;
    bool listening_ = false;
};
