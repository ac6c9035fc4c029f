/*
 * Gives a game object one Box2D body for as long as the component is enabled, and keeps body and
 * transform in agreement. Enabling builds the body from the stored settings and the transform's
 * pose, then moves the colliders below onto it; disabling and destroying detach them and take the
 * body down. Setting changes are stored first and then pushed to the body, so they also hold while
 * there is none. Pose travels both ways, through SyncFromTransform and WriteToTransform, which
 * share a snapshot of the last agreement to skip work and to avoid taking their own writes for
 * outside moves.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer; it
    // is treated as dynamic.
    return b2_dynamicBody;
}

// A list of colliders whose storage outlives the call: the outermost user takes the kept
// vector (emptied), a nested one (a body made or destroyed while the list is in use) a
// vector of its own. Main thread only, as the physics world.
class ScratchColliders {
    // Declared before `list`, which may refer to it.
    std::vector<Collider2D*> own_;

public:
    ScratchColliders() : list(Take()) {}
    ~ScratchColliders() {
        // clear() drops the pointers but keeps the capacity, which is what the next user gains
        // from.
        list.clear();
        // A nested user holds own_ and must leave the flag set, because the outer one is still
        // working with the kept vector.
        if (&list == &Kept()) InUse() = false;
    }
    // A copy would refer to the same list and release the flag a second time.
    ScratchColliders(const ScratchColliders&) = delete;
    ScratchColliders& operator=(const ScratchColliders&) = delete;

    std::vector<Collider2D*>& list;

private:
    static std::vector<Collider2D*>& Kept() {
        static std::vector<Collider2D*> kept;
        return kept;
    }
    static bool& InUse() {
        static bool inUse = false;
        return inUse;
    }
    std::vector<Collider2D*>& Take() {
        if (InUse()) return own_;
        InUse() = true;
        Kept().clear();
        return Kept();
    }
};

}  // namespace

// Copies the settings alone. The body pointer, sync snapshot, velocities and move target start at
// their defaults, so the copy gets a body of its own when enabled and two components never destroy
// the same one.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      simulated_(other.simulated_),
      sleepMode_(other.sleepMode_),
      gravityScale_(other.gravityScale_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      constraints_(other.constraints_) {}

// Does nothing if OnDisable or OnDestroy has already run DestroyBody, which returns at once on a
// null body.
Rigidbody2D::~Rigidbody2D() {
    DestroyBody();
}

void Rigidbody2D::Awake() {}

void Rigidbody2D::OnEnable() {
    CreateBody();
}

void Rigidbody2D::OnDisable() {
    DestroyBody();
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
    destroying_ = true;
    // Colliders that stay behind fall back to bodies of their own.
    if (GameObject* go = gameObject()) {
        // Runs after DestroyBody, so the colliders it detached can be attached anew here. Those
        // that still hold a body are passed over.
        for (Collider2D* c : go->GetComponentsInChildren<Collider2D>()) {
            if (c->isActiveAndEnabled() && !c->body_) c->Attach();
        }
    }
}

// Calling it with a body in place changes nothing. The steps depend on their order: the body must
// exist before MarkInStep reads its pose, and body_ must be set before colliders attach to it.
void Rigidbody2D::CreateBody() {
    if (body_) return;
    auto& system = PhysicsSystem2D::Get();
    Transform* t = transform();
    const Vector3 p = t->position();
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    def.position.Set(p.x, p.y);
    // Box2D works in radians and the transform in degrees: 90 becomes about 1.5708.
    def.angle = t->eulerAngles().z * kDegToRad;
    def.enabled = simulated_;
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    body_ = system.world().world().CreateBody(&def);
    // These are the transform's own readings, kept to be compared with later readings in
    // SyncFromTransform.
    syncedPosition_ = Vector2(p.x, p.y);
    syncedAngle_ = def.angle;
    MarkInStep();
    ApplySettings();
    system.Register(this);
    // Colliders below that sit on bodies of their own move onto this one. The list's storage
    // is kept between calls (a pooled body made anew allocates nothing); a nested call uses
    // its own.
    ScratchColliders scratch;
    gameObject()->GetComponentsInChildren<Collider2D>(false, scratch.list);
    for (Collider2D* c : scratch.list) {
        if (!c->isActiveAndEnabled()) continue;
        // A collider that belongs to a different rigidbody, such as one on a child, stays where it
        // is.
        if (c->attachedRigidbody() != this) continue;
        c->Detach();
        c->Attach();
    }
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    // Colliders on this body let go of their fixtures first.
    if (PhysicsSystem2D* system = PhysicsSystem2D::Find()) {
        ScratchColliders scratch;
        std::vector<Collider2D*>& attached = scratch.list;
        // The colliders are gathered before any is detached, since removing fixtures while
        // following GetNext() would break the walk. A collider with three fixtures appears three
        // times here but enters the list once, so it is detached once.
        for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
            auto* c = dynamic_cast<Collider2D*>(PhysicsWorld2D::OwnerOf(f));
            if (c && std::find(attached.begin(), attached.end(), c) == attached.end()) attached.push_back(c);
        }
        for (Collider2D* c : attached)
            c->Detach();
        system->Unregister(this);
        system->world().DestroyBody(body_);
    }
    body_ = nullptr;
}

// Pushes every stored setting, whichever one changed. Without a body it returns, and CreateBody
// calls it again once there is one.
void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    // Box2D returns early when the type is unchanged, so a body created asleep is not woken by
    // this call.
    body_->SetType(ToBox2D(bodyType_));
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation(freezeRotation());
    body_->SetEnabled(simulated_);
    body_->SetSleepingAllowed(sleepMode_ != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    bodyType_ = value;
    ApplySettings();
}
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D value) {
    sleepMode_ = value;
    ApplySettings();
}
void Rigidbody2D::SetSimulated(bool value) {
    simulated_ = value;
    ApplySettings();
}
void Rigidbody2D::SetGravityScale(float value) {
    gravityScale_ = value;
    ApplySettings();
}
void Rigidbody2D::SetDrag(float value) {
    drag_ = value;
    ApplySettings();
}
void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag_ = value;
    ApplySettings();
}
void Rigidbody2D::SetConstraints(int32_t value) {
    constraints_ = value;
    ApplySettings();
}
// Touches the rotation bit alone: constraints 3 become 7 when freezing, and 7 goes back to 3 when
// releasing.
void Rigidbody2D::SetFreezeRotation(bool value) {
    SetConstraints(value ? (constraints_ | RigidbodyConstraints2D_FreezeRotation)
                         : (constraints_ & ~RigidbodyConstraints2D_FreezeRotation));
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}
void Rigidbody2D::SetVelocity(const Vector2& value) {
    pendingVelocity_ = value;
    if (body_) body_->SetLinearVelocity(b2Vec2(value.x, value.y));
}
// The body reports radians per second, the stored value is already in degrees: pi from the body
// comes back as 180.
float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float value) {
    pendingAngularVelocity_ = value;
    if (body_) body_->SetAngularVelocity(value * kDegToRad);
}
// Box2D also reports zero for static and kinematic bodies, so check before dividing by it.
float Rigidbody2D::mass() const {
    return body_ ? body_->GetMass() : 0.0f;
}

Vector2 Rigidbody2D::position() const {
    if (!body_) {
        const Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}
float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform()->eulerAngles().z;
}

// The angle is kept. The moved body no longer matches the snapshot, so WriteToTransform carries
// the new position over at once.
void Rigidbody2D::SetPosition(const Vector2& value) {
    if (body_) body_->SetTransform(b2Vec2(value.x, value.y), body_->GetAngle());
    WriteToTransform();
}

// Records the target without moving anything; a later call replaces a target not yet used.
void Rigidbody2D::MovePosition(const Vector2& value) {
    hasMoveTarget_ = true;
    moveTarget_ = value;
}

// An impulse changes velocity at once (4 on a mass of 2 adds 2 units per second), while a force
// acts over the next step. The true argument wakes a sleeping body, which would otherwise ignore
// the push.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    } else {
        body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    }
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}
// Box2D also zeroes the velocities and pending forces of a body put to sleep.
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

// Needs a body. Call it after the last write to either side, or the next check sees that write as
// a move.
void Rigidbody2D::MarkInStep() {
    syncedStamp_ = transform()->worldStamp();
    bodyAtSync_ = body_->GetPosition();
    bodyAngleAtSync_ = body_->GetAngle();
}

// Exact float comparison is intended: the snapshot holds the very values read from the body, so an
// untouched body compares equal.
bool Rigidbody2D::InStep() const {
    const b2Vec2 at = body_->GetPosition();
    return transform()->worldStamp() == syncedStamp_ && at.x == bodyAtSync_.x && at.y == bodyAtSync_.y &&
           body_->GetAngle() == bodyAngleAtSync_;
}

void Rigidbody2D::SyncFromTransform() {
    if (!body_) return;
    Transform* t = transform();
    // Nothing moved the transform since body and transform last agreed.
    if (t->worldStamp() == syncedStamp_) return;
    const Vector3 p = t->position();
    const float angle = t->eulerAngles().z * kDegToRad;
    // The stamp can differ while x, y and angle do not, for instance after a change of z; then the
    // stamp alone is refreshed and the body is not disturbed. The body snapshot stays as it was in
    // that case, so a body that moved by itself is still written out later.
    if (p.x != syncedPosition_.x || p.y != syncedPosition_.y || angle != syncedAngle_) {
        body_->SetTransform(b2Vec2(p.x, p.y), angle);
        // SetTransform does not wake a body, and a sleeping one would not react to its new
        // surroundings.
        body_->SetAwake(true);
        syncedPosition_ = Vector2(p.x, p.y);
        syncedAngle_ = angle;
        MarkInStep();
    } else {
        // The transform is where it was when the two last agreed.
        syncedStamp_ = t->worldStamp();
    }
}

void Rigidbody2D::WriteToTransform() {
    if (!body_) return;
    // A body that has not moved since it and its transform last agreed has nothing to write.
    if (InStep()) return;
    Transform* t = transform();
    const b2Vec2 p = body_->GetPosition();
    // Starting from the current position and angles preserves z and the x and y rotation, which
    // the 2D body knows nothing about.
    Vector3 position = t->position();
    position.x = p.x;
    position.y = p.y;
    Vector3 euler = t->eulerAngles();
    euler.z = body_->GetAngle() * kRadToDeg;
    t->SetPositionAndRotation(position, Quaternion::Euler(euler));
    // Read back rather than taken from the body, because the trip through the quaternion can alter
    // the numbers: 370 degrees may return as 10. Storing the body's value would make the next
    // SyncFromTransform see a move.
    const Vector3 now = t->position();
    syncedPosition_ = Vector2(now.x, now.y);
    syncedAngle_ = t->eulerAngles().z * kDegToRad;
    MarkInStep();
}

}  // namespace engine
