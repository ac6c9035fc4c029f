#pragma once
// MoveMotion: the small motion engine of the belt's containers and cargo. It moves one
// transform towards a point, along a list of points, after another moving transform with
// acceleration, or along a ballistic arc, one OnUpdate(dt) at a time, and reports arrival
// through IsEnd and its callbacks. Any of the four setters restarts it.
//
// An arc given a duration of 0 or less arrives at its end point at its first step, and a
// pure fall whose end is not below its start (or whose gravity is not positive) has no
// horizontal speed: neither ever computes a NaN.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "lang/Delegate.h"

namespace TransmissionBelt {

class MoveMotion {
public:
    using ChasedCallback = lang::Action<engine::Transform*, engine::Transform*, engine::Vector3>;
    using ArriveCallback = lang::Action<engine::Transform*, engine::Vector3>;

    float speed = 0.0F;
    engine::Vector3 currentPos;
    engine::Vector3 currentTargetPos;
    // Arrival distance: a step that ends this close to the target (or closer) arrives.
    float disCheckOffset = 0.005F;
    float acceleration = 1.0F;
    engine::Ref<engine::Transform> current;
    ChasedCallback onChased;
    bool isSingleMove = true;
    bool isChasing = false;
    ArriveCallback onArriveOnePos;
    int index = 0;
    std::vector<engine::Vector3> targetPoses;
    engine::Ref<engine::Transform> chaseTarget;
    bool Parabola = false;
    float progress = 0.0F;
    float duration = 0.0F;
    float gravity = 0.0F;
    engine::Vector3 horizontalDir;
    float horizontalDistance = 0.0F;
    float verticalSpeed = 0.0F;
    engine::Vector3 currentVelocity;
    engine::Vector3 startPoint;
    engine::Vector3 endPoint;
    bool needUp = false;

    // Each returns the unit vector from the transform to the (first) target, zero when that
    // distance is at most 1e-5; given no transform, zero and nothing changes.
    engine::Vector3 Set(float moveSpeed, engine::Transform* transform, const engine::Vector3& point);
    engine::Vector3 SetMulti(float moveSpeed, engine::Transform* transform,
                             const std::vector<engine::Vector3>& points);
    engine::Vector3 SetChasing(float moveSpeed, engine::Transform* transform, engine::Transform* target,
                               float chaseAcceleration);
    void SetParabola(engine::Transform* transform, const engine::Vector3& start, const engine::Vector3& end,
                     float arcDuration, bool rise, float g);

    void OnUpdate(float dt);
    void SetSpeed(float value) { speed = value; }
    bool IsEnd() const { return isEnd_; }
    void SetIsEnd(bool value) { isEnd_ = value; }
    void SetArriveOneCallback(ArriveCallback callback) { onArriveOnePos = std::move(callback); }
    void SetChaseCallback(ChasedCallback callback) { onChased = std::move(callback); }

private:
    static engine::Vector3 DirectionTo(const engine::Vector3& from, const engine::Vector3& to);
    bool StraightStep(float dt, float v);
    bool ListStep(float dt);
    bool ChaseStep(float dt);
    bool ArcStep(float dt);

    bool isEnd_ = true;
};

}  // namespace TransmissionBelt
