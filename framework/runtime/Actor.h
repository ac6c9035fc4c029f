#pragma once
// Actor: anything that lives in the World and is updated by it (units,
// bullets, gears, health bars, the game mode itself): a script component whose
// behaviour is split into actor components, initialised in three ordered
// phases, updated through the actor's own update processor and released in
// reverse order. An actor gets its 64-bit guid when it joins the world.
//
// Life: created (guid 0) -> InitActor (guid, OnInit, components gathered and
// initialised, inited and Runing true, LateInit) -> updated each unpaused world
// frame -> ReleaseTag set (PreReleaseActor: components released last to first,
// lists emptied, OnPreRelease) -> OnReleaseUpdater (OnRelease: by default the
// object is destroyed) -> possibly initialised again when reused from a pool.

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/runtime/IKorvoComponent.h"
#include "framework/runtime/IReleaseUpdate.h"
#include "framework/runtime/UpdateProcesser.h"

class World;

class Actor : public engine::MonoBehaviour, public IReleaseUpdate {
public:
    Actor() = default;
    // A copy (Instantiate of a template) is a fresh, uninitialised actor.
    Actor(const Actor& other) : engine::MonoBehaviour(other) {}
    Actor& operator=(const Actor&) = delete;
    // An actor destroyed while a world still lists it takes itself off that world.
    ~Actor() override;

    // Initialises once (nothing for an initialised actor): takes the next guid
    // (lang::Exception "over limit" when the counter is at its maximum), binds
    // the world, runs OnInit (where derived actors list their plain components),
    // gathers the ActorMonoCmpt components of its own object (not its children)
    // after them, then registers and init-begins each component, inits each,
    // init-ends each, sets inited and Runing, and runs LateInit. A phase whose
    // component list changes under it fails with lang::InvalidOperationException.
    void InitActor(World* world);
    // Releases the components last to first, empties the processor and the
    // component list, then runs OnPreRelease. Nothing for an uninitialised actor.
    void PreReleaseActor();
    // When initialised: OnUpdate, then the components' update pass.
    void ActorUpdate(float delta);
    // When initialised: OnLateUpdate, then the components' late pass. The world
    // does not call it.
    void ActorLateUpdate(float delta);

    // The actor exists, is not destroyed, and is initialised.
    static bool IsValid(const Actor* actor) { return actor && actor->IsTrackedAlive() && actor->inited_; }
    static bool IsValid(const engine::Ref<Actor>& actor) { return IsValid(actor.Get()); }
    // The next guid is 1 again (the world does this on every reset).
    static void ClearGuid() { nextGuid_ = 1; }
    static uint64_t NextGuid() { return nextGuid_; }
    // For tests of the guid limit.
    static void SetNextGuid(uint64_t value) { nextGuid_ = value; }

    uint64_t GUID() const { return _guid; }
    bool inited() const { return inited_; }
    World* CurrentWorld() const;
    void SetCurrentWorld(World* world);
    bool Runing() const { return runing_; }
    // False makes the world drop the actor at the end of its frame.
    void SetRuning(bool value);

    // True when not initialised or not running.
    bool ReleaseTag() const final { return !inited_ || !runing_; }
    // True starts the release (PreReleaseActor); false does nothing.
    void SetReleaseTag(bool value) final {
        if (value) PreReleaseActor();
    }
    void OnWorldUpdate(float delta) final { ActorUpdate(delta); }
    void OnReleaseUpdater() override { OnRelease(); }

    // The components in phase order (derived actors append theirs in OnInit).
    std::vector<IKorvoComponent<Actor>*>& components() { return _components; }
    const std::vector<IKorvoComponent<Actor>*>& components() const { return _components; }
    UpdateProcesser& updateProcesser() { return _updateProcesser; }

protected:
    // Before the components are gathered: append plain components here.
    virtual void OnInit() {}
    // After every component is initialised.
    virtual void LateInit() {}
    // After the components are released.
    virtual void OnPreRelease() {}
    // The final release: destroys the actor's object.
    virtual void OnRelease();
    virtual void OnUpdate(float delta) { (void)delta; }
    virtual void OnLateUpdate(float delta) { (void)delta; }

    std::vector<IKorvoComponent<Actor>*> _components;

private:
    friend class World;
    template <class F>
    void ForEachComponent(F call);
    // Tells the world that lists the actor that its ReleaseTag may have turned true.
    void NotifyRelease();
    // Asks the memory system for what ActorUpdate reads of the actor itself (the
    // world's frame walk calls it ahead of the actor's turn).
    void PrefetchForUpdate() const {
        __builtin_prefetch(this, 0, 3);
        _updateProcesser.PrefetchSelf();
        __builtin_prefetch(&inited_, 0, 3);
    }

    static inline uint64_t nextGuid_ = 1;

    engine::Ref<World> world_;
    // The world whose updater list holds this actor, and how many times it does.
    engine::Ref<World> listingWorld_;
    int32_t worldListings_ = 0;
    UpdateProcesser _updateProcesser;
    uint64_t _guid = 0;
    bool inited_ = false;
    bool runing_ = false;
};
