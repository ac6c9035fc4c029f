#pragma once
// Rigidbody: the 3D body of the small kinematic stand-in used for rag-dolls and
// knock-down falls. There is no 3D collision response: a free body integrates
// its velocity each fixed step (forces added since the last step, gravity when
// asked, linear drag as 1 / (1 + drag × dt)) and moves its object; a kinematic
// body stays where its object is put. Frozen position axes neither move nor keep
// velocity; rotation is not simulated (angular velocity and torque are only
// kept), which is all a falling body on screen needs here.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode : int32_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Bit set of frozen axes (the usual numbering: 2, 4, 8 position; 16, 32, 64 rotation).
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    float mass() const { return mass_; }
    void SetMass(float value) { mass_ = value > 0.0F ? value : 1e-7F; }
    float drag() const { return drag_; }
    void SetDrag(float value) { drag_ = value < 0.0F ? 0.0F : value; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value) { angularDrag_ = value < 0.0F ? 0.0F : value; }
    int32_t constraints() const { return constraints_; }
    void SetConstraints(int32_t value) { constraints_ = value; }
    void SetConstraints(RigidbodyConstraints value) { constraints_ = static_cast<int32_t>(value); }

    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& value);
    const Vector3& angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& value) { angularVelocity_ = value; }

    // A force or impulse through the centre; nothing on a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // The same at a world point: the force moves the body, its moment about the
    // body's position is kept as torque.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // The torque added since the last step (kept, not simulated).
    const Vector3& accumulatedTorque() const { return torque_; }

    // One fixed step of `dt` seconds (the physics system calls it).
    void Step(float dt);

    // The gravity of free bodies (default (0, -9.81, 0)).
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 Unfrozen(const Vector3& v) const;

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0F;
    float drag_ = 0.0F;
    float angularDrag_ = 0.05F;
    int32_t constraints_ = 0;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 force_;  // accumulated force (Force mode) since the last step
    Vector3 torque_;
};

}  // namespace engine
