#pragma once
// MoveAlongPath: keeps its object at a distance (world units from the start)
// along a path. MoveAlongPathPhysics moves that distance on each fixed step by
// the force along the path, drag and cornering friction.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "extensions/Path.h"
#include "extensions/ScriptableComponent.h"

namespace EngineExtensions {

class MoveAlongPath : public ScriptableComponent {
public:
    MoveAlongPath() = default;
    MoveAlongPath(const MoveAlongPath&) = default;

    Path<>* path() const { return _path.Get(); }
    // A path on this object or below it is refused (logged); otherwise the path is
    // taken and, when enabled, the object placed on it.
    void SetPath(Path<>* value);
    float distance() const { return _distance; }
    // Stores the distance and, when enabled, places the object there.
    void SetDistance(float value);
    // The last location found (the search hint); index -1 before the first.
    const Path<>::Location& location() const { return _location; }

    // Places the object at its distance along the path (nothing without one).
    void UpdateTransform();

protected:
    void OnEnable() override { UpdateTransform(); }

private:
    engine::Ref<Path<>> _path;
    float _distance = 0.f;
    Path<>::Location _location{-1, 0.f};
};

class MoveAlongPathPhysics : public MoveAlongPath {
public:
    // Signed speed along the path (world units per second).
    float speed = 0.f;
    // World-space force, set by the user of the component.
    engine::Vector3 force;

    MoveAlongPathPhysics() = default;
    MoveAlongPathPhysics(const MoveAlongPathPhysics&) = default;

    float maxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float value) { _maxSpeed = value > 0.f ? value : 0.f; }
    float drag() const { return _drag; }
    void SetDrag(float value) { _drag = value > 0.f ? value : 0.f; }
    float frictionCoefficient() const { return _frictionCoefficient; }
    void SetFrictionCoefficient(float value) { _frictionCoefficient = value > 0.f ? value : 0.f; }

    // One physics step of `deltaTime` seconds (FixedUpdate passes the fixed step).
    void Step(float deltaTime);

protected:
    void FixedUpdate() override;
    void OnDisable() override {
        _needInit = true;
        speed = 0.f;
    }

private:
    float _maxSpeed = 100.f;
    float _drag = 0.f;
    float _frictionCoefficient = 0.1f;
    bool _needInit = true;
    engine::Vector3 _lastDirection;
};

}  // namespace EngineExtensions
