#pragma once
// HoleBackGround: the shaft of the hole-digging game, a world actor. In the battle phase it
// rises at a speed that grows by `accel` per second up to `maxSpeed`, and every follower
// registered with RegisterMapMove (the enemy blocks, bullets, effects) is moved by the same
// step, so the column climbs towards the pipe map. A jump (1 energy, only with more than 1)
// or a hurt pushes the shaft and its followers down by `jumpDistance` over `jumpDuration`
// seconds; the last step of a jump is cut so that a jump covers exactly its distance whatever
// the frame time. After `resetY` units the background snaps back to its start (the followers
// stay where they are). Outside the battle it stands still and keeps its speed.
//
// Instance is the last one initialised, cleared at its release.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/Actor.h"
#include "game/core/E_Phase.h"
#include "lang/Delegate.h"

class HoleDiggingGameData;
class MoveWithMap;

class HoleBackGround : public Actor {
public:
    using MoveHandler = lang::Action<engine::Vector3>;

    HoleBackGround() = default;
    HoleBackGround(const HoleBackGround& other);
    ~HoleBackGround() override;

    static HoleBackGround* Instance() { return instance_; }

    // ---- template settings ----
    engine::Ref<engine::Transform> backTrans;
    float resetY = 15.3F;

    // ---- read at initialisation from the hole table ----
    float maxSpeed = 5.0F;
    float accel = 5.0F;
    float jumpDistance = 100.0F;
    float jumpDuration = 0.5F;

    float CurSpeed() const { return curSpeed_; }
    bool IsStart() const { return isStart_; }
    bool IsJumping() const { return isJumping_; }
    float CurJumpTime() const { return curJumpTime_; }
    const engine::Vector3& ResetPosition() const { return resetPosition_; }

    // A jump when none runs and the run data allows one (more than 1 energy): the speed to 0,
    // the jump starts, HoleJumpEvent (the data spends the energy).
    void Jump();
    // The board was hit: the speed to 0 and a push back, without energy.
    void Hurt();
    // The speed step of a rise alone.
    void Accelerated(float dt);
    // Stops (true) or restarts (false) the movement.
    void Pause(bool value) { isStart_ = !value; }
    void OnPhaseChange(E_Phase previous, E_Phase current);

    void RegisterMapMove(const MoveHandler& handler) { moveAction_.Add(handler); }
    void CancelMapMove(const MoveHandler& handler) { moveAction_.Remove(handler); }
    // The objects that only move by the shaft's step (MoveWithMap: bullets, effects) join
    // a plain list instead of the handler chain, so that the many short-lived ones neither
    // allocate when they come and go once the list has grown, nor cost a call each.
    void AddFollower(MoveWithMap* follower);
    void RemoveFollower(MoveWithMap* follower);
    std::size_t FollowerCount() const { return followers_.size(); }

protected:
    void OnInit() override;
    void OnUpdate(float delta) override;
    void OnPreRelease() override;

private:
    void UpDateBackMove(float dt);
    void Jumping(float dt);
    void ResetBackGround();
    void Move(const engine::Vector3& step);
    void StopListening();

    static inline HoleBackGround* instance_ = nullptr;

    float curSpeed_ = 0.0F;
    bool isStart_ = false;
    bool isJumping_ = false;
    float curJumpTime_ = 0.0F;
    engine::Vector3 resetPosition_;
    lang::Event<engine::Vector3> moveAction_;
    std::vector<MoveWithMap*> followers_;
    bool listening_ = false;
};
