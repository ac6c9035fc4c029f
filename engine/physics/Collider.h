#pragma once
// 3D colliders: the small stand-in the game needs for two queries (a ray cast and
// a thin sphere sweep, see Physics). There is no 3D simulation: colliders only
// answer queries, while enabled on an active object. A sphere scales with the
// largest axis of its object; a box is oriented with its object.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // Centre in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value) { center_ = value; }

    // The first hit of a ray from `origin` along the unit `direction` within
    // `maxDistance`, for a sphere of `radius` swept along it (0: a plain ray).
    // A shape that already overlaps the start is hit at distance 0.
    struct Hit {
        float distance = 0.0f;
        Vector3 point;
        Vector3 normal;
    };
    virtual bool Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
                      Hit& hit) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

private:
    bool isTrigger_ = false;
    Vector3 center_;
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }
    bool Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
              Hit& hit) const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& value) { size_ = value; }
    // A swept sphere is tested against the box grown by its radius (the rounded
    // edges and corners of the exact sweep are treated as square).
    bool Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
              Hit& hit) const override;

private:
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
