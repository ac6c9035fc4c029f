#pragma once
// PhysicsSystem2D: the engine system that owns the 2D world and runs it in the
// engine's fixed step: bodies follow moved transforms, the world steps by the
// fixed time, dynamic bodies move their transforms, and the trigger and
// collision hooks of the touching objects' behaviours are called (enter and
// exit as contacts begin and end, stay for contacts that go on). It joins the
// engine on first use of 2D physics, and again after Engine::Reset.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "lang/Dictionary.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

class PhysicsSystem2D : public EngineSystem {
public:
    // The system, registered with the engine when it is not yet.
    static PhysicsSystem2D& Get();
    // The system if registered, else null (never registers).
    static PhysicsSystem2D* Find();

    PhysicsWorld2D& world() { return world_; }
    ~PhysicsSystem2D() override;

    void OnFixedStep() override;
    void OnEngineReset() override;

    // Steps the world by `deltaTime` and delivers its callbacks, as a fixed step does.
    void Simulate(float deltaTime);
    // Bodies and static colliders follow their transforms.
    void SyncTransforms();

    // Engine use: colliders and bodies enter and leave the system.
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);

private:
    friend class Collider2D;
    friend class Physics2D;

    // The free sensors' bodies (a trigger collider's body of its own, see PhysicsWorld2D.h)
    // stand apart from the world's: they are made in a Box2D world of their own that never
    // steps, the holding world, so that Box2D's step, which walks its whole body list several
    // times, does not walk them. A body stands for its sensor's fixtures (the world finds
    // their overlaps itself); nothing is in Box2D's step that could need them.
    b2World& HoldingWorld();
    // Box2D finds the pairs of proxies moved between steps at the start of its next step only
    // when a body or fixture of its own was made, moved or enabled since the last one. Where
    // a free sensor's body did such a thing while it lived in the world's own Box2D world (its
    // fixtures made, its body brought to its place), the change is marked on the world's
    // Box2D world here, so that its step finds pairs when and as it did then.
    void MarkNewContacts();
    // The world brought the free sensors' moved bodies to their places (before a query).
    void HeldBodiesSynced();
    // What the holding world's bodies owe to the marks: a sensor's place moved since the world
    // last brought the bodies to their places (its body is behind it: the world brings it
    // there at the next query or when the sensor leaves), counted per round of those syncs.
    struct HeldMoves {
        uint32_t round = 1;  // never 0 (a sensor's 0: its body is not behind)
        uint32_t behind = 0;
    };
    static inline HeldMoves heldMoves_{1, 0};
    static void NoteHeldMove(uint32_t& behindIn) {
        if (behindIn == heldMoves_.round) return;
        behindIn = heldMoves_.round;
        ++heldMoves_.behind;
    }

    // Two colliders touching: kept in a slot while it lasts, found by the pair.
    struct Touch {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Collider2D* rawA = nullptr;  // the addresses it began with (the pair's key)
        Collider2D* rawB = nullptr;
        // The registrations of a and b it began in: a collider that left the
        // system (and perhaps came back) ends its old touches.
        uint64_t registrationA = 0;
        uint64_t registrationB = 0;
        bool trigger = false;
        // Which sides' objects have had a behaviour overriding the touch's stay hook (bit 0:
        // a's, bit 1: b's), as of stayHookGrowth == staysSeen (~0: not looked at yet).
        uint8_t staysTo = 0;
        uint64_t staysSeen = ~uint64_t{0};
        int32_t count = 0;     // fixture pairs touching
        uint64_t entered = 0;  // the delivery in which it (last) began
    };
    struct TouchKey {
        const Collider2D* low = nullptr;
        const Collider2D* high = nullptr;
        std::uint64_t Hash() const {
            const auto l = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(low));
            const auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(high));
            return (l * 0x9E3779B97F4A7C15ULL) ^ (h >> 4U);
        }
        bool operator==(const TouchKey&) const = default;
    };
    struct Pending {
        int32_t touch;
        ContactEvent2D contact;
    };
    static TouchKey KeyOf(const Collider2D* a, const Collider2D* b);
    int32_t NewTouch(Collider2D* a, Collider2D* b, bool trigger);
    void Deliver();

    // A registered collider as the sync pass sees it: its object (whose transform and layer
    // the pass reads) and copies of the collider's synced stamp and step layer as the
    // collider last left a sync, so that a collider neither moved nor moved to another
    // layer is passed over without reading the collider itself.
    struct SyncEntry {
        Collider2D* collider = nullptr;
        const GameObject* object = nullptr;
        uint64_t stamp = 0;
        int32_t layer = 0;
    };
    static SyncEntry EntryOf(Collider2D* collider);
    // A collider that joins or leaves while the pass runs (a sync rebuilding its fixtures)
    // moves others in the list: the pass goes on over the list as it began, copied first.
    void KeepSyncOrder();
    // Fetches ahead what a pass over the bodies reads of the body some places after `i`.
    static void PrefetchBodyAhead(const std::vector<Rigidbody2D*>& bodies, std::size_t i);

    // Outlives the world (declared first): the sensors' records go before their bodies.
    std::unique_ptr<b2World> holding_;
    PhysicsWorld2D world_;
    // An empty static body of the world's Box2D world that MarkNewContacts moves (made on first use).
    b2Body* newContactsMark_ = nullptr;
    std::vector<SyncEntry> colliders_;
    bool syncing_ = false;
    bool syncCopied_ = false;
    std::vector<Rigidbody2D*> bodies_;
    // Touches: slots (reused), the pair's slot, and the slots in the order they began.
    std::vector<Touch> touches_;
    std::vector<int32_t> freeTouches_;
    lang::Dictionary<TouchKey, int32_t> touchIndex_;
    std::vector<int32_t> touchOrder_;
    uint64_t deliveries_ = 0;
    // The registrations (numbers unique in the process) that left the system while it had
    // touches, since the stay pass last went over every touch: their touches end there,
    // and the others' colliders are known to be alive without reading them.
    std::vector<uint64_t> departed_;
    // Scratch of a step, kept for its capacity.
    std::vector<ContactEvent2D> events_;
    std::vector<Pending> pending_;
    std::vector<int32_t> ended_;
    std::vector<Collider2D*> syncColliders_;
    std::vector<Rigidbody2D*> syncBodies_;
};

}  // namespace engine
