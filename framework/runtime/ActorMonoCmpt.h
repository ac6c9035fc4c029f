#pragma once
// ActorMonoCmpt<>: an actor component that is a script component on the
// actor's own object; the actor gathers these in component order when it
// initialises. Enabled while running, enabled as a component, and initialised.
// ActorMonoCmpt<T> knows its owner as a T.
//
// A component that also implements IUpdate resolves Enabled to this one:
//   bool Enabled() const override { return ActorMonoCmpt<>::Enabled(); }

#include "engine/core/MonoBehaviour.h"
#include "framework/runtime/Actor.h"
#include "framework/runtime/IKorvoComponent.h"

template <class T = void>
class ActorMonoCmpt;

template <>
class ActorMonoCmpt<void> : public engine::MonoBehaviour, public IKorvoComponent<Actor> {
public:
    void InitBeginComponent_CallByActor(Actor* actor) override {
        _inited = true;
        _running = true;
        OnInitBegin(actor);
    }
    void InitComponent_CallByActor() override { OnInit(); }
    void InitEndComponent_CallByActor() override { OnInitEnd(); }
    void ReleaseComponent_CallByActor() override {
        OnRelease();
        _inited = false;
        _running = false;
    }

    virtual bool Enabled() const { return _running && enabled() && _inited; }
    bool Running() const { return _running; }
    void SetRunning(bool value) { _running = value; }
    bool Inited() const { return _inited; }

protected:
    ActorMonoCmpt() = default;
    // A copy (Instantiate) starts uninitialised.
    ActorMonoCmpt(const ActorMonoCmpt& other) : engine::MonoBehaviour(other) {}

    virtual void OnInitBegin(Actor* actor) { (void)actor; }
    virtual void OnInit() {}
    virtual void OnInitEnd() {}
    virtual void OnRelease() {}

private:
    bool _inited = false;
    bool _running = false;
};

template <class T>
class ActorMonoCmpt : public ActorMonoCmpt<> {
public:
    // The owner when it is a T (null before init-begin).
    T* Owner() const { return _owner; }

protected:
    ActorMonoCmpt() = default;
    ActorMonoCmpt(const ActorMonoCmpt& other) : ActorMonoCmpt<>(other) {}

    // Puts `update` (this component's own update entry) to sleep on its owner's update
    // list, or wakes it; `state` remembers what the list holds, so a repeated call costs
    // one compare. Before init nothing changes (every entry is added awake).
    void SetUpdateAsleep(IUpdate* update, bool asleep, bool& state) {
        if (asleep == state) return;
        if (T* owner = Owner(); owner && Inited()) {
            owner->SetComponentUpdateAsleep(update, asleep);  // keeps the world's walk in step
            state = asleep;
        }
    }

    // Stores the owner when it is of the expected type; otherwise stores nothing.
    void OnInitBegin(Actor* actor) override {
        if (auto* typed = dynamic_cast<T*>(actor)) _owner = typed;
    }

private:
    T* _owner = nullptr;
};
