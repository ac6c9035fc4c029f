#pragma once
// GameModeMonoCmpt<T>: a script component on the game mode's object (a system),
// reachable through the class-level Instance of its type argument T. Its init
// phase stores the component as Instance when it is a T (and empties the slot
// otherwise); its release empties the slot.

#include "engine/core/Ref.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "framework/runtime/GameModeBase.h"

template <class T>
class GameModeMonoCmpt : public ActorMonoCmpt<GameModeBase<>> {
public:
    static T* Instance() { return instance_.Get(); }
    static void ResetInstance() { instance_ = nullptr; }

    void InitComponent_CallByActor() override {
        instance_ = engine::Ref<T>(dynamic_cast<T*>(this));
        ActorMonoCmpt<GameModeBase<>>::InitComponent_CallByActor();
    }
    void ReleaseComponent_CallByActor() override {
        ActorMonoCmpt<GameModeBase<>>::ReleaseComponent_CallByActor();
        instance_ = nullptr;
    }

protected:
    GameModeMonoCmpt() = default;
    GameModeMonoCmpt(const GameModeMonoCmpt& other) : ActorMonoCmpt<GameModeBase<>>(other) {}

private:
    static inline engine::Ref<T> instance_{};
};
