#pragma once
// World: the container of play, a script component on the root object "World".
// It holds every live actor by guid, drives its updaters each frame with its
// own scalable game time, can be paused for any number of reasons at once,
// releases updaters at the end of its frame, and owns the current game mode.
//
// A frame (OnUpdate, called by the gameplay module): unless paused, the frame
// time is scaled by TimeScale, added to GameTime, advanced on the world's
// motion scheduler, and passed to every updater whose ReleaseTag is false, in
// registration order (an updater added during the walk runs in it; one
// released during it is not called again). Then, paused or not, the sweep
// drops every released updater (OnReleaseUpdater) and the tags it carries.
//
// Updaters are not owned by the world. An actor destroyed from outside is
// forgotten (without a call) as it goes; another updater that is an engine
// object is skipped and forgotten once destroyed; any other updater must leave
// through its ReleaseTag before it dies.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/MotionScheduler.h"
#include "framework/runtime/Actor.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/IReleaseUpdate.h"
#include "framework/runtime/ReasonKey.h"
#include "framework/runtime/RecycledMap.h"
#include "lang/Dictionary.h"
#include "library/ListNode.h"

template <class T>
class GameModeBase;

class World : public engine::MonoBehaviour {
public:
    World() = default;
    World(const World&) = delete;
    // Its actors' identity slots no longer name it.
    ~World() override;

    // The live world (set when the component is created), or null.
    static World* Current() { return current_.Get(); }
    // The same as an address only, for identity checks (ActorGuid): set when the
    // world wakes and cleared when it is destroyed.
    static const World* CurrentAddress() { return currentAddress_; }
    // The scheduler of motions that run on world time: advanced by the world's
    // scaled frame time while it is not paused. One for the program; emptied
    // when a world is destroyed.
    static engine::ManualMotionScheduler& MotionScheduler();

    // ---- game modes ----

    // Changes the game mode, asynchronously (fire and forget). A request for
    // GamePlay is served as BonusGame. With allowSame false nothing happens when
    // the current mode already has the target type. Otherwise the world pauses
    // under "ChangeGameMode", waits for the mode's template (the old mode goes on
    // existing, paused), empties itself, spawns and initialises the new mode
    // (none when the template cannot be had), sends FrameEvent::ChangeGameMode
    // (previous type or None, target type) and resumes. When requests overlap,
    // only the latest one empties and spawns, and the world resumes when it is
    // done. A failure on the way is logged and the world still resumes.
    void ChangeGameMode(EGameModeType targetGameMode, bool allowSame);
    // The same, as a task that completes when the change is done (or skipped).
    engine::Task<void> ChangeGameModeAsync(EGameModeType targetGameMode, bool allowSame);
    GameModeBase<void>* CurGameMode() const;
    template <class T>
    T* GetGameMode() const {
        return dynamic_cast<T*>(CurGameMode());
    }
    // The mode that was current when the last change began (null when none was).
    GameModeBase<void>* preGameMode() const;

    // ---- pause ----

    // Adds a reason (a text, an object, a page type, ...; equal texts are one
    // reason) to the pause set; the world is paused while the set is not empty.
    template <class T>
    void Pause(const T& reason) {
        const ReasonKey key = ReasonKey::Of(reason);
        for (const auto& r : _pauseReasons)
            if (r == key) return;
        _pauseReasons.push_back(key);
    }
    template <class T>
    void Resume(const T& reason) {
        const ReasonKey key = ReasonKey::Of(reason);
        for (std::size_t i = 0; i < _pauseReasons.size(); ++i) {
            if (_pauseReasons[i] == key) {
                _pauseReasons.erase(_pauseReasons.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void ResumeAll() { _pauseReasons.clear(); }
    bool IsPause() const { return !_pauseReasons.empty(); }
    // True pauses with the world itself as the reason; false resumes that reason.
    void SetIsPause(bool value);
    int32_t PauseReasonCount() const { return static_cast<int32_t>(_pauseReasons.size()); }

    // ---- actors ----

    // Registers and initialises an actor: nothing for null or an initialised one;
    // otherwise it becomes an updater tagged with itself, moves under the world's
    // object keeping its local placement when `worldParent`, is initialised (its
    // guid is taken there) and is mapped by guid. An exception from the actor's
    // initialisation reaches the caller; the actor then stays listed but not
    // mapped, and the next sweep drops it.
    void AddActor(Actor* actor, bool worldParent = true);
    // Unmaps the actor, releases every updater tagged with it (its components are
    // released at once) and deactivates its object; its final release follows in
    // the sweep of this or the next world frame. Null is ignored.
    void RemoveActor(Actor* actor);

    // Instantiates a template actor at `position` (no rotation), adds it with the
    // world as parent and returns the copy; null for a null template.
    template <class T>
    T* SpawnActor(T* actorTemplate, const engine::Vector3& position = engine::Vector3::zero) {
        if (!actorTemplate) return nullptr;
        T* copy = engine::Object::Instantiate(actorTemplate, position, engine::Quaternion::identity);
        AddActor(copy, true);
        return copy;
    }
    // The same with the template object's T component (null when it has none).
    template <class T>
    T* SpawnActor(engine::GameObject* templateObject,
                  const engine::Vector3& position = engine::Vector3::zero) {
        return SpawnActor<T>(templateObject ? templateObject->GetComponent<T>() : nullptr, position);
    }
    // Instantiates under `parent` at `position`, then adds it with the world as
    // parent (it moves under the world keeping its local placement).
    template <class T>
    T* SpawnActor(T* actorTemplate, engine::Transform* parent, const engine::Vector3& position) {
        if (!actorTemplate) return nullptr;
        T* copy = engine::Object::Instantiate(actorTemplate, position, engine::Quaternion::identity, parent);
        AddActor(copy, true);
        return copy;
    }

    // The registered actor with that guid (as a T), or null.
    Actor* GetActor(uint64_t guid) const;
    template <class T>
    T* GetActor(uint64_t guid) const {
        return dynamic_cast<T*>(GetActor(guid));
    }
    bool IsValid(uint64_t guid) const { return GetActor(guid) != nullptr; }
    // The registered actors, in registration order (a new list).
    std::vector<Actor*> AllActors() const;

    // ---- updaters and tags ----

    // Appends an updater (no duplicate check) and tags it when a tag is given.
    template <class Tag = void>
    void AddUpdater(IReleaseUpdate* updater, const Tag* updaterTag = nullptr) {
        if (!updater) return;
        Append(updater);
        if (updater->ReleaseTag()) AskFullSweep();
        if (updaterTag) AddTagKey(updater, TagOf(updaterTag));
    }
    // Links an updater and a tag (any object) both ways; a null tag does nothing.
    // RemoveUpdaterByTag(tag) later releases every updater carrying the tag.
    template <class Tag>
    void AddTag(IReleaseUpdate* updater, const Tag* updaterTag) {
        if (!updater || !updaterTag) return;
        AddTagKey(updater, TagOf(updaterTag));
    }
    // Sets the updater's ReleaseTag (it leaves in the sweep).
    void RemoveUpdater(IReleaseUpdate* updater);
    // Sets ReleaseTag on every updater carrying the tag (the one tagged first,
    // then the others newest first) and forgets the tag.
    template <class Tag>
    void RemoveUpdaterByTag(const Tag* updaterTag) {
        if (updaterTag) RemoveUpdaterByTagKey(TagOf(updaterTag));
    }
    int32_t UpdaterCount() const { return static_cast<int32_t>(_updaters.size()); }

    // ---- frame and life ----

    // One world frame (see the top of this file).
    void OnUpdate(float delta);
    // Sets ReleaseTag on every updater, last to first.
    void OnGameQuit();
    // Tears everything down: forgets every tag, sets ReleaseTag on every updater
    // and then (while the world is alive) releases each, last to first; empties
    // the lists, forgets the mode and restarts actor guids at 1.
    void ClearActor();

    // Engine time since start.
    float RealTime() const;
    float GameTime() const { return _gameTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float value) { _timeScale = value; }

    // Hooks of the gameplay module's sub-scene loads (nothing by default).
    virtual void AddSubSceneFinish() {}
    virtual void RemoveSubSceneFinish() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Actor;

    // An updater as the tag chains keep it: for an actor, the actor (it reports
    // its releases and its destruction itself); for another engine object, its
    // life token.
    struct UpdaterRef {
        IReleaseUpdate* ptr = nullptr;
        Actor* actor = nullptr;
        std::weak_ptr<const void> life;
        bool tracked = false;
        bool Alive() const { return ptr && (!tracked || !life.expired()); }
    };
    // An entry of the frame list, 16 bytes: the updater, and either the actor
    // (for an actor), the slot of its life token in _lives (tagged with the low
    // bit, for another tracked updater) or nothing. An actor's entry carries its
    // walk state in the next two bits: the off-walk mark, set while nothing of
    // the actor is awake, so the walk passes it by reading the entry alone (the
    // actor's memory is not touched), and the own-update mark, set while the
    // actor's own OnUpdate is called, so the walk asks for the object's header
    // only then. An emptied entry (an actor destroyed from outside) has no
    // updater; the sweep drops it.
    struct FrameEntry {
        static constexpr uintptr_t kLifeBit = 1U, kOffWalkBit = 2U, kOwnUpdateBit = 4U;
        static constexpr uintptr_t kWalkBits = kOffWalkBit | kOwnUpdateBit;
        IReleaseUpdate* ptr = nullptr;
        uintptr_t aux = 0;
        Actor* actor() const {
            return (aux & kLifeBit) ? nullptr : reinterpret_cast<Actor*>(aux & ~kWalkBits);
        }
        int32_t lifeSlot() const { return (aux & kLifeBit) ? static_cast<int32_t>(aux >> 1U) : -1; }
        bool offWalk() const { return (aux & (kLifeBit | kOffWalkBit)) == kOffWalkBit; }
        // The actor of an actor entry without the off-walk mark, else null: one
        // test, as cheap as telling an actor entry from another.
        Actor* awakeActor() const {
            return (aux & (kLifeBit | kOffWalkBit)) == 0 ? reinterpret_cast<Actor*>(aux & ~kOwnUpdateBit)
                                                         : nullptr;
        }
        bool ownUpdate() const { return (aux & kOwnUpdateBit) != 0; }
        void SetWalk(bool off, bool ownUpdate) {
            aux = (aux & ~kWalkBits) | (off ? kOffWalkBit : 0U) | (ownUpdate ? kOwnUpdateBit : 0U);
        }
    };
    static_assert(alignof(Actor) >= 8, "an actor's entry keeps three bits of its address");
    using TagKey = const void*;

    template <class Tag>
    static TagKey TagOf(const Tag* tag) {
        if constexpr (std::is_polymorphic_v<Tag>) {
            return dynamic_cast<const void*>(tag);
        } else {
            return static_cast<const void*>(tag);
        }
    }
    UpdaterRef MakeRef(IReleaseUpdate* updater);
    // The tag-chain form of a frame entry (it keeps its own life token).
    UpdaterRef RefOf(const FrameEntry& entry) const;
    bool Alive(const FrameEntry& entry) const {
        if (!entry.ptr) return false;
        const int32_t slot = entry.lifeSlot();
        return slot < 0 || !_lives[static_cast<std::size_t>(slot)].expired();
    }
    void Append(IReleaseUpdate* updater);
    // An entry leaves the updater list.
    void Unlist(const FrameEntry& entry);
    // An actor that this world lists is being destroyed: forget it and its tags.
    void ForgetDestroyed(Actor* actor);
    // The actor's walk state (an Actor::WalkState) changed: mark its entries.
    void SetWalkMark(Actor* actor, uint8_t state);
    static void MarkWalk(FrameEntry& entry, uint8_t state);
    void AddTagKey(IReleaseUpdate* updater, TagKey tag);
    void RemoveUpdaterByTagKey(TagKey tag);
    void Sweep();
    // The map of actors by guid; each keeps the actor's identity slot in step.
    void MapActor(uint64_t guid, Actor* actor);
    void UnmapActor(uint64_t guid);
    void UnmapAll();
    // Whether a live, unreleased entry lists this address.
    bool HasLiveEntry(const IReleaseUpdate* updater) const;
    std::vector<UpdaterRef> Refs() const;
    engine::Task<GameModeBase<void>*> GetGameModeTemplate(EGameModeType type);

    std::vector<ReasonKey> _pauseReasons;
    lang::Dictionary<uint64_t, engine::Ref<Actor>> _mapActor;
    float _gameTime = 0.0F;
    float _timeScale = 1.0F;
    engine::Ref<Actor> _gameMode;
    engine::Ref<Actor> preGameMode_;
    std::vector<FrameEntry> _updaters;
    // Life tokens of the tracked updaters that are not actors, by slot.
    std::vector<std::weak_ptr<const void>> _lives;
    std::vector<int32_t> _freeLives;
    // Their nodes are kept for reuse: an actor's life adds and drops its entries.
    RecycledMap<TagKey, std::shared_ptr<ListNode<UpdaterRef>>> _mapTag;
    RecycledMap<IReleaseUpdate*, std::shared_ptr<ListNode<TagKey>>> _mapUpdaterTag;
    SimpleList<UpdaterRef> _nodePool;
    SimpleList<TagKey> _tagNodePool;
    std::vector<int32_t> indexes;
    std::vector<UpdaterRef> sweepReleased_;  // the sweep's list, kept for its capacity
    uint64_t changeRequest_ = 0;
    uint64_t clearCount_ = 0;
    // The sweep looks through the list only when some updater may have been
    // released, or while updaters that do not report releases are listed.
    bool sweepNeeded_ = false;
    int32_t unreportedCount_ = 0;
    // The actors that said since the last sweep that their release tag may have turned
    // true (Actor::NotifyRelease), and a filter of their addresses. While nothing else
    // asked for a sweep (sweepAll_), a listed actor with its release tag true is one of
    // them, so the sweep reads the release tags of these actors only (and those of the
    // updaters that are not actors), not every listed actor's.
    static constexpr std::size_t kReleaseNotes = 64;
    std::vector<const Actor*> releaseNotes_;
    uint64_t releaseFilter_[4] = {};
    bool sweepAll_ = false;
    bool actorsListedElsewhere_ = false;  // an actor it lists was listed by another world since
    void NoteRelease(const Actor* actor);
    static std::size_t FilterBit(const Actor* actor) {
        const auto a = reinterpret_cast<std::uintptr_t>(actor);
        return ((a >> 6U) ^ (a >> 14U)) & 255U;
    }
    bool Noted(const Actor* actor) const;
    void AskFullSweep() {
        sweepNeeded_ = true;
        sweepAll_ = true;
    }

    static inline engine::Ref<World> current_{};
    static inline const World* currentAddress_ = nullptr;
    // Every change of the current world moves the actors' identity count (see
    // Actor::IdentityEpoch): a reference is valid only in the world that maps it.
    static void SetCurrentAddress(const World* world) {
        if (currentAddress_ != world) Actor::BumpIdentityEpoch();
        currentAddress_ = world;
    }
};
