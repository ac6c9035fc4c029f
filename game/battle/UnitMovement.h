#pragma once
// Unit movement: units never move themselves. States, skills and hits post
// movement requests to the unit's UnitCmpt_Movement; once per frame, after every
// update, the battle unit system asks each unit to apply them: the requests are
// summed by priority (an overlapping request suppresses those of lower
// priority), or a running hit-fly arc moves the unit instead, and the unit is
// kept inside the fight area.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/runtime/ActorMonoCmpt.h"

class UnitActor;

// Move priorities (bits).
enum class E_MovePriority : int32_t {
    None = 0,
    NormalMove = 1,
    Skill = 2,
    LevelObjMove = 4,
    BeHitMove = 8,
    All = 2147483647,
};

// The arc of a hit-fly: a straight line from start to target, lifted by
// height × sin(90° × (1 − |2t − 1|)), over `duration` seconds.
class HitFlyParabolaPath {
public:
    void Init(const engine::Vector3& start, const engine::Vector3& target, float jumpHeight, float duration) {
        _startPos = start;
        _targetPos = target;
        _jumpHeight = jumpHeight;
        _duration = duration;
        _timer = duration;
        _lastPos = start;
    }
    // The move of this step (true), or false when no arc runs. The step that
    // takes the timer below 0 still reaches the target.
    bool GetDelta(float dt, engine::Vector3& delta);
    bool Running() const { return _timer > 0.0F; }

private:
    engine::Vector3 _startPos;
    engine::Vector3 _targetPos;
    float _jumpHeight = 0.0F;
    float _duration = 0.0F;
    float _timer = 0.0F;
    engine::Vector3 _lastPos;
};

// The rectangle units are kept in, set by the battle view while it is in its
// fight area (empty: no clamp).
class BattleFightArea {
public:
    static const std::optional<engine::Rect>& Current() { return area_; }
    static void Set(std::optional<engine::Rect> area) { area_ = area; }

private:
    static inline std::optional<engine::Rect> area_{};
};

class UnitCmpt_Movement : public ActorMonoCmpt<UnitActor> {
public:
    struct MoveData {
        E_MovePriority Priority = E_MovePriority::None;
        bool Overlap = false;
        engine::Vector3 Delta;
        engine::Vector3 Velocity;
        float Duration = 0.0F;
    };

    UnitCmpt_Movement() { _moveData.reserve(4); }
    UnitCmpt_Movement(const UnitCmpt_Movement& other);

    // A displacement applied once, on the next frame.
    void Move(const engine::Vector3& delta, E_MovePriority priority, bool overlap);
    // A velocity applied every frame for `duration` seconds.
    void DurationMove(const engine::Vector3& velocity, float duration, E_MovePriority priority, bool overlap);
    // Throws the unit along an arc to position + dir × dist (nothing with SuperArmor).
    void HitFly(const engine::Vector3& dir, float dist, float height, float duration);
    void SetColliderEnable(bool enable);
    // Sums the requests whose priority shares a bit with `mask` (see UnitMovement.cpp) and ages them.
    engine::Vector3 GetTotalMovement(float dt, E_MovePriority mask);
    // Moves by `delta` when the unit has a movement collider (true); else false.
    bool TryMoveByCollider(const engine::Vector3& delta);
    // The frame's move, after all updates: `dt` is the world's scaled frame time
    // and `timeScale` its time scale (0: nothing moves and nothing ages).
    void ApplyFrameMovement(float dt, float timeScale);
    // The same inside a given fight area (the movement pass reads the area once for all units).
    void ApplyFrameMovement(float dt, float timeScale, const std::optional<engine::Rect>& area);

    int32_t RequestCount() const { return static_cast<int32_t>(_moveData.size()); }
    bool HitFlying() const { return _parabolaPath.Running(); }
    engine::Collider2D* Collider() const { return _collider.Get(); }
    engine::Rigidbody2D* Body() const { return _rb2d.Get(); }

    // Engine test hooks: a hit-back in a random direction, and a random hit-fly.
    void TestHitBack();
    void TestHitFly();

protected:
    void Awake() override;
    void OnInit() override;
    void OnRelease() override;

private:
    bool SuperArmor() const;

    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Rigidbody2D> _rb2d;
    bool bodySetUp_ = false;
    std::vector<MoveData> _moveData;
    HitFlyParabolaPath _parabolaPath;
};
