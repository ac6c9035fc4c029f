/*
 * Keeps an object at a stored distance along a path and, in the physics variant, advances that
 * distance on each fixed step. A new path or distance leads to UpdateTransform, which also
 * refreshes the location. Step reads its tangents at that location, so placement has to come
 * before the first tangent.
 */
#include "extensions/MoveAlongPath.h"

#include <cmath>

#include "engine/LogConsole.h"
#include "engine/core/Time.h"

namespace EngineExtensions {

using engine::Vector3;

void MoveAlongPath::SetPath(Path<>* value) {
    if (value == _path.Get()) return;
    if (value != nullptr && value->transform()->IsChildOf(transform())) {
        engine::Debug::LogError("The Path can neither be on moving object itself, nor its children.");
        return;
    }
    _path = value;
    if (enabled()) UpdateTransform();
}

void MoveAlongPath::SetDistance(float value) {
    _distance = value;
    if (enabled()) UpdateTransform();
}

void MoveAlongPath::UpdateTransform() {
    if (Path<>* p = _path.Get()) p->SetTransform(transform(), _distance, _location);
}

void MoveAlongPathPhysics::FixedUpdate() {
    Step(engine::Time::fixedDeltaTime());
}

void MoveAlongPathPhysics::Step(float dt) {
    Path<>* p = path();
    if (p == nullptr || p->segmentCount() == 0) {
        _needInit = true;
        return;
    }
    // The location starts at index -1, so the object is placed before a tangent is read. Seeding
    // the last direction here spares the first step any cornering loss.
    if (_needInit) {
        _needInit = false;
        UpdateTransform();
        _lastDirection = p->GetTangent(location(), engine::Space::World);
    }
    const Vector3 u = p->GetTangent(location(), engine::Space::World);

    // Cornering: only the part of the old velocity along the new direction
    // carries over, and the lateral part rubs some of it away.
    const float v = speed * Vector3::Dot(u, _lastDirection);
    // With speed 10 and a 60 degree bend, v is 5 and lateral about 8.66; friction 0.1 then leaves
    // about 4.13. The max keeps rounding from putting a negative value under the root.
    const float lateral = std::sqrt(std::max(0.f, speed * speed - v * v));
    const float f = _frictionCoefficient * lateral;
    speed = v >= 0.f ? std::max(v - f, 0.f) : std::min(v + f, 0.f);
    _lastDirection = u;

    const float along = Vector3::Dot(u, force);
    const float across2 = force.sqrMagnitude() - along * along;
    const float across = across2 > 0.f ? std::sqrt(across2) : 0.f;
    const float resistance = _drag + _frictionCoefficient * across;

    speed += along * dt;
    const float brake = resistance * dt;
    // Braking stops at zero, so resistance can halt the object but not reverse it.
    if (speed > 0.f) {
        speed = std::max(speed - brake, 0.f);
    } else if (speed < 0.f) {
        speed = std::min(speed + brake, 0.f);
    }
    speed = std::clamp(speed, -_maxSpeed, _maxSpeed);

    SetDistance(distance() + speed * dt);
}

}  // namespace EngineExtensions
