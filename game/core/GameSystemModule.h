#pragma once
// GameSystemModule: the first module of the game instance. It owns the game's long-lived rule
// systems (sub-systems), which live for the whole run and outside any game mode, and passes
// three moments on to them, in creation order: their creation (InitSystem), the end of loading
// of the configuration tables (OnDataTableLoaded, then the new-day check) and the daily reset
// (OnNewDayReset). Releasing the module releases them.
//
// The sub-systems are made in the order of their slots (E_GameSubSystem): red points, tasks,
// shop, game over. A slot is filled once at start-up by the sub-system's owner
// (SetSubSystem<GameSystem_Shop>(E_GameSubSystem::Shop)); InitGameModule makes the filled slots
// in slot order, whatever the order they were filled in, and skips the empty ones.
//
// The daily reset (CheckResetNewDay): once the local hour has reached the global table's
// GameSystemRefreshDate on a UTC day later than the game record's LastRefreshDay_TimeStap,
// every sub-system's OnNewDayReset runs, today's UTC day number is stored there and the game
// record is saved at once. The day counts in UTC while the hour is local.
//
// The clock tick (OnUpdate): at most once per frame and once per whole second of the engine's
// game clock (Time::time), the new-day check runs and UpdateRewardNextTime is emitted, which
// every countdown display listens to; a frame spanning several seconds gives one tick.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/IUpdate.h"
#include "game/core/BaseSubSystem.h"

class IPropertySystem;

// The creation order of the game's sub-systems.
enum class E_GameSubSystem : int32_t {
    RedPoint = 0,    // GameSystem_RedPoint
    TaskSystem = 1,  // GameSystem_TaskSystem
    Shop = 2,        // GameSystem_Shop
    GameOver = 3,    // GameSystem_GameOver
    Count = 4,
};

class GameSystemModule : public BaseGameModule<GameSystemModule>, public IUpdate {
public:
    using SubSystemMaker = std::unique_ptr<BaseSubSystem<>> (*)();

    GameSystemModule() = default;
    // A copy has no sub-systems.
    GameSystemModule(const GameSystemModule& other) : BaseGameModule<GameSystemModule>(other) {}
    ~GameSystemModule() override;

    // Fills `slot` with the sub-system T (start-up, once per slot; a second call replaces it).
    template <class T>
    static void SetSubSystem(E_GameSubSystem slot) {
        Slots().at(static_cast<std::size_t>(slot)) = [] { return std::unique_ptr<BaseSubSystem<>>(new T()); };
    }
    // Empties every slot (tests).
    static void ResetSubSystemsForTests() { Slots() = {}; }

    // Creates a T, lists it (and among the property systems when it is one) and calls its
    // InitSystem.
    template <class T>
    T* AddSubSystem() {
        T* made = new T();
        Add(std::unique_ptr<BaseSubSystem<>>(made));
        return made;
    }
    const std::vector<std::unique_ptr<BaseSubSystem<>>>& SubSystems() const { return m_subSystems; }

    // Creates the sub-systems of the filled slots and listens for the tables.
    void InitGameModule() override;
    void PreReleaseGameModule() override;
    // Every sub-system's ReleaseSystem, in order.
    void ReleaseGameModule() override;

    bool Enabled() const override { return true; }
    // The clock tick; the frame time is not used.
    void OnUpdate(float delta) override;

    // Logs, tells every sub-system, then runs the new-day check.
    void OnDataTableLoaded();
    // The daily reset when a new day has begun; nothing while the game record or the tables are
    // not loaded.
    void CheckResetNewDay();
    // True when any property system reports its properties dirty.
    bool IsPropertyDirty(bool property) const;

private:
    static std::array<SubSystemMaker, static_cast<std::size_t>(E_GameSubSystem::Count)>& Slots();
    void Add(std::unique_ptr<BaseSubSystem<>> system);
    void StopListening();

    std::vector<std::unique_ptr<BaseSubSystem<>>> m_subSystems;
    std::vector<IPropertySystem*> m_propertySystem;
    // The whole second of the game clock at the last tick.
    float _lastRefreshTime = 0;
    bool listening_ = false;
};
