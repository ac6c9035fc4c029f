/*
 * Drives preview bullets from launch to removal, and the emitter that fires them. The emitter
 * creates an object for each shot and hands it to Init, which places it, starts its value tracks
 * and queues one movement state. From then on Step advances the tracks, lets the front state move
 * the bullet, and counts down its life. An empty queue or a spent life destroys the object. The
 * states work directly on the bullet's public speeds and angle, so those must be set before a
 * state runs. A small smoothed frame-time label is updated separately.
 */
#include "game/battle/BattlePreview.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"

namespace {

engine::Vector2 XY(const engine::Vector3& v) {
    return engine::Vector2(v.x, v.y);
}

}  // namespace

// ---- the states ----

bool EditorBulletMoveDirectionTargetFsm::Update(BulletInEditor* bullet, float dt) {
    // The turn comes before the move, so the bullet travels along this frame's facing. At 90
    // degrees per second and a dt of 0.1, it turns 9 degrees and then steps.
    bullet->angle += bullet->angularVelocity * dt;
    bullet->ApplyAngle();
    engine::Transform* t = bullet->transform();
    engine::Vector3 p = t->position() + t->up() * (bullet->linearVelocity * dt);
    p.z = 0.0F;
    t->SetPosition(p);
    return false;
}

bool EditorBulletMoveUnitTargetFsm::Update(BulletInEditor* bullet, float dt) {
    engine::Transform* t = bullet->transform();
    engine::Transform* aim = bullet->target.Get();
    // The target is looked up anew each frame, so a bullet that loses it carries on straight,
    // without applying its angular velocity.
    if (!aim) {
        t->SetPosition(t->position() + t->up() * (bullet->linearVelocity * dt));
        return false;
    }
    bullet->HomingTurn(XY(aim->position()), dt);
    return false;
}

bool EditorBulletMovePointTargetFsm::Update(BulletInEditor* bullet, float dt) {
    engine::Transform* t = bullet->transform();
    const engine::Vector2 aim = bullet->TargetPoint;
    const float step = bullet->linearVelocity * dt;
    // Arrival is tested before moving, with squared lengths to avoid a root. With a step of 0.2, a
    // point 0.15 away passes (0.0225 against 0.04) and the bullet snaps onto it; otherwise it
    // could overshoot and circle back.
    if ((aim - XY(t->position())).sqrMagnitude() <= step * step) {
        t->SetPosition(engine::Vector3(aim.x, aim.y, 0.0F));
        return true;
    }
    bullet->HomingTurn(aim, dt);
    return false;
}

void EditorBulletParabolaMovePointTargetFsm::Init(const engine::Vector2& start, const engine::Vector2& end,
                                                  float peak) {
    curve.Init(start, 0.0F, end, 0.0F, peak);
}

bool EditorBulletParabolaMovePointTargetFsm::Update(BulletInEditor* bullet, float dt) {
    BulletParabolaMovePointTargetFsm& c = curve;
    c.x = engine::Mathf::Clamp(c.x + bullet->linearVelocity * dt, 0.0F, c.mag);
    // The clamped distance travelled becomes a fraction of the chord. A zero-length chord counts
    // as finished, which avoids dividing by zero and ends the state on its first update.
    const float f = c.mag > 0.0F ? c.x / c.mag : 1.0F;
    const engine::Vector2 ground = c.start + c.sub * f;
    // Height is drawn as a shift along y at half scale, so a height of 2 lifts the bullet by 1
    // above its ground point.
    bullet->transform()->SetPosition(engine::Vector3(ground.x, ground.y + 0.5F * c.Height(c.x), 0.0F));
    return c.x >= c.mag;
}

bool EditorBulletEllipseMovePointTargetFsm::Update(BulletInEditor* bullet, float dt) {
    // Progress is clamped to the path length, so the last frame lands on the end of the curve
    // instead of past it.
    loop.x = engine::Mathf::Clamp(loop.x + bullet->linearVelocity * dt, 0.0F, loop.l);
    bullet->transform()->SetPosition(loop.PointAt(loop.x));
    return loop.x >= loop.l;
}

// ---- BulletInEditor ----

void BulletInEditor::ApplyAngle() {
    transform()->SetRotation(engine::Quaternion::Euler(0.0F, 0.0F, angle));
}

void BulletInEditor::HomingTurn(const engine::Vector2& aim, float dt) {
    engine::Transform* t = transform();
    const engine::Vector2 d = aim - XY(t->position());
    const engine::Vector2 up = XY(t->up());
    // With the aim practically on the bullet there is no usable direction, so the facing is kept
    // and only the step is made.
    if (d.sqrMagnitude() > 1e-12F) {
        const float theta = engine::Vector2::SignedAngle(up, d);
        const float budget = std::fabs(angularVelocity) * dt;
        // The turn is the whole angle to the aim, cut down to this frame's budget. At 90 degrees
        // per second and a dt of 0.1 the budget is 9: an angle of 45 is scaled by 0.2 and turns 9,
        // while an angle of 5 is turned in full. The sign of the angular velocity does not matter
        // here.
        const float scale =
            std::fabs(theta) > 0.0F ? engine::Mathf::Clamp01(budget / std::fabs(theta)) : 0.0F;
        angle += theta * scale;
        ApplyAngle();
    }
    // Read after ApplyAngle, so the step follows the new facing.
    const engine::Vector3 facing = t->up();
    const float step = linearVelocity * dt;
    const engine::Vector3 p = t->position();
    t->SetPosition(engine::Vector3(p.x + facing.x * step, p.y + facing.y * step, p.z));
}

void BulletInEditor::Init(const EmitterConfig* emitterConfig, const EmitterParam& shot,
                          engine::Transform* parent, engine::Transform* unitTarget,
                          const engine::Vector2& targetPoint) {
    config = emitterConfig;
    param = shot;
    target = engine::Ref<engine::Transform>(unitTarget);
    TargetPoint = targetPoint;
    // Without a configuration the queue stays empty, and the next Step destroys the bullet.
    queue.clear();
    if (!config) return;
    lifeCycle = config->lifeCycle;
    if (parent) {
        // The offset is given in the parent's frame and turns with it; without a parent it is
        // taken as a world position.
        transform()->SetPosition(parent->position() + parent->rotation() * param.offset);
        angle = parent->eulerAngles().z + param.angular;
    } else {
        transform()->SetPosition(param.offset);
        angle = param.angular;
    }
    ApplyAngle();
    linearVelocity = param.linearVelocity;
    angularVelocity = param.angularVelocity;
    linearTrack_.Start(&config->linearAcceleration);
    angularTrack_.Start(&config->angularAcceleration);
    scaleTrack_.Start(&config->scales);
    // Track values are added to the shot's own speed: a shot at 5 whose first value is 2 starts at
    // 7. Scale values are absolute instead and replace the scale.
    if (linearTrack_.Active()) linearVelocity = param.linearVelocity + config->linearAcceleration[0].from;
    if (angularTrack_.Active()) angularVelocity = param.angularVelocity + config->angularAcceleration[0].from;
    const float s = scaleTrack_.Active() ? config->scales[0].from : 1.0F;
    transform()->SetLocalScale(engine::Vector3(s, s, s));

    // Taken after placement, so the curved paths start where the bullet really is, offset
    // included.
    const engine::Vector3 at = transform()->position();
    switch (config->targetType) {
        case E_BulletTargetType::DirectionTarget:
            queue.push_back(std::make_unique<EditorBulletMoveDirectionTargetFsm>());
            break;
        case E_BulletTargetType::UnitTarget:
            queue.push_back(std::make_unique<EditorBulletMoveUnitTargetFsm>());
            break;
        case E_BulletTargetType::PointTarget:
            if (config->trackType == E_BulletTrackType::Line) {
                queue.push_back(std::make_unique<EditorBulletMovePointTargetFsm>());
            } else if (config->trackType == E_BulletTrackType::Parabola) {
                auto arc = std::make_unique<EditorBulletParabolaMovePointTargetFsm>();
                const engine::Vector2 from = XY(at);
                // The peak grows with the distance: a point 10 away with a factor of 0.3 gives a
                // peak of 3.
                arc->Init(from, TargetPoint, (TargetPoint - from).magnitude() * config->parabolicRadian);
                queue.push_back(std::move(arc));
            } else if (config->trackType == E_BulletTrackType::Ellipse) {
                auto loop = std::make_unique<EditorBulletEllipseMovePointTargetFsm>();
                loop->loop.Init(at, engine::Vector3(TargetPoint.x, TargetPoint.y, 0.0F),
                                config->ellipseShortHalf, 0.5F, param.angular <= 0.0F);
                queue.push_back(std::move(loop));
            }
            break;
        // A kind with no movement here queues nothing, as does a point target with an unhandled
        // track, so the bullet is removed on its first Step.
        default:
            break;
    }
}

void BulletInEditor::Step(float dt) {
    float value = 0.0F;
    if (linearTrack_.Active() && config) {
        // The tracks run before the movement state, so it sees this frame's speeds. Each speed is
        // rebuilt from the shot's base value, so nothing accumulates between frames.
        linearTrack_.Step(dt, value);
        linearVelocity = param.linearVelocity + value;
    }
    if (angularTrack_.Active() && config) {
        angularTrack_.Step(dt, value);
        angularVelocity = param.angularVelocity + value;
    }
    if (scaleTrack_.Active()) {
        scaleTrack_.Step(dt, value);
        transform()->SetLocalScale(engine::Vector3(value, value, value));
    }
    // The finished state is popped after its Update has returned, since popping deletes it.
    if (!queue.empty() && queue.front()->Update(this, dt)) queue.pop_front();
    lifeCycle -= dt;
    if (queue.empty() || lifeCycle <= 0.0F) engine::Object::Destroy(gameObject());
}

void BulletInEditor::Update() {
    Step(engine::Time::deltaTime());
}

// ---- EmitterInEditor ----

void EmitterInEditor::SetConfig(const EmitterConfig* emitterConfig) {
    // Compared by pointer: handing over the same configuration again does not restart the firing.
    if (emitterConfig == config) return;
    config = emitterConfig;
    EditorFire();
}

void EmitterInEditor::EditorFire() {
    if (!config) {
        Stop();
        return;
    }
    Fire();
    // Set after Fire, so the endless preview wins over any loop count that Fire itself sets.
    loop = -1;
}

void EmitterInEditor::Update() {
    OnUpdate(engine::Time::deltaTime());
}

void EmitterInEditor::LookAtTarget() {
    engine::Transform* point = pointTarget.Get();
    if (!point) return;
    const engine::Vector3 up = point->position() - transform()->position();
    if (up.x * up.x + up.y * up.y <= 1e-12F) return;
    // Zero degrees faces up and angles grow anticlockwise, hence the negated x: a point straight
    // to the right gives -90, one to the left gives 90.
    transform()->SetRotation(
        engine::Quaternion::Euler(0.0F, 0.0F, std::atan2(-up.x, up.y) * engine::Mathf::Rad2Deg));
}

void EmitterInEditor::LaunchBullet(const EmitterParam& shot) {
    engine::GameObject* prefab = bulletPrefab.Get();
    if (!prefab) return;
    auto* object = engine::GameObject::Create("bullet");
    auto* bullet = object->AddComponent<BulletInEditor>();
    engine::GameObject* model = engine::Object::Instantiate(prefab, object->transform());
    model->transform()->SetLocalPosition(engine::Vector3::zero);
    const engine::Transform* point = pointTarget.Get();
    // The point is captured at launch and does not follow later moves, whereas the unit target is
    // passed as a transform and tracked. Without a point the emitter's own position is the aim.
    const engine::Vector2 aim = point ? XY(point->position()) : XY(transform()->position());
    bullet->Init(config, shot, transform(), unitTarget.Get(), aim);
}

// ---- FpsLableElement ----

void FpsLableElement::Tick(float unscaledDeltaTime) {
    // Moves a tenth of the way to the new frame time: from 0.020, a frame of 0.030 gives 0.021,
    // shown as 21.0 ms and 48 FPS. Starting from zero, the first readings are too fast.
    deltaTime += (unscaledDeltaTime - deltaTime) * 0.1F;
    engine::Text* label = fpsTextLabel.Get();
    if (!label) return;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f FPS)", static_cast<double>(deltaTime * 1000.0F),
                  deltaTime > 0.0F ? 1.0 / static_cast<double>(deltaTime) : 0.0);
    label->SetText(text);
}

void FpsLableElement::Update() {
    Tick(engine::Time::unscaledDeltaTime());
}
