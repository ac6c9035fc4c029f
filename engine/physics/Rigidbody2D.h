#pragma once
// Rigidbody2D: puts its game object under the 2D physics simulation as one Box2D
// body. Colliders on the object and on its children without a body of their own
// become fixtures of this body. Dynamic bodies move the transform after each
// fixed step; kinematic and static ones follow the transform.

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// NeverSleep keeps the body awake: a sleeping body takes no part in contacts until something
// wakes it, and a collider moved by its transform (a trigger without a body of its own) does
// not, so whatever such triggers must find at rest should never sleep.
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

enum RigidbodyConstraints2D : int32_t {
    RigidbodyConstraints2D_None = 0,
    RigidbodyConstraints2D_FreezePositionX = 1,
    RigidbodyConstraints2D_FreezePositionY = 2,
    RigidbodyConstraints2D_FreezePosition = 3,
    RigidbodyConstraints2D_FreezeRotation = 4,
    RigidbodyConstraints2D_FreezeAll = 7,
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D value);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) {
        SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    // Whether the body takes part in the simulation at all.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D value);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float value);
    // Linear and angular damping.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    int32_t constraints() const { return constraints_; }
    void SetConstraints(int32_t value);
    bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D_FreezeRotation) != 0; }
    void SetFreezeRotation(bool value);

    Vector2 velocity() const;
    void SetVelocity(const Vector2& value);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float value);
    float mass() const;

    Vector2 position() const;
    // Degrees.
    float rotation() const;
    // Moves the body (and its transform) at once.
    void SetPosition(const Vector2& value);
    // Moves a kinematic body there over the next fixed step.
    void MovePosition(const Vector2& value);

    // Force in newtons (Force) or an impulse (Impulse) through the centre of mass.
    enum class ForceMode2D { Force, Impulse };
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void Sleep();
    void WakeUp();
    bool IsAwake() const;

    // The Box2D body while the component is enabled on an active object; null otherwise.
    b2Body* body() const { return body_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsSystem2D;

    void CreateBody();
    void DestroyBody();
    void ApplySettings();
    // Transform → body (static and kinematic bodies, and after code moved a dynamic one).
    void SyncFromTransform();
    // Body → transform (dynamic bodies after a step).
    void WriteToTransform();

    // Where body and transform last agreed: the transform's world stamp and the body's pose.
    void MarkInStep();
    bool InStep() const;

    // What the physics system's passes over the bodies read comes first, beside the
    // component's object: the type, the body, where body and transform last agreed, the
    // move target.
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool hasMoveTarget_ = false;
    b2Body* body_ = nullptr;
    uint64_t syncedStamp_ = 0;
    Vector2 syncedPosition_;
    float syncedAngle_ = 0.0f;
    b2Vec2 bodyAtSync_{0.0f, 0.0f};
    float bodyAngleAtSync_ = 0.0f;
    Vector2 moveTarget_;

    bool simulated_ = true;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    int32_t constraints_ = 0;
    Vector2 pendingVelocity_;
    float pendingAngularVelocity_ = 0.0f;
    bool destroying_ = false;
};

}  // namespace engine
