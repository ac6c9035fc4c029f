#pragma once
// GameActor: a movable actor of the game: a side, a facing sign, tween handles
// that are cancelled on release, and a pre-release event. Its final release
// gives its object back to the prefab-pool module (which destroys objects no
// pool knows).

#include <cstdint>
#include <vector>

#include "engine/tween/MotionHandle.h"
#include "framework/runtime/Actor.h"
#include "lang/Delegate.h"
#include "library/PlayerConfig.h"

class GameActor : public Actor {
public:
    GameActor() = default;
    // A copy has the template's side, facing and fake flag, no motions and no subscribers.
    GameActor(const GameActor& other)
        : Actor(other), Facing(other.Facing), isFakeActor(other.isFakeActor), _player(other._player) {}

    // Motions to cancel when the actor is released.
    std::vector<engine::MotionHandle> motionList;
    // The facing sign battle code uses (1 or -1, never 0).
    int32_t Facing = 1;
    // Targeting and fight-area checks skip a fake actor.
    bool isFakeActor = false;
    // Invoked once at pre-release, then emptied (each subscription fires at most once).
    lang::Event<> PreReleaseEvent;

    virtual Korvo::E_Player Player() const { return _player; }
    virtual void SetPlayer(Korvo::E_Player value) { _player = value; }
    virtual float MoveSpeed() const { return 0.0F; }
    virtual float Radius() const { return 0.0F; }

    void AddMotion(const engine::MotionHandle& handle) { motionList.push_back(handle); }
    // Tries to cancel every listed motion (finished ones are ignored), then forgets them.
    void CancelAllMotion();

protected:
    // Invokes PreReleaseEvent, then empties it. A derived actor calls this from its override.
    void OnPreRelease() override;
    // Cancels the motions, then hands the object to the prefab-pool module (destroyed
    // when there is no module). A derived actor calls this from its override.
    void OnRelease() override;

    Korvo::E_Player _player = Korvo::E_Player::None;
};
