#include "engine/physics/PhysicsSystem2D.h"

#include <algorithm>

#include "engine/core/ContactHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Box2D times the parts of every step for b2World::GetProfile: its step, its solve and each
// island's solve (seven readings of the clock an island, and most awake bodies are islands of
// their own) read the wall clock through gettimeofday. Nothing in the engine reads the profile,
// so the engine gives the library a timer that reads no clock: these definitions take the place
// of the library's own (it calls its timer through its exported symbols), and every reading is 0.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}

namespace engine {
namespace {

// The system runs after the behaviours' FixedUpdate, before other fixed-step systems.
constexpr int kOrder = -100;

// Registrations are numbered across systems and engine resets: a number names one
// registration of one collider, whatever address a later collider takes.
uint64_t registrationSerial = 0;

enum class Hook { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

// Calls one physics hook on the behaviours of `self`'s object (disabled ones too,
// as the engine delivers physics callbacks); a failing hook is logged by the engine.
void Send(Collider2D* self, Collider2D* other, Hook hook, const ContactEvent2D* contact) {
    if (!self || !other) return;
    GameObject* go = self->gameObject();
    if (!go) return;
    switch (hook) {
        case Hook::TriggerEnter:
            MonoBehaviour::DeliverHook(go, detail::kHookTriggerEnter2D,
                                       [other](MonoBehaviour* b) { b->OnTriggerEnter2D(other); });
            return;
        case Hook::TriggerStay:
            MonoBehaviour::DeliverHook(go, detail::kHookTriggerStay2D,
                                       [other](MonoBehaviour* b) { b->OnTriggerStay2D(other); });
            return;
        case Hook::TriggerExit:
            MonoBehaviour::DeliverHook(go, detail::kHookTriggerExit2D,
                                       [other](MonoBehaviour* b) { b->OnTriggerExit2D(other); });
            return;
        default:
            break;
    }
    Collision2D collision;
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->attachedRigidbody();
    if (contact) {
        collision.point = contact->point;
        collision.normal = contact->normal;
    }
    Collision2D* c = &collision;
    switch (hook) {
        case Hook::CollisionEnter:
            MonoBehaviour::DeliverHook(go, detail::kHookCollisionEnter2D,
                                       [c](MonoBehaviour* b) { b->OnCollisionEnter2D(c); });
            break;
        case Hook::CollisionStay:
            MonoBehaviour::DeliverHook(go, detail::kHookCollisionStay2D,
                                       [c](MonoBehaviour* b) { b->OnCollisionStay2D(c); });
            break;
        case Hook::CollisionExit:
            MonoBehaviour::DeliverHook(go, detail::kHookCollisionExit2D,
                                       [c](MonoBehaviour* b) { b->OnCollisionExit2D(c); });
            break;
        default:
            break;
    }
}

}  // namespace

PhysicsSystem2D& PhysicsSystem2D::Get() {
    if (PhysicsSystem2D* found = Find()) return *found;
    return *Engine::AddSystem<PhysicsSystem2D>(kOrder);
}

PhysicsSystem2D* PhysicsSystem2D::Find() {
    return Engine::GetSystem<PhysicsSystem2D>();
}

PhysicsSystem2D::~PhysicsSystem2D() {
    // The sensors' bodies go with the holding world: none is behind in the next system.
    heldMoves_.behind = 0;
    HeldBodiesSynced();
}

b2World& PhysicsSystem2D::HoldingWorld() {
    if (!holding_) holding_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    return *holding_;
}

void PhysicsSystem2D::MarkNewContacts() {
    if (!newContactsMark_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        newContactsMark_ = world_.world().CreateBody(&def);
        if (!newContactsMark_) return;
    }
    // A body without fixtures moved where it is: nothing in the world changes but the mark.
    newContactsMark_->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
}

void PhysicsSystem2D::HeldBodiesSynced() {
    if (heldMoves_.behind > 0) MarkNewContacts();
    heldMoves_.behind = 0;
    if (++heldMoves_.round == 0) heldMoves_.round = 1;
}

PhysicsSystem2D::SyncEntry PhysicsSystem2D::EntryOf(Collider2D* collider) {
    return SyncEntry{collider, collider->gameObject(), collider->syncedStamp_, collider->stepLayer()};
}

void PhysicsSystem2D::KeepSyncOrder() {
    if (!syncing_ || syncCopied_) return;
    syncColliders_.clear();
    for (const SyncEntry& e : colliders_)
        syncColliders_.push_back(e.collider);
    syncCopied_ = true;
}

void PhysicsSystem2D::Register(Collider2D* collider) {
    if (!collider || collider->systemSlot_ >= 0) return;
    KeepSyncOrder();
    collider->systemSlot_ = static_cast<int32_t>(colliders_.size());
    collider->registrations_ = ++registrationSerial;
    colliders_.push_back(EntryOf(collider));
}

void PhysicsSystem2D::Unregister(Collider2D* collider) {
    if (!collider || collider->systemSlot_ < 0) return;
    KeepSyncOrder();
    const auto slot = static_cast<std::size_t>(collider->systemSlot_);
    colliders_[slot] = colliders_.back();
    colliders_[slot].collider->systemSlot_ = static_cast<int32_t>(slot);
    colliders_.pop_back();
    collider->systemSlot_ = -1;
    if (!touchOrder_.empty()) departed_.push_back(collider->registrations_);
    world_.ForgetOwner(collider);
    // Contacts of a collider that leaves end: its partners hear the exit at the
    // next step (its touches no longer match its registration).
}

void PhysicsSystem2D::Register(Rigidbody2D* body) {
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsSystem2D::Unregister(Rigidbody2D* body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

void PhysicsSystem2D::SyncTransforms() {
    // Over copies: a sync may rebuild a collider, which leaves the list and joins it again.
    syncBodies_.assign(bodies_.begin(), bodies_.end());
    // Each body's sync reads the body component, its object and its transform's stamp: they
    // are fetched in stages ahead, as the colliders' below.
    {
        const std::size_t count = syncBodies_.size();
        for (std::size_t i = 0; i < count; ++i) {
            PrefetchBodyAhead(syncBodies_, i);
            syncBodies_[i]->SyncFromTransform();
        }
    }
    // A collider neither moved nor moved to another layer since it last left a sync has
    // nothing to do: the pass tells so from its entry, its object's layer and its
    // transform's stamp, and reads the collider only when it has something to do. The
    // object's transform and layer fields (past its first line) are fetched well ahead, the
    // stamp of an object whose fields came, and the sync fields of a collider whose stamp
    // came and moved. A sync rebuilds at most its own collider (see KeepSyncOrder).
    constexpr std::size_t kObject = 12, kStamp = 6, kCollider = 3;
    constexpr std::size_t kObjectTransform = 64, kObjectLayer = 128;
    // The fixture owner's step layer lies this far before the collider's own fields.
    constexpr std::ptrdiff_t kStepLayerBefore = 32;
    const std::size_t count = colliders_.size();
    syncing_ = true;
    syncCopied_ = false;
    const auto refresh = [this](Collider2D* c) {
        if (c->systemSlot_ < 0) return;
        SyncEntry& e = colliders_[static_cast<std::size_t>(c->systemSlot_)];
        e.stamp = c->syncedStamp_;
        e.layer = c->stepLayer();
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (syncCopied_) {
            Collider2D* c = syncColliders_[i];
            c->Sync();
            refresh(c);
            continue;
        }
        if (i + kObject < count) {
            const char* object = reinterpret_cast<const char*>(colliders_[i + kObject].object);
            __builtin_prefetch(object + kObjectTransform);
            __builtin_prefetch(object + kObjectLayer);
        }
        if (i + kStamp < count) __builtin_prefetch(colliders_[i + kStamp].object->transform()->worldStampAddress());
        if (i + kCollider < count) {
            const SyncEntry& ahead = colliders_[i + kCollider];
            if (ahead.object->transform()->worldStamp() != ahead.stamp) {
                // The step layer (the fixture owner's, just before) and the sync's fields up to
                // the free sensor's place in the world: one address in each line they span.
                const char* fields = reinterpret_cast<const char*>(&ahead.collider->systemSlot_);
                const char* first = fields - kStepLayerBefore;
                const char* last = reinterpret_cast<const char*>(&ahead.collider->freeSensor_.world + 1) - 1;
                __builtin_prefetch(first);
                __builtin_prefetch(first + 64);
                __builtin_prefetch(first + 128);
                __builtin_prefetch(last);
            }
        }
        const SyncEntry& e = colliders_[i];
        Transform* t = e.object->transform();
        const int32_t layer = e.object->layer();
        if (t->worldStamp() == e.stamp && layer == e.layer) continue;
        Collider2D* c = e.collider;
        c->SyncFrom(t, layer);
        refresh(c);
    }
    syncing_ = false;
}

void PhysicsSystem2D::PrefetchBodyAhead(const std::vector<Rigidbody2D*>& bodies, std::size_t i) {
    // The component's fields the passes read (from its object to its move target, two
    // lines), then its object's transform field, then the transform's stamp and Box2D's body.
    constexpr std::size_t kBody = 12, kObject = 8, kStamp = 4;
    constexpr std::size_t kObjectTransform = 64;
    const std::size_t count = bodies.size();
    if (i + kBody < count) {
        const char* fields = reinterpret_cast<const char*>(&bodies[i + kBody]->bodyType_);
        __builtin_prefetch(fields - 28);
        __builtin_prefetch(fields + 52);
    }
    if (i + kObject < count)
        if (const GameObject* go = bodies[i + kObject]->gameObject())
            __builtin_prefetch(reinterpret_cast<const char*>(go) + kObjectTransform);
    if (i + kStamp < count) {
        const Rigidbody2D* b = bodies[i + kStamp];
        if (const GameObject* go = b->gameObject()) __builtin_prefetch(go->transform()->worldStampAddress());
        if (b->body_) __builtin_prefetch(b->body_);
    }
}

void PhysicsSystem2D::OnFixedStep() {
    Simulate(Time::fixedDeltaTime());
}

void PhysicsSystem2D::Simulate(float deltaTime) {
    SyncTransforms();
    for (Rigidbody2D* b : bodies_) {
        if (!b->hasMoveTarget_ || !b->body_ || !(deltaTime > 0.0f)) continue;
        const b2Vec2 at = b->body_->GetPosition();
        b->body_->SetLinearVelocity(
            b2Vec2((b->moveTarget_.x - at.x) / deltaTime, (b->moveTarget_.y - at.y) / deltaTime));
    }
    world_.Step(deltaTime);
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        PrefetchBodyAhead(bodies_, i);
        Rigidbody2D* b = bodies_[i];
        if (b->hasMoveTarget_ && b->body_) {
            b->body_->SetLinearVelocity(b2Vec2(0, 0));
            b->hasMoveTarget_ = false;
        }
        if (b->bodyType_ != RigidbodyType2D::Static && b->body_ && b->body_->IsEnabled())
            b->WriteToTransform();
    }
    Deliver();
}

PhysicsSystem2D::TouchKey PhysicsSystem2D::KeyOf(const Collider2D* a, const Collider2D* b) {
    return a < b ? TouchKey{a, b} : TouchKey{b, a};
}

int32_t PhysicsSystem2D::NewTouch(Collider2D* a, Collider2D* b, bool trigger) {
    int32_t slot;
    if (!freeTouches_.empty()) {
        slot = freeTouches_.back();
        freeTouches_.pop_back();
    } else {
        slot = static_cast<int32_t>(touches_.size());
        touches_.emplace_back();
    }
    Touch& t = touches_[static_cast<std::size_t>(slot)];
    t.a = Ref<Collider2D>(a);
    t.b = Ref<Collider2D>(b);
    t.rawA = a;
    t.rawB = b;
    t.registrationA = a->registrations_;
    t.registrationB = b->registrations_;
    t.trigger = trigger;
    t.staysTo = 0;
    t.staysSeen = ~uint64_t{0};
    t.count = 0;
    t.entered = 0;
    touchIndex_.Set(KeyOf(a, b), slot);
    touchOrder_.push_back(slot);
    return slot;
}

void PhysicsSystem2D::Deliver() {
    world_.TakeContactEvents(events_);
    const uint64_t delivery = ++deliveries_;
    pending_.clear();
    // Each event reads both owners (a virtual call on each, then the collider's registration,
    // among its first own fields just after the owner's part): they are fetched ahead, both lines.
    constexpr std::size_t kOwnersAhead = 6;
    constexpr std::size_t kRegistrationPast = sizeof(FixtureOwner2D) + sizeof(uint64_t);
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (i + kOwnersAhead < events_.size()) {
            const char* ownerA = reinterpret_cast<const char*>(events_[i + kOwnersAhead].ownerA);
            const char* ownerB = reinterpret_cast<const char*>(events_[i + kOwnersAhead].ownerB);
            __builtin_prefetch(ownerA);
            __builtin_prefetch(ownerB);
            if (ownerA) __builtin_prefetch(ownerA + kRegistrationPast);
            if (ownerB) __builtin_prefetch(ownerB + kRegistrationPast);
        }
        const ContactEvent2D& e = events_[i];
        Collider2D* a = e.ownerA ? e.ownerA->AsCollider2D() : nullptr;
        Collider2D* b = e.ownerB ? e.ownerB->AsCollider2D() : nullptr;
        if (!a || !b) continue;
        // The world queues events of registered colliders only (one that leaves takes its
        // events with it), so both are registered now: the pair's touch is theirs when it
        // began in their present registrations, numbers no other registration takes. A
        // touch of the same addresses from other registrations (the colliders left and came
        // back, or others took their addresses) ends in this delivery's stay pass.
        int32_t slot = -1;
        if (const int32_t* found = touchIndex_.Find(KeyOf(a, b))) {
            Touch& t = touches_[static_cast<std::size_t>(*found)];
            const bool registered = a->systemSlot_ >= 0 && b->systemSlot_ >= 0;
            const bool same =
                registered && (t.rawA == a ? t.registrationA == a->registrations_ && t.registrationB == b->registrations_
                                           : t.registrationA == b->registrations_ && t.registrationB == a->registrations_);
            if (same)
                slot = *found;
            else
                t.count = 0;
        }
        if (e.kind == ContactEvent2D::Kind::Begin) {
            if (slot < 0) slot = NewTouch(a, b, e.isTrigger);
            Touch& t = touches_[static_cast<std::size_t>(slot)];
            if (t.count == 0) {
                pending_.push_back({slot, e});
                t.entered = delivery;
            }
            ++t.count;
        } else if (slot >= 0) {
            Touch& t = touches_[static_cast<std::size_t>(slot)];
            if (t.count > 0) --t.count;
        }
    }
    // Enters in the order contacts began, then stays, then exits.
    for (const Pending& p : pending_) {
        const Touch& t = touches_[static_cast<std::size_t>(p.touch)];
        Collider2D* a = t.a.Get();
        Collider2D* b = t.b.Get();
        if (t.trigger) {
            Send(a, b, Hook::TriggerEnter, nullptr);
            Send(b, a, Hook::TriggerEnter, nullptr);
        } else {
            Send(a, b, Hook::CollisionEnter, &p.contact);
            ContactEvent2D flipped = p.contact;
            flipped.normal = Vector2(-flipped.normal.x, -flipped.normal.y);
            Send(b, a, Hook::CollisionEnter, &flipped);
        }
    }
    ended_.clear();
    // A touch of a registration that left ends; the others' colliders are registered, so
    // alive (a collider that goes leaves first). Registrations that leave during the pass
    // (a hook destroys a collider) join the end of the list: the touches the pass reaches
    // after them end now, those it went past end at the next delivery.
    std::sort(departed_.begin(), departed_.end());
    const std::size_t departedAtStart = departed_.size();
    const auto departed = [this, departedAtStart](uint64_t registration) {
        const auto sortedEnd = departed_.begin() + static_cast<std::ptrdiff_t>(departedAtStart);
        if (std::binary_search(departed_.begin(), sortedEnd, registration)) return true;
        return std::find(sortedEnd, departed_.end(), registration) != departed_.end();
    };
    std::size_t kept = 0;
    // The touches lie in their slots in no order (slots are reused): each is fetched ahead,
    // both of its cache lines (the pass reads its count, registrations and stay notes).
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < touchOrder_.size(); ++i) {
        if (i + kAhead < touchOrder_.size()) {
            const char* ahead =
                reinterpret_cast<const char*>(&touches_[static_cast<std::size_t>(touchOrder_[i + kAhead])]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(Touch) - 1);
        }
        const int32_t slot = touchOrder_[i];
        Touch& t = touches_[static_cast<std::size_t>(slot)];
        if (t.count <= 0) {
            ended_.push_back(slot);
            continue;
        }
        if (!departed_.empty() && (departed(t.registrationA) || departed(t.registrationB))) {
            t.count = 0;
            ended_.push_back(slot);
            continue;
        }
        touchOrder_[kept++] = slot;
        if (t.entered == delivery) continue;
        // Most objects have no behaviour that overrides a stay hook: what each side's
        // object has had is noted once, and looked at again only when some object gains one.
        if (t.staysSeen != detail::stayHookGrowth) {
            const uint32_t stayBit = t.trigger ? detail::kHookTriggerStay2D : detail::kHookCollisionStay2D;
            t.staysTo = static_cast<uint8_t>(((detail::HookBitsOf(t.rawA->gameObject()) & stayBit) != 0 ? 1u : 0u) |
                                             ((detail::HookBitsOf(t.rawB->gameObject()) & stayBit) != 0 ? 2u : 0u));
            t.staysSeen = detail::stayHookGrowth;
        }
        if (t.staysTo == 0) continue;
        const Hook stay = t.trigger ? Hook::TriggerStay : Hook::CollisionStay;
        Collider2D* a = t.rawA;
        Collider2D* b = t.rawB;
        if ((t.staysTo & 1u) != 0) Send(a, b, stay, nullptr);
        if ((t.staysTo & 2u) != 0) Send(b, a, stay, nullptr);
    }
    touchOrder_.resize(kept);
    departed_.erase(departed_.begin(), departed_.begin() + static_cast<std::ptrdiff_t>(departedAtStart));
    for (const int32_t slot : ended_) {
        const Touch& t = touches_[static_cast<std::size_t>(slot)];
        Collider2D* a = t.a.Get();
        Collider2D* b = t.b.Get();
        const Hook exit = t.trigger ? Hook::TriggerExit : Hook::CollisionExit;
        Send(a, b, exit, nullptr);
        Send(b, a, exit, nullptr);
    }
    for (const int32_t slot : ended_) {
        Touch& t = touches_[static_cast<std::size_t>(slot)];
        const TouchKey key = KeyOf(t.rawA, t.rawB);
        if (const int32_t* found = touchIndex_.Find(key); found && *found == slot) touchIndex_.Remove(key);
        t = Touch{};
        freeTouches_.push_back(slot);
    }
}

void PhysicsSystem2D::OnEngineReset() {
    for (const SyncEntry& e : colliders_)
        e.collider->systemSlot_ = -1;
    departed_.clear();
    touches_.clear();
    freeTouches_.clear();
    touchIndex_.Clear();
    touchOrder_.clear();
    colliders_.clear();
    bodies_.clear();
}

}  // namespace engine
