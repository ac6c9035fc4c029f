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
    Actor() : slot_(TakeSlot(this)) {}
    // A copy (Instantiate of a template) is a fresh, uninitialised actor.
    // The own update's sleep is the class's choice and is copied with it.
    Actor(const Actor& other)
        : engine::MonoBehaviour(other),
          slot_(TakeSlot(this)),
          ownUpdateAsleep_(other.ownUpdateAsleep_),
          walk_(other.ownUpdateAsleep_ ? kWalkOff : kWalkOwnUpdate) {}  // a copy has no component updates yet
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
    // When initialised: OnUpdate (unless it sleeps), then the components' update pass.
    void ActorUpdate(float delta) {
        if (!inited_) return;
        if (!ownUpdateAsleep_ && !ownUpdateEmpty_) OnUpdate(delta);
        _updateProcesser.OnUpdate(delta);
    }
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

    // ---- identity slots ----
    // Every actor object owns a slot of one program-wide table for its whole life.
    // The slot says which world maps the actor, and under which guid; the world
    // keeps it in step with its map. A slot that passes to a later object moves
    // its generation, so (slot, generation, guid) names one lifetime of one
    // object, and reading it is one array load (ActorGuid).
    struct Slot {
        Actor* actor = nullptr;
        const World* world = nullptr;  // the world that maps the actor, or null
        uint64_t guid = 0;             // the guid it is mapped under (0: none)
        uint32_t generation = 0;
    };
    uint32_t SlotIndex() const { return slot_; }
    static const Slot& SlotAt(uint32_t index) { return slotData_[index]; }
    // A count that moves whenever a watched actor's slot changes (it is mapped or
    // unmapped, or retired), whenever any slot is retired or taken, and whenever
    // the current world changes. A reference to a watched actor found valid (see
    // ActorGuid) stays valid for as long as the count stands, so a holder that
    // noted the count at its check may skip the next one while it stands.
    static uint64_t IdentityEpoch() { return identityEpoch_; }
    // Watches this actor's slot from now on, for the object's whole life (also
    // across pooled lives): every later change of it moves IdentityEpoch.
    void WatchIdentity() { identityWatched_ = true; }
    bool IdentityWatched() const { return identityWatched_; }
    // Moves IdentityEpoch (the world does when its current world changes).
    static void BumpIdentityEpoch() { ++identityEpoch_; }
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
    // Read-only: the actor adds its components' updaters and puts them to sleep
    // itself, so that the world's walk stays in step (SetComponentUpdateAsleep).
    const UpdateProcesser& updateProcesser() const { return _updateProcesser; }

    // ---- sleeping updates ----
    // The actor's own OnUpdate is not called while asleep (its components' updates
    // still are, unless they sleep too). Awake unless the class says otherwise; the
    // setting is kept across release and reuse (a class that sleeps it for a while
    // sets it again in OnInit).
    void SetOwnUpdateAsleep(bool asleep);
    bool OwnUpdateAsleep() const { return ownUpdateAsleep_; }
    // Puts a component's update entry to sleep or wakes it (UpdateProcesser::SetAsleep).
    void SetComponentUpdateAsleep(IUpdate* update, bool asleep);
    // Whether the world's frame walk visits the actor: its own update or some
    // component update is awake. A woken actor is visited in the frame it wakes
    // when the walk has not passed it yet, else from the next frame. An own
    // update that the class leaves as Actor's empty one counts as asleep (known
    // from initialisation on; compilers without a way to tell call it).
    bool OnWorldWalk() const { return walk_ != kWalkOff; }

protected:
    // Before the components are gathered: append plain components here.
    virtual void OnInit() {}
    // After every component is initialised.
    virtual void LateInit() {}
    // After the components are released.
    virtual void OnPreRelease() {}
    // The final release: destroys the actor's object.
    virtual void OnRelease();
    virtual void OnUpdate(float delta);
    virtual void OnLateUpdate(float delta) { (void)delta; }

    std::vector<IKorvoComponent<Actor>*> _components;

private:
    friend class World;
    template <class F>
    void ForEachComponent(F call);
    // Tells the world that lists the actor that its ReleaseTag may have turned true.
    void NotifyRelease();
    // Works out whether anything of the actor is awake and tells the listing world
    // when that changed.
    void RefreshWalk();
    // Whether the class replaces Actor's own (empty) OnUpdate.
    bool OverridesOwnUpdate();
    // What the world's walk is told of the actor: off the walk, or on it with or
    // without an own update to call (the walk then reads the object's header).
    enum WalkState : uint8_t { kWalkOff, kWalkComponentsOnly, kWalkOwnUpdate };
    WalkState CurrentWalkState() const;
    // Asks the memory system for what ActorUpdate reads of the actor itself (the
    // world's frame walk calls it ahead of the actor's turn): its processor's
    // update list and its flags, which lie side by side at the end of the actor,
    // and the object's header (its class) only when the own update is called.
    void PrefetchForUpdate(bool ownUpdate) const {
        if (ownUpdate) __builtin_prefetch(this, 0, 3);
        _updateProcesser.PrefetchSelf();
        __builtin_prefetch(&inited_, 0, 3);
    }

    static inline uint64_t nextGuid_ = 1;

    static uint32_t TakeSlot(Actor* actor);
    static void FreeSlot(uint32_t index);
    // The world `world` now maps this actor under `guid`, or (null, 0) no longer does.
    void SetMapped(const World* world, uint64_t guid) {
        slotData_[slot_].world = world;
        slotData_[slot_].guid = guid;
        if (identityWatched_) ++identityEpoch_;
    }
    static inline uint64_t identityEpoch_ = 1;  // a holder's "never checked" is 0
    static inline Slot* slotData_ = nullptr;  // the table's storage (see TakeSlot)
    const uint32_t slot_;

    engine::Ref<World> world_;
    // The world whose updater list holds this actor, and how many times it does.
    engine::Ref<World> listingWorld_;
    int32_t worldListings_ = 0;
    // The index of the actor's (last) entry in that world's frame list: a hint the
    // world checks before it trusts it.
    uint32_t worldIndex_ = 0;
    uint64_t _guid = 0;
    // What the frame walk reads, last and side by side: the processor (its update
    // list at its end) and the flags, so that with a derived actor's own members
    // (plain components, often) they take as few cache lines as they can.
    UpdateProcesser _updateProcesser;
    bool inited_ = false;
    bool runing_ = false;
    bool ownUpdateAsleep_ = false;
    bool ownUpdateEmpty_ = false;      // found at initialisation
    WalkState walk_ = kWalkOwnUpdate;  // what the listing world was last told
    bool identityWatched_ = false;     // see WatchIdentity
};
