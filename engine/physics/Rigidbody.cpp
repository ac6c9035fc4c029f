/*
 * Moves free 3D bodies once per fixed step. Enabling a body lists it with an engine system and
 * disabling it takes it out; the system calls Step on the listed ones. Between steps AddForce
 * either gathers into force_ or changes velocity_ at once, and Step turns what was gathered into
 * motion and empties it.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

Vector3& Gravity() {
    static Vector3 g(0.0F, -9.81F, 0.0F);
    return g;
}

// Steps every enabled 3D body each fixed step, after the 2D world.
class RigidbodySystem final : public EngineSystem {
public:
    static RigidbodySystem& Get() {
        if (auto* found = Engine::GetSystem<RigidbodySystem>()) return *found;
        return *Engine::AddSystem<RigidbodySystem>(10);
    }
    // Unlike Get, this creates nothing, so disabling a body cannot bring the system into being.
    static RigidbodySystem* Find() { return Engine::GetSystem<RigidbodySystem>(); }

    void OnFixedStep() override {
        const float dt = Time::fixedDeltaTime();
        // Walks a copy, since Add or Remove during a step would invalidate iterators into bodies_.
        // A body added meanwhile waits for the next step.
        walk_ = bodies_;
        for (const Ref<Rigidbody>& body : walk_)
            if (Rigidbody* b = body.Get()) b->Step(dt);
    }
    void OnEngineReset() override { bodies_.clear(); }

    void Add(Rigidbody* body) {
        // A body listed twice would be stepped twice per fixed step.
        for (const auto& b : bodies_)
            if (b.Get() == body) return;
        bodies_.emplace_back(body);
    }
    void Remove(Rigidbody* body) {
        bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(),
                                     [body](const Ref<Rigidbody>& b) { return !b || b.Get() == body; }),
                      bodies_.end());
    }

private:
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Rigidbody>> walk_;
};

bool Frozen(int32_t constraints, int32_t bit) {
    return (constraints & bit) != 0;
}

}  // namespace

// Copies settings only: velocities and gathered force and torque keep their member defaults.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      constraints_(other.constraints_) {}

Vector3 Rigidbody::gravity() {
    return Gravity();
}

void Rigidbody::SetGravity(const Vector3& value) {
    Gravity() = value;
}

void Rigidbody::SetIsKinematic(bool value) {
    isKinematic_ = value;
    if (value) {
        // Otherwise force gathered earlier would act once the body is free again. velocity_ is
        // kept.
        force_ = Vector3::zero;
        torque_ = Vector3::zero;
    }
}

Vector3 Rigidbody::Unfrozen(const Vector3& v) const {
    // With constraints_ 10 (2 + 8), (3, 4, 5) becomes (0, 4, 0).
    return Vector3(Frozen(constraints_, 2) ? 0.0F : v.x, Frozen(constraints_, 4) ? 0.0F : v.y,
                   Frozen(constraints_, 8) ? 0.0F : v.z);
}

void Rigidbody::SetVelocity(const Vector3& value) {
    velocity_ = Unfrozen(value);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            // Cancels Step's division by mass, provided the mass stays the same until then.
            force_ += force * mass_;
            break;
        case ForceMode::Impulse:
            velocity_ = Unfrozen(velocity_ + force / mass_);
            break;
        case ForceMode::VelocityChange:
            velocity_ = Unfrozen(velocity_ + force);
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (isKinematic_) return;
    AddForce(force, mode);
    AddTorque(Vector3::Cross(position - transform()->position(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    (void)mode;
    torque_ += torque;
}

void Rigidbody::Step(float dt) {
    // A step with no time leaves the gathered force for the next one.
    if (isKinematic_ || dt <= 0.0F) return;
    Vector3 v = velocity_ + force_ * (dt / mass_);
    if (useGravity_) v += Gravity() * dt;
    // The factor stays above zero however strong the drag, so drag never reverses motion: drag 100
    // and dt 0.02 give 1/3, where 1 - drag * dt would give -1.
    v = v * (1.0F / (1.0F + drag_ * dt));
    velocity_ = Unfrozen(v);
    angularVelocity_ = angularVelocity_ * (1.0F / (1.0F + angularDrag_ * dt));
    force_ = Vector3::zero;
    torque_ = Vector3::zero;
    // Uses the velocity just updated; a resting body leaves its transform unwritten.
    if (velocity_.sqrMagnitude() > 0.0F) transform()->SetPosition(transform()->position() + velocity_ * dt);
}

void Rigidbody::OnEnable() {
    RigidbodySystem::Get().Add(this);
}

void Rigidbody::OnDisable() {
    if (RigidbodySystem* system = RigidbodySystem::Find()) system->Remove(this);
}

}  // namespace engine
