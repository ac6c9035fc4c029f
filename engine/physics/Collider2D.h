#pragma once
// Collider2D: the base of the 2D shapes. While enabled on an active object it
// owns one or more fixtures: on the Rigidbody2D of its object or nearest
// ancestor, or, without one, on a static body of its own that follows the
// transform. Its layer is its game object's layer (collision matrix, queries).
// A trigger collider reports OnTriggerEnter2D/Stay2D/Exit2D instead of colliding.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour, public FixtureOwner2D {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // Shape offset in the object's local space.
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& value);
    float density() const { return density_; }
    void SetDensity(float value);
    float friction() const { return friction_; }
    void SetFriction(float value);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);

    // The body it is attached to (null when it has its own static body or none).
    Rigidbody2D* attachedRigidbody() const;
    // World-space bounds of its fixtures (empty bounds at the transform when it has none).
    Bounds bounds() const;
    // Whether a world point lies inside the collider.
    bool OverlapPoint(const Vector2& point) const;

    int32_t PhysicsLayer() const final;
    Collider2D* AsCollider2D() override { return this; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other);

    // The Box2D shapes in the body's space: `toBody` maps a point of the object's
    // local space (offset already applied by the caller where needed) into it.
    struct ShapeSpace {
        Vector2 origin;   // the collider's offset point in body space
        float angle = 0;  // object rotation relative to the body, radians
        Vector2 scale;    // object scale relative to the body
        b2Vec2 Map(const Vector2& local) const;
    };
    // Takes each shape as it is built; Box2D copies it into a fixture, so a shape
    // may live on the builder's stack.
    class ShapeSink {
    public:
        virtual void Add(const b2Shape& shape) = 0;

    protected:
        ~ShapeSink() = default;
    };
    virtual void BuildShapes(const ShapeSpace& space, ShapeSink& sink) const = 0;
    // Rebuilds the fixtures after a shape property changed.
    void Rebuild();

private:
    friend class Rigidbody2D;
    friend class PhysicsSystem2D;

    void Attach();
    void Detach();
    // Called by the physics system before a step or a query: follows transform
    // changes of a collider with its own static body, and rebuilds after scale changes.
    void Sync();
    // The same with the collider's transform and its object's layer in hand (the pass has read them).
    void SyncFrom(Transform* t, int32_t layer);
    void SyncMoved(Transform* t, int32_t layer);
    // The transform of the body the fixtures are on (a free sensor's as the world keeps it).
    const b2Transform& BodyTransform() const;

    // Where the collider sits on its body when the fixtures were built.
    Vector4 Placement() const;
    // Notes where the collider sits on its body (when built, or found in place by a sync).
    void NotePlacement(const Transform* t);
    // Whether the collider (attached to a body) still sits where its fixtures were built.
    bool PlacementHolds(const Transform* t);

    // The collider's own fields begin with what the delivery of contacts and the sync of a
    // moved collider read, in that order, so that they share as few lines as may be with
    // the fixture owner's part before them; what a moved collider's sync reads only when
    // its transform's basis changed (the built scale, the rotation) comes after.
    // The physics system's place of the collider while registered, and the number of
    // its last registration, unique in the process (a touch belongs to the registrations
    // it began in).
    int32_t systemSlot_ = -1;
    // The transform's basis stamp (Transform::worldBasisStamp) when a sync last found the
    // built scale to hold and took the rotation, while basisSynced_.
    uint32_t syncedBasis_ = 0;
    uint64_t registrations_ = 0;
    b2Body* body_ = nullptr;     // the body the fixtures are on
    // Static body when there is no Rigidbody2D (a free sensor's in the system's holding world).
    b2Body* ownBody_ = nullptr;
    Rigidbody2D* attachedBody_ = nullptr;
    // The object's layer when built or last synced is the owner's step layer: the system
    // syncs every collider before the world steps, so the step may rule by it.
    // The transform's world stamp when last synced (0: never), and the world rotation then
    // with its angle about z in radians.
    uint64_t syncedStamp_ = 0;
    float syncedAngle_ = 0.0f;
    // The round of the system's held-body syncs in which a free sensor moved from the place
    // its body has (0: its body is there); see PhysicsSystem2D::HeldMoves.
    uint32_t heldBehindIn_ = 0;
    bool basisSynced_ = false;
    // A trigger on a body of its own is a free sensor of the world (PhysicsWorld2D.h).
    static constexpr std::size_t kTouchingReserve = 8;
    FreeSensor2D freeSensor_;
    Vector3 builtScale_;
    Vector4 builtPlacement_;
    // On a child of its body's object, where it sits is its local pose under that parent:
    // the parent (null when the collider's object is elsewhere under the body) and the pose
    // as the fixtures were built, or as a later sync found them in place.
    const Transform* placementParent_ = nullptr;
    Vector3 placedPosition_;
    Quaternion placedRotation_{0.0f, 0.0f, 0.0f, 0.0f};
    Quaternion syncedRotation_{0.0f, 0.0f, 0.0f, 0.0f};

    bool isTrigger_ = false;
    Vector2 offset_;
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    std::vector<b2Fixture*> fixtures_;
};

class BoxCollider2D : public Collider2D {
public:
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& value);

protected:
    void BuildShapes(const ShapeSpace& space, ShapeSink& sink) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    void BuildShapes(const ShapeSpace& space, ShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

// A convex polygon of 3 to 8 points (Box2D's limit); other point lists make no shape.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value);

protected:
    void BuildShapes(const ShapeSpace& space, ShapeSink& sink) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// A stadium: a box with round ends along its longer side.
class CapsuleCollider2D : public Collider2D {
public:
    enum class Direction { Vertical, Horizontal };
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);

protected:
    void BuildShapes(const ShapeSpace& space, ShapeSink& sink) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    Direction direction_ = Direction::Vertical;
};

// What the collision hooks receive (valid for the call only).
class Collision2D {
public:
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Vector2 point;                        // a contact point (entering contacts)
    Vector2 normal;
    GameObject* gameObject() const;
};

}  // namespace engine
