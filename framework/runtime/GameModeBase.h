#pragma once
// GameModeBase<>: the actor that is the current game mode: its components are
// the systems of one kind of play. The world spawns it from the mode's template
// and releases it on the next mode change. GameModeBase<T> adds the class-level
// Instance of a mode class T.

#include "engine/core/Time.h"
#include "framework/runtime/Actor.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/E_UIPageType.h"

template <class T = void>
class GameModeBase;

template <>
class GameModeBase<void> : public Actor {
public:
    // Engine time (seconds since start) when the mode initialised.
    float StartTime() const { return startTime_; }
    virtual EGameModeType GameModeType() const = 0;
    // The page type the UI reports while no page is open.
    virtual E_UIPageType PageType() const = 0;

protected:
    GameModeBase() = default;
    GameModeBase(const GameModeBase& other) : Actor(other) {}

    // Sets StartTime; a mode that overrides it calls this first.
    void OnInit() override { startTime_ = engine::Time::time(); }

private:
    float startTime_ = 0.0F;
};

template <class T>
class GameModeBase : public GameModeBase<> {
public:
    // The current world's game mode when it is a T, else null.
    static T* Instance();

protected:
    GameModeBase() = default;
    GameModeBase(const GameModeBase& other) : GameModeBase<>(other) {}
};

#include "framework/runtime/World.h"

template <class T>
T* GameModeBase<T>::Instance() {
    World* world = World::Current();
    return world ? dynamic_cast<T*>(world->CurGameMode()) : nullptr;
}
