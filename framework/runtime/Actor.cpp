#include "framework/runtime/Actor.h"

#include <limits>

#include "engine/core/DestroyHooks.h"
#include "engine/core/GameObject.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "framework/runtime/World.h"
#include "lang/Exceptions.h"

namespace {
// Scratch list of the gathered scene components (the gather never calls out,
// so one list serves nested initialisations too).
std::vector<ActorMonoCmpt<>*>& GatherList() {
    static std::vector<ActorMonoCmpt<>*> list;
    return list;
}
}  // namespace

namespace {
// The identity slots and the free ones, kept for the whole program (actors of
// static objects may outlive any ordinary static).
struct SlotTable {
    std::vector<Actor::Slot> slots;
    std::vector<uint32_t> free;
};
SlotTable& Slots() {
    static auto* table = new SlotTable();
    return *table;
}

// Retires the slot when `owner` still holds it: its generation moves.
void ReleaseSlot(uint32_t index, const Actor* owner) {
    SlotTable& table = Slots();
    Actor::Slot& slot = table.slots[index];
    if (slot.actor != owner) return;
    slot = Actor::Slot{nullptr, nullptr, 0, slot.generation + 1};
    Actor::BumpIdentityEpoch();
    table.free.push_back(index);
}

// A destroyed actor reads as gone at once, though its storage lives until the
// engine's next sweep.
void OnComponentDestroyed(engine::Component* component) {
    if (auto* actor = dynamic_cast<Actor*>(component)) ReleaseSlot(actor->SlotIndex(), actor);
}
[[maybe_unused]] const bool kDestroyedHookSet =
    (engine::detail::SetComponentDestroyedHook(&OnComponentDestroyed), true);
}  // namespace

uint32_t Actor::TakeSlot(Actor* actor) {
    SlotTable& table = Slots();
    uint32_t index = 0;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
        slotData_ = table.slots.data();
    }
    Slot& slot = table.slots[index];
    slot.actor = actor;
    slot.world = nullptr;
    slot.guid = 0;
    BumpIdentityEpoch();
    return index;
}

void Actor::FreeSlot(uint32_t index) {
    ReleaseSlot(index, slotData_[index].actor);
}

Actor::~Actor() {
    if (worldListings_ > 0)
        if (World* world = listingWorld_.Get()) world->ForgetDestroyed(this);
    ReleaseSlot(slot_, this);  // unless its destruction retired it already
}

void Actor::NotifyRelease() {
    if (worldListings_ > 0)
        if (World* world = listingWorld_.Get()) world->NoteRelease(this);
}

void Actor::SetRuning(bool value) {
    runing_ = value;
    if (!value) NotifyRelease();
}

void Actor::SetOwnUpdateAsleep(bool asleep) {
    ownUpdateAsleep_ = asleep;
    RefreshWalk();
}

void Actor::SetComponentUpdateAsleep(IUpdate* update, bool asleep) {
    _updateProcesser.SetAsleep(update, asleep);
    RefreshWalk();
}

Actor::WalkState Actor::CurrentWalkState() const {
    if (!ownUpdateAsleep_ && !ownUpdateEmpty_) return kWalkOwnUpdate;
    return _updateProcesser.AnyUpdateAwake() ? kWalkComponentsOnly : kWalkOff;
}

void Actor::RefreshWalk() {
    const WalkState state = CurrentWalkState();
    if (state == walk_) return;
    walk_ = state;
    if (worldListings_ > 0)
        if (World* world = listingWorld_.Get()) world->SetWalkMark(this, state);
}

void Actor::OnUpdate(float delta) {
    (void)delta;
}

bool Actor::OverridesOwnUpdate() {
#if defined(__GNUC__) && !defined(__clang__)
    // GCC resolves a virtual member bound to an object to the function that call
    // would reach; Actor's own one is defined once, here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Function = void (*)(Actor*, float);
    return reinterpret_cast<Function>(this->*(&Actor::OnUpdate)) !=
           reinterpret_cast<Function>(&Actor::OnUpdate);
#pragma GCC diagnostic pop
#else
    return true;  // no portable way to tell: the own update is called
#endif
}

World* Actor::CurrentWorld() const {
    return world_.Get();
}

void Actor::SetCurrentWorld(World* world) {
    world_ = engine::Ref<World>(world);
}

template <class F>
void Actor::ForEachComponent(F call) {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_components.size() != count)
            throw lang::InvalidOperationException(
                "Collection was modified; enumeration operation may not execute.");
        call(_components[i]);
    }
    if (_components.size() != count)
        throw lang::InvalidOperationException(
            "Collection was modified; enumeration operation may not execute.");
}

void Actor::InitActor(World* world) {
    if (inited_) return;
    if (nextGuid_ == std::numeric_limits<uint64_t>::max()) throw lang::Exception("over limit");
    _guid = nextGuid_++;
    SetCurrentWorld(world);
    ownUpdateEmpty_ = !OverridesOwnUpdate();

    OnInit();

    auto& gathered = GatherList();
    gameObject()->GetComponents<ActorMonoCmpt<>>(gathered);
    for (ActorMonoCmpt<>* c : gathered)
        _components.push_back(c);
    gathered.clear();

    ForEachComponent([this](IKorvoComponent<Actor>* c) {
        _updateProcesser.AddUpdater(c);
        RefreshWalk();  // an added update is awake
        c->InitBeginComponent_CallByActor(this);
    });
    ForEachComponent([](IKorvoComponent<Actor>* c) { c->InitComponent_CallByActor(); });
    ForEachComponent([](IKorvoComponent<Actor>* c) { c->InitEndComponent_CallByActor(); });

    RefreshWalk();  // also for an actor without components
    inited_ = true;
    runing_ = true;
    LateInit();
}

void Actor::PreReleaseActor() {
    if (!inited_) return;
    inited_ = false;
    runing_ = false;
    NotifyRelease();
    for (std::size_t i = _components.size(); i-- > 0;) {
        if (i >= _components.size()) continue;  // a release that shortened the list
        _components[i]->ReleaseComponent_CallByActor();
    }
    _updateProcesser.Clear();
    _components.clear();
    RefreshWalk();
    OnPreRelease();
}

void Actor::ActorLateUpdate(float delta) {
    if (!inited_) return;
    OnLateUpdate(delta);
    _updateProcesser.OnLateUpdate(delta);
}

void Actor::OnRelease() {
    engine::Object::Destroy(gameObject());
}
