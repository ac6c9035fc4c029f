/*
 * Moves one transform a step per OnUpdate in one of four modes. A setter stores the start, the
 * target and the mode flags; the step function of that mode then advances the state until it
 * returns true, which sets isEnd_. Straight, list and chase motion share StraightStep and the pair
 * currentPos and currentTargetPos, while an arc is computed afresh from its start point and
 * progress. isEnd_ begins true, so OnUpdate does nothing until a setter has run.
 */
#include "game/belts/MoveMotion.h"

#include <algorithm>
#include <cmath>

namespace TransmissionBelt {

engine::Vector3 MoveMotion::DirectionTo(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 delta = to - from;
    const float length = delta.magnitude();
    return length <= 1e-5F ? engine::Vector3::zero : delta / length;
}

engine::Vector3 MoveMotion::Set(float moveSpeed, engine::Transform* transform, const engine::Vector3& point) {
    if (!transform) return engine::Vector3::zero;
    current = engine::Ref<engine::Transform>(transform);
    Parabola = false;
    isChasing = false;
    isSingleMove = true;
    isEnd_ = false;
    speed = moveSpeed;
    currentPos = transform->position();
    currentTargetPos = point;
    return DirectionTo(currentPos, point);
}

engine::Vector3 MoveMotion::SetMulti(float moveSpeed, engine::Transform* transform,
                                     const std::vector<engine::Vector3>& points) {
    // An empty list is refused before anything is stored, so an earlier motion carries on
    // unchanged; past this check points[0] exists.
    if (!transform || points.empty()) return engine::Vector3::zero;
    current = engine::Ref<engine::Transform>(transform);
    Parabola = false;
    isChasing = false;
    isSingleMove = false;
    isEnd_ = false;
    speed = moveSpeed;
    index = 0;
    targetPoses = points;
    currentPos = transform->position();
    currentTargetPos = points[0];
    return DirectionTo(currentPos, currentTargetPos);
}

engine::Vector3 MoveMotion::SetChasing(float moveSpeed, engine::Transform* transform,
                                       engine::Transform* target, float chaseAcceleration) {
    if (!transform) return engine::Vector3::zero;
    Parabola = false;
    isEnd_ = false;
    isChasing = true;
    acceleration = chaseAcceleration;
    speed = moveSpeed;
    current = engine::Ref<engine::Transform>(transform);
    chaseTarget = engine::Ref<engine::Transform>(target);
    currentPos = transform->position();
    // Without a target the aim is the transform's own place, and the next ChaseStep ends the
    // motion without calling onChased.
    currentTargetPos = target ? target->position() : currentPos;
    return DirectionTo(currentPos, currentTargetPos);
}

void MoveMotion::SetParabola(engine::Transform* transform, const engine::Vector3& start,
                             const engine::Vector3& end, float arcDuration, bool rise, float g) {
    current = engine::Ref<engine::Transform>(transform);
    isEnd_ = false;
    Parabola = true;
    progress = 0.0F;
    needUp = rise;
    startPoint = start;
    endPoint = end;
    duration = arcDuration;
    gravity = g;
    const engine::Vector3 horizontal(end.x - start.x, 0.0F, end.z - start.z);
    horizontalDistance = horizontal.magnitude();
    horizontalDir = horizontalDistance <= 1e-5F ? engine::Vector3::zero : horizontal / horizontalDistance;
    verticalSpeed = 0.0F;
    currentVelocity = engine::Vector3::zero;
    // Solves end.y = start.y + v × duration − g × duration² / 2 for v. With a rise of 1, g = 10
    // and a duration of 1, v = 1 + 5 = 6, and ArcStep then gives a height of 1.75 halfway and 1 at
    // the end.
    if (needUp) {
        // No duration: the arc lands at its first step (ArcStep), so there is no speed to divide for.
        if (duration > 0.0F) verticalSpeed = (end.y - start.y + 0.5F * g * duration * duration) / duration;
    } else {
        // A fall needs a drop and a pull; without either the cargo only lands on the end point.
        const double fall =
            g > 0.0F ? 2.0 * static_cast<double>(start.y - end.y) / static_cast<double>(g) : 0.0;
        // The root of `fall` is the time a free fall takes for this drop, and the horizontal
        // distance is spread over it: a drop of 5 with g = 10 gives a time of 1, so a distance of
        // 3 needs speed 3.
        if (fall > 0.0)
            currentVelocity = horizontalDir * (horizontalDistance / static_cast<float>(std::sqrt(fall)));
    }
}

void MoveMotion::OnUpdate(float dt) {
    if (isEnd_) return;
    // A transform that is gone ends the motion without any callback.
    if (!current.Get()) {
        isEnd_ = true;
        return;
    }
    // The order of these tests settles leftover flags: SetParabola does not clear isChasing, and
    // SetChasing does not touch isSingleMove.
    if (Parabola) {
        isEnd_ = ArcStep(dt);
    } else if (isChasing) {
        isEnd_ = ChaseStep(dt);
    } else if (isSingleMove) {
        isEnd_ = StraightStep(dt, speed);
        // isEnd_ is stored before the callback runs, so a callback that starts a new motion
        // through a setter leaves it running.
        if (isEnd_ && onArriveOnePos) onArriveOnePos(current.Get(), currentTargetPos);
    } else {
        isEnd_ = ListStep(dt);
    }
}

bool MoveMotion::StraightStep(float dt, float v) {
    engine::Transform* transform = current.Get();
    // The step starts from currentPos, not from the transform, so in a single move a position set
    // from outside is overwritten.
    const engine::Vector3 next = engine::Vector3::MoveTowards(currentPos, currentTargetPos, dt * v);
    // Snapping to the target stops tiny remainders from delaying arrival: with the default 0.005,
    // a step that ends at 0.996 on the way to 1 is placed at exactly 1.
    if (engine::Vector3::Distance(next, currentTargetPos) <= disCheckOffset) {
        transform->SetPosition(currentTargetPos);
        currentPos = currentTargetPos;
        return true;
    }
    transform->SetPosition(next);
    currentPos = next;
    return false;
}

bool MoveMotion::ListStep(float dt) {
    if (!StraightStep(dt, speed)) return false;
    // At most one point is reached per update, and the unused part of that step is dropped. With
    // three points the motion ends when index becomes 3.
    ++index;
    if (index >= static_cast<int>(targetPoses.size())) return true;
    currentPos = current->position();
    currentTargetPos = targetPoses[static_cast<std::size_t>(index)];
    return false;
}

bool MoveMotion::ChaseStep(float dt) {
    engine::Transform* target = chaseTarget.Get();
    if (!target) return true;
    speed += acceleration * dt;
    if (StraightStep(dt, speed)) {
        if (onChased) onChased(current.Get(), target, currentPos);
        return true;
    }
    currentPos = current->position();
    // The target's position is read after the step, so each step heads for where the target was at
    // the end of the previous one.
    currentTargetPos = target->position();
    return false;
}

bool MoveMotion::ArcStep(float dt) {
    engine::Transform* transform = current.Get();
    // Clamping keeps a long frame from carrying the arc past its end.
    progress = duration > 0.0F ? std::clamp(progress + dt / duration, 0.0F, 1.0F) : 1.0F;
    const float t = duration * progress;
    engine::Vector3 position;
    if (needUp) {
        const float f = duration > 0.0F ? t / duration : 1.0F;
        const float h = t * verticalSpeed - 0.5F * gravity * t * t;
        position = startPoint + horizontalDir * (horizontalDistance * f) + engine::Vector3::up * h;
    } else {
        position = startPoint + currentVelocity * t;
        position.y -= 0.5F * gravity * t * t;
    }
    transform->SetPosition(position);
    if (progress >= 1.0F) {
        // The exact end point replaces the computed one, which may differ when a fall's duration
        // is not its free-fall time.
        transform->SetPosition(endPoint);
        currentPos = endPoint;
        return true;
    }
    currentPos = position;
    return false;
}

}  // namespace TransmissionBelt
