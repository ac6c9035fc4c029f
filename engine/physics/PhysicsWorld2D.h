#pragma once
// The 2D physics world: one Box2D b2World with the engine's layer rules on top.
// Colliders own fixtures and tell the world their layer through FixtureOwner2D;
// the collision matrix decides which layers touch, and queries filter by layer
// mask. Contacts that begin or end during a step are queued, because Box2D
// forbids changes to the world while it steps; whoever steps the world takes the
// queue afterwards and delivers the callbacks. Main thread only.
//
// Box2D makes no contacts between two bodies that are not dynamic; the engine
// rule is that a trigger still reports a kinematic body overlapping a static or
// kinematic one, so the world tracks those trigger overlaps itself after each
// step. Destroy fixtures and bodies through DestroyFixture and DestroyBody so
// that such overlaps end properly.
//
// Free sensors: a trigger on a static body of its own that moves with its
// object (a bullet, say) would cost Box2D a pair search against everything near
// it each time its box leaves its margin, and Box2D never updates a contact
// whose other body sleeps. Such triggers are kept out of Box2D (their body is
// disabled) and the world finds their overlaps itself on every step: with
// dynamic bodies before Box2D steps (where Box2D evaluates its own sensor
// contacts) and with kinematic bodies after it (as the kinematic overlaps).
// Queries see them as they see any fixture.

#include <box2d/box2d.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class PhysicsWorld2D;
struct FreeSensor2D;

// Who owns a fixture (a collider component). The world stores the owner in the
// fixture's user data; the owner must outlive its fixtures.
class FixtureOwner2D {
public:
    virtual ~FixtureOwner2D() = default;
    // The layer (0..31) the owner's object is on.
    virtual int32_t PhysicsLayer() const = 0;
    // The owner as a collider component, when it is one.
    virtual Collider2D* AsCollider2D() { return nullptr; }

protected:
    static constexpr int32_t kLayerUnknown = INT32_MIN;
    // The layer the world's step rules by (the contact filter, the free sensors'
    // query): an owner that keeps it equal to PhysicsLayer() whenever the world steps
    // spares the step a virtual call and a read of its object per candidate pair;
    // kLayerUnknown: the step asks PhysicsLayer().
    int32_t stepLayer() const { return stepLayer_; }
    void SetStepLayer(int32_t layer) {
        if (layer == stepLayer_) return;
        stepLayer_ = layer;
        ++stepLayerChanges_;
    }

private:
    friend class PhysicsWorld2D;
    int32_t stepLayer_ = kLayerUnknown;
    // Moves on whenever some owner's step layer changes: the world keeps a free sensor's own
    // step layer beside its list and takes it again when this moved.
    static inline uint64_t stepLayerChanges_ = 0;
    // The free sensors with a pair that names one of the owner's fixtures as the other
    // side, once per pair: when a fixture goes, only these are searched for its pairs.
    std::vector<FreeSensor2D*> freeSensorPartners_;
};

// A trigger kept out of Box2D (see the top of this file): its static body is
// disabled; the world keeps what its fixtures overlap. Owned by its collider.
struct FreeSensor2D {
    b2Body* body = nullptr;
    // (own fixture, other fixture) pairs overlapping after the last pass.
    std::vector<std::pair<b2Fixture*, b2Fixture*>> touching;
    int32_t slot = -1;                // in the world's list while added
    PhysicsWorld2D* world = nullptr;  // the world's while added
};

// One hit of a ray cast.
struct RaycastHit2DData {
    FixtureOwner2D* owner = nullptr;
    b2Fixture* fixture = nullptr;
    Vector2 point;
    Vector2 normal;
    float fraction = 0.0f;  // along the cast, 0..1
    float distance = 0.0f;  // from the origin
};

// A contact that began or ended during a step (or when a fixture went away).
struct ContactEvent2D {
    enum class Kind { Begin, End };
    Kind kind = Kind::Begin;
    FixtureOwner2D* ownerA = nullptr;
    FixtureOwner2D* ownerB = nullptr;
    // Either fixture is a sensor: a trigger contact, not a collision.
    bool isTrigger = false;
    Vector2 point;   // a contact point of a collision that began (world space)
    Vector2 normal;  // from A to B
};

class PhysicsWorld2D {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The Box2D world, for creating bodies and fixtures. Not while it steps.
    b2World& world() { return *world_; }

    Vector2 gravity() const;
    void SetGravity(const Vector2& value);
    int32_t velocityIterations = 8;
    int32_t positionIterations = 3;
    // Whether ray casts and point queries also report trigger colliders.
    bool queriesHitTriggers = true;

    // The collision matrix: whether objects on two layers never touch.
    void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;
    // The layers that `layer` touches, as a mask; setting it keeps the matrix symmetric.
    int32_t GetLayerCollisionMask(int32_t layer) const;
    void SetLayerCollisionMask(int32_t layer, int32_t layerMask);
    // Every layer touches every other again.
    void ResetCollisionMatrix();

    // Advances the world by `deltaTime` seconds.
    void Step(float deltaTime);
    // Destroys a fixture or a body (with its fixtures); their contacts end.
    void DestroyFixture(b2Fixture* fixture);
    void DestroyBody(b2Body* body);

    // The contact events queued since the last call, in the order they happened.
    std::vector<ContactEvent2D> TakeContactEvents();
    // The same into `events` (emptied first), trading buffers: no allocation once warm.
    void TakeContactEvents(std::vector<ContactEvent2D>& events);
    // Drops queued events that name `owner` (call when it goes away).
    void ForgetOwner(const FixtureOwner2D* owner);

    // The owners of fixtures that contain `point`, on layers in `layerMask`,
    // each once, into `results`; returns how many were written (at most its size).
    int32_t OverlapPoint(const Vector2& point, int32_t layerMask, std::span<FixtureOwner2D*> results);
    // The fixtures hit by a ray from `origin` along `direction` over `distance`,
    // nearest first, into `results`; returns how many were written. A ray starting
    // inside a shape does not hit that shape (Box2D's rule).
    int32_t Raycast(const Vector2& origin, const Vector2& direction, float distance, int32_t layerMask,
                    std::span<RaycastHit2DData> results);

    // Free sensors (see the top of this file). Add after the body and its fixtures
    // exist, and change the fixtures only by removing the sensor and adding it again;
    // remove before they go: the overlaps end (their events are queued).
    void AddFreeSensor(FreeSensor2D* sensor);
    void RemoveFreeSensor(FreeSensor2D* sensor);
    int32_t FreeSensorCount() const { return static_cast<int32_t>(freeSensors_.size()); }
    // Moves an added free sensor. The world keeps the place itself (Box2D's SetTransform
    // works out the angle's sine and cosine at every move, and a disabled body needs no
    // more than its transform): the body's own transform is brought up to date before a
    // query of the world and when the sensor is removed. A sensor moved here once is
    // moved only here from then on (until removed); one never moved here follows its
    // body's SetTransform. True when the sensor's place changed (its body is then behind it
    // until the next query or its removal brings it there).
    bool MoveFreeSensor(FreeSensor2D* sensor, const b2Vec2& position, float angle);
    // Where an added free sensor is (its body's transform for any other body).
    const b2Transform& TransformOf(const b2Body* body) const;
    // Sets a fixture's filter: the way to change a free sensor's filter, which the world
    // keeps beside its list (b2Fixture::SetFilterData on it is not seen by the passes).
    void SetFilterData(b2Fixture* fixture, const b2Filter& filter);

    // The owner stored in a fixture, or null.
    static FixtureOwner2D* OwnerOf(const b2Fixture* fixture);
    // Stores `owner` in a fixture definition before the fixture is created.
    static void SetOwner(b2FixtureDef& definition, FixtureOwner2D* owner);

private:
    class Filter;
    class Listener;
    // What the passes keep of each free sensor beside the list (same places), and each
    // pass's own broad phase: defined with the passes.
    struct FreeSensorHot;
    struct FreeSensorLanes;
    struct SensorCandidates;
    struct SensorGrid;

    bool ShouldCollide(const b2Fixture* a, const b2Fixture* b) const;
    static int32_t StepLayerOf(const FixtureOwner2D* owner) {
        return owner->stepLayer_ != FixtureOwner2D::kLayerUnknown ? owner->stepLayer_ : owner->PhysicsLayer();
    }
    bool PassesQuery(const b2Fixture* fixture, int32_t layerMask) const;
    void RefilterAll();
    void UpdateKinematicTriggers();
    void EndKinematicTriggers(const b2Fixture* fixture);
    void QueueTrigger(ContactEvent2D::Kind kind, b2Fixture* a, b2Fixture* b);
    // One pass over the free sensors against the dynamic (or the kinematic) bodies.
    void UpdateFreeSensors(bool kinematic);
    // The owner's step layer a single-fixture sensor's record holds (the sensor in `slot` of
    // the list), taken again when stale.
    int32_t SelfLayer(std::size_t slot) const;
    // Brings the bodies of the free sensors moved through MoveFreeSensor up to their places.
    void SyncFreeSensorBodies();
    void SyncBody(std::size_t slot);
    void EndFreeSensorPairs(const b2Fixture* other);
    // Notes a pair of `sensor` with `other` on other's owner, or takes the note off
    // (see FixtureOwner2D::freeSensorPartners_).
    static void NotePartner(const b2Fixture* other, FreeSensor2D* sensor);
    static void UnnotePartner(const b2Fixture* other, FreeSensor2D* sensor);
    // Ends the pairs of `sensor` that name `other`.
    void EndPairsWith(FreeSensor2D* sensor, const b2Fixture* other);
    template <class Visit>
    void ForEachFreeFixture(const b2AABB& box, Visit&& visit) const;

    std::array<uint32_t, 32> collisionMasks_{};
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Listener> listener_;
    std::vector<ContactEvent2D> events_;
    // Trigger overlaps Box2D does not track (no dynamic body in the pair), a < b.
    std::vector<std::pair<b2Fixture*, b2Fixture*>> kinematicTriggers_;
    std::vector<FreeSensor2D*> freeSensors_;
    std::vector<FreeSensorHot> freeHot_;
    // The rest of what the passes keep per sensor, in the same places.
    std::unique_ptr<FreeSensorLanes> lanes_;
    // Per pass (0: dynamic, 1: kinematic), beside the list: read only for a sensor that has some.
    std::vector<SensorCandidates> freeCandidates_[2];
    // Each pass's own broad phase, kept between steps while its fixtures stay in their cells.
    std::unique_ptr<SensorGrid> grids_[2];
    // Scratch of the passes (kept for its capacity).
    std::vector<std::pair<b2Fixture*, b2Fixture*>> found_;
    std::vector<std::pair<b2Fixture*, b2Fixture*>> kinematicNow_;
    std::vector<FreeSensor2D*> partnersScratch_;
    // The sensors the kinematic pass visits (scratch, kept for its capacity).
    std::vector<uint32_t> kinematicVisits_;
    // Moves on whenever a free sensor's own side of the rule may have changed (its filter set
    // through SetFilterData, or some owner's step layer: FixtureOwner2D::stepLayerChanges_ as
    // of the last pass was ruleLayersSeen_); see SensorCandidates::ruleSeen.
    uint32_t ruleChanges_ = 1;
    uint64_t ruleLayersSeen_ = 0;
    std::unique_ptr<b2World> world_;
};

}  // namespace engine
