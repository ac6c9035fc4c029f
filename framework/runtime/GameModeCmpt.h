#pragma once
// GameModeCmpt<T>: a plain component of the game mode (a system), reachable
// through the class-level Instance of its type argument T. Init-begin stores
// the component as Instance when it is a T, and empties the slot otherwise (a
// system declared with another system's type argument shares that slot and
// clears it); release clears the slot when it still holds this component.

#include "framework/runtime/ActorCmpt.h"
#include "framework/runtime/GameModeBase.h"

template <class T>
class GameModeCmpt : public ActorCmpt<GameModeBase<>> {
public:
    GameModeCmpt() = default;
    GameModeCmpt(const GameModeCmpt& other) : ActorCmpt<GameModeBase<>>(other) {}
    ~GameModeCmpt() override {
        if (IsInstance()) instance_ = nullptr;
    }

    static T* Instance() { return instance_; }
    static void ResetInstance() { instance_ = nullptr; }

    void InitBeginComponent_CallByActor(Actor* owner) override {
        ActorCmpt<GameModeBase<>>::InitBeginComponent_CallByActor(owner);
        instance_ = dynamic_cast<T*>(this);
    }
    void ReleaseComponent_CallByActor() override {
        ActorCmpt<GameModeBase<>>::ReleaseComponent_CallByActor();
        if (IsInstance()) instance_ = nullptr;
    }

private:
    bool IsInstance() const {
        return instance_ && dynamic_cast<const void*>(instance_) == dynamic_cast<const void*>(this);
    }
    static inline T* instance_ = nullptr;
};
