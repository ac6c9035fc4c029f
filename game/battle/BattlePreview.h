#pragma once
// The authoring preview: a preview emitter fires preview bullets in a scene
// without a battle running, so content authors can watch an emitter
// configuration. It reuses the emitter timing of the battle and a reduced copy of
// the bullet movements: direction, unit homing, point homing, point parabola and
// ellipse. Preview bullets are plain scene objects: no pool, no world actor, no
// colliders, no damage, effects or properties, and they mark nothing.
// Also the frame-rate label of the battle scene.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/battle/BulletActor.h"
#include "game/battle/CurvedBulletMovement.h"
#include "game/battle/Emitter.h"
#include "game/battle/EmitterConfig.h"

namespace engine {
class Text;
}
class BulletInEditor;

// A preview movement state: true when done.
class EditorBulletFsm {
public:
    virtual ~EditorBulletFsm() = default;
    virtual bool Update(BulletInEditor* bullet, float deltaTime) = 0;
};

class EditorBulletMoveDirectionTargetFsm final : public EditorBulletFsm {
public:
    bool Update(BulletInEditor* bullet, float deltaTime) override;
};

// Homes in on a transform; flies straight while none is set.
class EditorBulletMoveUnitTargetFsm final : public EditorBulletFsm {
public:
    bool Update(BulletInEditor* bullet, float deltaTime) override;
};

class EditorBulletMovePointTargetFsm final : public EditorBulletFsm {
public:
    bool Update(BulletInEditor* bullet, float deltaTime) override;
};

// The battle's arc and loop, on a preview bullet.
class EditorBulletParabolaMovePointTargetFsm final : public EditorBulletFsm {
public:
    void Init(const engine::Vector2& start, const engine::Vector2& end, float peak);
    bool Update(BulletInEditor* bullet, float deltaTime) override;
    BulletParabolaMovePointTargetFsm curve;
};

class EditorBulletEllipseMovePointTargetFsm final : public EditorBulletFsm {
public:
    bool Update(BulletInEditor* bullet, float deltaTime) override;
    BulletEllipseMovePointTargetFsm loop;
};

class BulletInEditor : public engine::MonoBehaviour {
public:
    BulletInEditor() = default;
    BulletInEditor(const BulletInEditor& other) : engine::MonoBehaviour(other) {}

    const EmitterConfig* config = nullptr;
    EmitterParam param;
    float linearVelocity = 0.0F;
    float angularVelocity = 0.0F;
    engine::Ref<engine::Transform> target;
    float lifeCycle = 0.0F;
    engine::Vector2 TargetPoint;
    float angle = 0.0F;
    std::deque<std::unique_ptr<EditorBulletFsm>> queue;

    void Init(const EmitterConfig* emitterConfig, const EmitterParam& shot, engine::Transform* parent,
              engine::Transform* unitTarget, const engine::Vector2& targetPoint);
    // Sets the rotation to `angle` about z.
    void ApplyAngle();
    // The homing turn toward `aim` over `dt`, then the step along the facing.
    void HomingTurn(const engine::Vector2& aim, float dt);
    // One frame of `dt` seconds (the engine's Update calls it).
    void Step(float dt);

protected:
    void Update() override;

private:
    TweenTrack linearTrack_;
    TweenTrack angularTrack_;
    TweenTrack scaleTrack_;
};

class EmitterInEditor : public EmitterBase {
public:
    EmitterInEditor() = default;
    EmitterInEditor(const EmitterInEditor& other)
        : EmitterBase(other),
          bulletPrefab(other.bulletPrefab),
          pointTarget(other.pointTarget),
          unitTarget(other.unitTarget) {}

    engine::Ref<engine::GameObject> bulletPrefab;
    engine::Ref<engine::Transform> pointTarget;
    engine::Ref<engine::Transform> unitTarget;

    // A new configuration fires at once, for ever; none stops.
    void SetConfig(const EmitterConfig* emitterConfig);
    // What enabling does: fire for ever with a configuration, else stop.
    void EditorFire();

protected:
    void OnEnable() override { EditorFire(); }
    void Update() override;
    void LaunchBullet(const EmitterParam& shot) override;
    void LookAtTarget() override;
};

// "12.3 ms (81 FPS)": the frame time smoothed over about ten frames.
class FpsLableElement : public engine::MonoBehaviour {
public:
    FpsLableElement() = default;
    FpsLableElement(const FpsLableElement& other)
        : engine::MonoBehaviour(other), fpsTextLabel(other.fpsTextLabel) {}

    engine::Ref<engine::Text> fpsTextLabel;
    float deltaTime = 0.0F;

    void Tick(float unscaledDeltaTime);

protected:
    void Update() override;
};
