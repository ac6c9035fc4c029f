#include "framework/runtime/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/LogConsole.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/GameModeConfig.h"
#include "library/ArrayUtil.h"

engine::ManualMotionScheduler& World::MotionScheduler() {
    static auto* scheduler = new engine::ManualMotionScheduler("World");  // outlives every world
    return *scheduler;
}

World::~World() {
    UnmapAll();
    if (currentAddress_ == this) SetCurrentAddress(nullptr);
}

void World::Awake() {
    current_ = engine::Ref<World>(this);
    SetCurrentAddress(this);
    _timeScale = engine::Time::timeScale();
}

void World::OnDestroy() {
    if (current_.RawAddress() == static_cast<const engine::Object*>(this)) {
        current_ = nullptr;
        MotionScheduler().Reset();
    }
    if (currentAddress_ == this) SetCurrentAddress(nullptr);
    UnmapAll();
}

void World::MapActor(uint64_t guid, Actor* actor) {
    UnmapActor(guid);
    _mapActor.Set(guid, engine::Ref<Actor>(actor));
    actor->SetMapped(this, guid);
}

void World::UnmapActor(uint64_t guid) {
    if (const engine::Ref<Actor>* mapped = _mapActor.Find(guid)) {
        if (Actor* actor = mapped->Get()) {
            const Actor::Slot& slot = Actor::SlotAt(actor->SlotIndex());
            if (slot.world == this && slot.guid == guid) actor->SetMapped(nullptr, 0);
        }
        _mapActor.Remove(guid);
    }
}

void World::UnmapAll() {
    for (const auto& entry : _mapActor)
        if (Actor* actor = entry.second.Get())
            if (Actor::SlotAt(actor->SlotIndex()).world == this) actor->SetMapped(nullptr, 0);
    _mapActor.Clear();
}

float World::RealTime() const {
    return engine::Time::time();
}

void World::SetIsPause(bool value) {
    if (value)
        Pause(this);
    else
        Resume(this);
}

GameModeBase<>* World::CurGameMode() const {
    return dynamic_cast<GameModeBase<>*>(_gameMode.Get());
}

GameModeBase<>* World::preGameMode() const {
    return dynamic_cast<GameModeBase<>*>(preGameMode_.Get());
}

// ---- game modes ----

void World::ChangeGameMode(EGameModeType targetGameMode, bool allowSame) {
    ChangeGameModeAsync(targetGameMode, allowSame).Forget();
}

engine::Task<void> World::ChangeGameModeAsync(EGameModeType targetGameMode, bool allowSame) {
    if (targetGameMode == EGameModeType::GamePlay) targetGameMode = EGameModeType::BonusGame;
    GameModeBase<>* current = CurGameMode();
    if (current && current->GameModeType() == targetGameMode && !allowSame) co_return;

    preGameMode_ = engine::Ref<Actor>(current);
    const EGameModeType previous = current ? current->GameModeType() : EGameModeType::None;
    const uint64_t request = ++changeRequest_;
    const engine::Ref<World> self(this);
    Pause("ChangeGameMode");
    try {
        GameModeBase<>* modeTemplate = co_await GetGameModeTemplate(targetGameMode);
        if (!self) co_return;  // the world went while the template loaded
        // A later request took over: only the latest one empties and spawns.
        if (request == changeRequest_) {
            ClearActor();
            _gameMode = engine::Ref<Actor>(SpawnActor<GameModeBase<>>(modeTemplate, engine::Vector3::zero));
            KorvoEventSystem::Emit(FrameEvent::ChangeGameMode, previous, targetGameMode);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("ChangeGameMode to " + ToString(targetGameMode) + " failed: " + e.what());
    }
    if (self && request == changeRequest_) Resume("ChangeGameMode");
}

engine::Task<GameModeBase<>*> World::GetGameModeTemplate(EGameModeType type) {
    GameModeConfig* config = GameModeConfig::Instance();
    if (!config) {
        engine::Debug::LogError("GameModeConfig is Null");
        co_return nullptr;
    }
    std::shared_ptr<GameModeConfigData> data;
    if (!config->ConfigDic() || !config->ConfigDic()->TryGetValue(type, data) || !data) {
        engine::Debug::LogError("Game Mode Config doest have this gameMode:" + ToString(type));
        co_return nullptr;
    }
    engine::AssetReference& reference = data->gameModeReference;
    // A load that failed before is tried again rather than waited on for ever.
    if (reference.IsDone() && !reference.Asset()) reference.ReleaseAsset();
    engine::AssetHandle<engine::GameObject> handle = reference.IsValid()
                                                         ? reference.OperationHandle<engine::GameObject>()
                                                         : reference.LoadAssetAsync<engine::GameObject>();
    co_await handle.WhenDone();
    engine::GameObject* loaded = handle.Result();
    co_return loaded ? loaded->GetComponent<GameModeBase<>>() : nullptr;
}

// ---- actors ----

void World::AddActor(Actor* actor, bool worldParent) {
    if (!actor || actor->inited()) return;
    Append(actor);
    AddTag(actor, actor);
    if (worldParent) actor->transform()->SetParent(transform(), false);
    try {
        actor->InitActor(this);
    } catch (...) {
        AskFullSweep();  // listed but not initialised: the next sweep drops it
        throw;
    }
    MapActor(actor->GUID(), actor);
}

void World::RemoveActor(Actor* actor) {
    if (!actor) return;
    UnmapActor(actor->GUID());
    RemoveUpdaterByTag(actor);
    actor->gameObject()->SetActive(false);
}

Actor* World::GetActor(uint64_t guid) const {
    const engine::Ref<Actor>* found = _mapActor.Find(guid);
    return found ? found->Get() : nullptr;
}

std::vector<Actor*> World::AllActors() const {
    std::vector<Actor*> actors;
    actors.reserve(static_cast<std::size_t>(_mapActor.Count()));
    for (const auto& entry : _mapActor)
        if (Actor* a = entry.second.Get()) actors.push_back(a);
    return actors;
}

// ---- updaters and tags ----

World::UpdaterRef World::MakeRef(IReleaseUpdate* updater) {
    UpdaterRef ref;
    ref.ptr = updater;
    if (auto* actor = dynamic_cast<Actor*>(updater)) {
        ref.actor = actor;
    } else if (auto* tracked = dynamic_cast<const lang::Trackable*>(updater)) {
        ref.life = tracked->LifeToken();
        ref.tracked = true;
    }
    return ref;
}

World::UpdaterRef World::RefOf(const FrameEntry& entry) const {
    UpdaterRef ref;
    ref.ptr = entry.ptr;
    ref.actor = entry.actor();
    if (const int32_t slot = entry.lifeSlot(); slot >= 0) {
        ref.life = _lives[static_cast<std::size_t>(slot)];
        ref.tracked = true;
    }
    return ref;
}

void World::Append(IReleaseUpdate* updater) {
    FrameEntry entry;
    entry.ptr = updater;
    if (auto* actor = dynamic_cast<Actor*>(updater)) {
        entry.aux = reinterpret_cast<uintptr_t>(actor);
        MarkWalk(entry, actor->walk_);
        if (actor->listingWorld_.RawAddress() != static_cast<const engine::Object*>(this)) {
            // The world that still lists it hears of its releases no more: its sweeps read
            // every listed actor from now on.
            if (World* before = actor->listingWorld_.Get(); before && actor->worldListings_ > 0)
                before->actorsListedElsewhere_ = true;
            actor->listingWorld_ = engine::Ref<World>(this);
            actor->worldListings_ = 0;
        }
        ++actor->worldListings_;
        actor->worldIndex_ = static_cast<uint32_t>(_updaters.size());
    } else {
        if (auto* tracked = dynamic_cast<const lang::Trackable*>(updater)) {
            std::size_t slot;
            if (!_freeLives.empty()) {
                slot = static_cast<std::size_t>(_freeLives.back());
                _freeLives.pop_back();
                _lives[slot] = tracked->LifeToken();
            } else {
                slot = _lives.size();
                _lives.push_back(tracked->LifeToken());
            }
            entry.aux = (static_cast<uintptr_t>(slot) << 1U) | 1U;
        }
        ++unreportedCount_;
    }
    _updaters.push_back(entry);
}

void World::Unlist(const FrameEntry& entry) {
    if (Actor* actor = entry.actor()) {
        if (actor->worldListings_ > 0) --actor->worldListings_;
    } else if (entry.ptr) {
        --unreportedCount_;
        if (const int32_t slot = entry.lifeSlot(); slot >= 0) {
            _lives[static_cast<std::size_t>(slot)].reset();
            _freeLives.push_back(slot);
        }
    }
}

void World::ForgetDestroyed(Actor* actor) {
    for (auto& entry : _updaters) {
        if (entry.actor() == actor) {
            entry = FrameEntry{};  // the sweep drops the empty entry
            AskFullSweep();
        }
    }
    if (auto own = _mapUpdaterTag.find(actor); own != _mapUpdaterTag.end()) {
        std::shared_ptr<ListNode<TagKey>> tags = std::move(own->second);
        _mapUpdaterTag.erase(own);
        for (auto node = tags; node; node = node->next)
            if (auto t = _mapTag.find(node->value); t != _mapTag.end()) _mapTag.erase(t);
    }
    if (const engine::Ref<Actor>* mapped = _mapActor.Find(actor->GUID());
        mapped && mapped->RawAddress() == static_cast<const engine::Object*>(actor)) {
        _mapActor.Remove(actor->GUID());
        // A destroyed actor's slot may serve another object already.
        if (Actor::SlotAt(actor->SlotIndex()).actor == actor) actor->SetMapped(nullptr, 0);
    }
    actor->worldListings_ = 0;
}

void World::MarkWalk(FrameEntry& entry, uint8_t state) {
    entry.SetWalk(state == Actor::kWalkOff, state == Actor::kWalkOwnUpdate);
}

void World::SetWalkMark(Actor* actor, uint8_t state) {
    // The hint is where the actor was listed, or kept by an earlier call: the sweep closes
    // the gaps it leaves without reordering and does not touch the hints (a write to every
    // later actor in each sweep), so an actor listed once is at its hint or before it.
    if (actor->worldListings_ == 1 && !_updaters.empty()) {
        for (std::size_t i = std::min<std::size_t>(actor->worldIndex_, _updaters.size() - 1);; --i) {
            if (_updaters[i].actor() == actor) {
                actor->worldIndex_ = static_cast<uint32_t>(i);
                MarkWalk(_updaters[i], state);
                return;
            }
            if (i == 0) break;
        }
    }
    for (FrameEntry& entry : _updaters)  // listed more than once
        if (entry.actor() == actor) MarkWalk(entry, state);
}

void World::AddTagKey(IReleaseUpdate* updater, TagKey tag) {
    ListNodeExtensions::AddNode(_mapTag, tag, MakeRef(updater), &_nodePool);
    ListNodeExtensions::AddNode(_mapUpdaterTag, updater, tag, &_tagNodePool);
}

void World::RemoveUpdater(IReleaseUpdate* updater) {
    if (!updater) return;
    updater->SetReleaseTag(true);
    AskFullSweep();
}

void World::RemoveUpdaterByTagKey(TagKey tag) {
    auto it = _mapTag.find(tag);
    if (it == _mapTag.end()) return;
    // Taken out before the walk: a release that asks for the same tag finds nothing.
    std::shared_ptr<ListNode<UpdaterRef>> chain = std::move(it->second);
    _mapTag.erase(it);
    // An actor's release is noted by the world that lists it (Actor::NotifyRelease), and
    // updaters that are not actors are read by every sweep; an actor listed by another
    // world than the one it reports to has every listed actor read.
    bool readAll = false;
    for (auto node = chain; node; node = node->next) {
        const UpdaterRef ref = node->value;
        if (!ref.Alive()) continue;
        if (ref.actor && ref.actor->listingWorld_.RawAddress() != static_cast<const engine::Object*>(this))
            readAll = true;
        ref.ptr->SetReleaseTag(true);
    }
    sweepNeeded_ = true;
    if (readAll) sweepAll_ = true;
    _nodePool.AddNodeWithClear(std::move(chain));
}

// ---- frame and life ----

void World::OnUpdate(float delta) {
    if (_pauseReasons.empty()) {
        const float scaled = _timeScale * delta;
        _gameTime += scaled;
        if (std::isfinite(scaled) && scaled >= 0.0F) MotionScheduler().Update(scaled);
        // By index, re-reading the count: the walk may grow the list (and move its
        // entries). Actors are scattered in memory, so the walk asks for what it
        // reads of an actor (its flags and its processor's update list, side by
        // side, and its header when its own update is called) well ahead of its
        // turn, from the entry alone, and for its components a little ahead, from
        // the processor it asked for earlier.
        constexpr std::size_t kActorAhead = 8, kComponentsAhead = 4;
        for (std::size_t i = 0; i < _updaters.size(); ++i) {
            // Most entries of a battle sleep: their mark alone passes them, before any
            // look-ahead.
            const FrameEntry entry = _updaters[i];
            if (entry.offWalk()) continue;
            if (i + kActorAhead < _updaters.size()) {
                const FrameEntry& ahead = _updaters[i + kActorAhead];
                if (const Actor* actor = ahead.awakeActor()) actor->PrefetchForUpdate(ahead.ownUpdate());
            }
            if (i + kComponentsAhead < _updaters.size())
                if (const Actor* ahead = _updaters[i + kComponentsAhead].awakeActor())
                    ahead->_updateProcesser.PrefetchUpdaters();
            if (Actor* actor = entry.awakeActor()) {
                if (!actor->ReleaseTag()) actor->ActorUpdate(scaled);
                continue;
            }
            if (!Alive(entry)) continue;
            if (!entry.ptr->ReleaseTag()) entry.ptr->OnWorldUpdate(scaled);
        }
    }
    Sweep();
}

void World::NoteRelease(const Actor* actor) {
    sweepNeeded_ = true;
    if (sweepAll_) return;
    if (releaseNotes_.size() == kReleaseNotes) {
        sweepAll_ = true;  // many at once: the sweep reads every actor
        return;
    }
    if (releaseNotes_.capacity() < kReleaseNotes) releaseNotes_.reserve(kReleaseNotes);
    releaseNotes_.push_back(actor);
    const std::size_t bit = FilterBit(actor);
    releaseFilter_[bit >> 6U] |= uint64_t{1} << (bit & 63U);
}

bool World::Noted(const Actor* actor) const {
    const std::size_t bit = FilterBit(actor);
    if ((releaseFilter_[bit >> 6U] & (uint64_t{1} << (bit & 63U))) == 0) return false;
    return std::find(releaseNotes_.begin(), releaseNotes_.end(), actor) != releaseNotes_.end();
}

void World::Sweep() {
    if (!sweepNeeded_ && unreportedCount_ == 0) return;
    sweepNeeded_ = false;  // a release during the callbacks below is swept next frame
    // Every release since the last sweep was noted unless something asked for a full one:
    // an actor that is not noted keeps its release tag false and is passed by its entry.
    const bool readAll = sweepAll_ || actorsListedElsewhere_;
    indexes.clear();
    // The list of released updaters borrows the world's kept buffer and gives it
    // back on every way out (a sweep started by a release gets an empty one).
    struct Borrowed {
        std::vector<UpdaterRef>& home;
        std::vector<UpdaterRef> list;
        explicit Borrowed(std::vector<UpdaterRef>& kept) : home(kept) { list.swap(home); }
        ~Borrowed() {
            list.clear();
            list.swap(home);
        }
    } borrowed(sweepReleased_);
    std::vector<UpdaterRef>& released = borrowed.list;
    // The actors lie scattered in memory and most were not read this frame (the walk
    // passes sleeping ones by their entries): an actor's release test is final, so the
    // scan reads its two flags straight, and asks for them a few entries ahead.
    constexpr std::size_t kAhead = 8;
    const std::size_t count = _updaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        const FrameEntry& entry = _updaters[i];
        const Actor* actor = entry.actor();
        if (readAll) {
            if (i + kAhead < count)
                if (const Actor* ahead = _updaters[i + kAhead].actor()) __builtin_prefetch(&ahead->inited_, 0, 3);
        } else if (actor && !Noted(actor)) {
            continue;
        }
        if (actor ? actor->ReleaseTag() : (!Alive(entry) || entry.ptr->ReleaseTag())) {
            indexes.push_back(static_cast<int32_t>(i));
            released.push_back(RefOf(entry));
        }
    }
    // Releases from the callbacks below are noted for the next sweep.
    releaseNotes_.clear();
    for (uint64_t& word : releaseFilter_)
        word = 0;
    sweepAll_ = false;
    if (indexes.empty()) return;
    const uint64_t clears = clearCount_;
    for (std::size_t k = released.size(); k-- > 0;) {
        IReleaseUpdate* updater = released[k].ptr;
        // The tags of a destroyed updater are its own only while no live updater
        // has taken its address since.
        const bool alive = released[k].Alive();
        if (auto own = _mapUpdaterTag.find(updater);
            own != _mapUpdaterTag.end() && (alive || !updater || !HasLiveEntry(updater))) {
            std::shared_ptr<ListNode<TagKey>> tags = std::move(own->second);
            _mapUpdaterTag.erase(own);
            for (auto node = tags; node; node = node->next) {
                if (auto t = _mapTag.find(node->value); t != _mapTag.end()) {
                    std::shared_ptr<ListNode<UpdaterRef>> chain = std::move(t->second);
                    _mapTag.erase(t);
                    _nodePool.AddNodeWithClear(std::move(chain));
                }
            }
            _tagNodePool.AddNodeWithClear(std::move(tags));
        }
        // An updater destroyed from outside has nothing left to release.
        if (alive) updater->OnReleaseUpdater();
        if (clearCount_ != clears) break;  // a release emptied the world: nothing left to drop
    }
    if (clearCount_ == clears) {
        for (int32_t index : indexes)
            Unlist(_updaters[static_cast<std::size_t>(index)]);
        // The entries after the first dropped one move toward the front; their actors'
        // hints are left as they are (SetWalkMark looks back from them).
        Korvo::ArrayUtil::RemoveByIndexes(_updaters, indexes);
    }
    indexes.clear();
}

bool World::HasLiveEntry(const IReleaseUpdate* updater) const {
    for (const FrameEntry& entry : _updaters)
        if (entry.ptr == updater && Alive(entry) && !entry.ptr->ReleaseTag()) return true;
    return false;
}

std::vector<World::UpdaterRef> World::Refs() const {
    std::vector<UpdaterRef> refs;
    refs.reserve(_updaters.size());
    for (const FrameEntry& entry : _updaters)
        refs.push_back(RefOf(entry));
    return refs;
}

void World::OnGameQuit() {
    const std::vector<UpdaterRef> updaters = Refs();
    for (std::size_t i = updaters.size(); i-- > 0;)
        if (updaters[i].Alive()) updaters[i].ptr->SetReleaseTag(true);
    AskFullSweep();
}

void World::ClearActor() {
    ++clearCount_;
    _mapTag.clear();
    _mapUpdaterTag.clear();
    const std::vector<UpdaterRef> updaters = Refs();
    for (std::size_t i = updaters.size(); i-- > 0;)
        if (updaters[i].Alive()) updaters[i].ptr->SetReleaseTag(true);
    if (IsTrackedAlive()) {
        for (std::size_t i = updaters.size(); i-- > 0;)
            if (updaters[i].Alive()) updaters[i].ptr->OnReleaseUpdater();
    }
    for (const auto& entry : _updaters)
        Unlist(entry);
    _updaters.clear();
    _lives.clear();
    _freeLives.clear();
    unreportedCount_ = 0;
    sweepNeeded_ = false;
    sweepAll_ = false;
    actorsListedElsewhere_ = false;  // it lists nothing now
    releaseNotes_.clear();
    for (uint64_t& word : releaseFilter_)
        word = 0;
    UnmapAll();
    _gameMode = nullptr;
    Actor::ClearGuid();
}
