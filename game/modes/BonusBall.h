#pragma once
// BonusBall: one ball of the board game's chain, which runs cell by cell over the map: a
// head, body balls and a tail. Only the head has a speed; every other ball moves each frame by
// exactly the distance the head moved (LastMove), so the chain keeps its spacing along the
// path through every turn and bounce. The head never crosses more than one cell boundary in a
// frame: the time left over is carried into the next frame.
//
// A step through a cell is one cell pitch long (the map's WorldOffset().x): progress 0 is the
// entry edge, 0.5 the centre, 1 the exit edge. Passing the centre lets the cell, its board and
// the four neighbouring boards act on the ball (they turn it, raise its gear and charge, take
// its charge); reaching the exit edge hands it to the next cell, which may bounce it back.
// A ball placed behind the centre of its first cell waits, drawn at the centre, until its
// distance reaches it.
//
// Gear and charge only rise through their setters (boards); pipes and resets lower them
// through ForceSetGear and ResetCharge. The tail never carries charge to the boards.
// The head must be updated before the others in a frame: the map creates it first.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/runtime/Actor.h"
#include "game/modes/BallState.h"

class BonusMap;

class BonusBall : public Actor {
public:
    BonusBall() = default;
    // A copy keeps the authored picture, trails and role.
    BonusBall(const BonusBall& other)
        : Actor(other), ballState(other.ballState), skinSprite(other.skinSprite), tails(other.tails) {}

    BallState ballState = BallState::Head;
    // Authored: the picture the skin replaces, and the trails (element g - 1 for gear g,
    // the last one for the overload).
    engine::Ref<engine::SpriteRenderer> skinSprite;
    std::vector<engine::Ref<engine::ParticleSystem>> tails;

    // The map the ball runs on (the current map when none was given).
    BonusMap* Map() const;
    void SetMap(BonusMap* map);

    // The overload speed while an overload runs; otherwise the cell's speed scale × (1 + the
    // run's Ball_Speed choice) × the gear's speed, a tenth of it while a board is dragged.
    float Speed() const;
    int32_t Gear() const { return _gear; }
    // Raises only.
    void SetGear(int32_t value) {
        if (value > _gear) ForceSetGear(value);
    }
    // A gear inside the global BonusBallSpeed list; others are ignored.
    void ForceSetGear(int32_t value);
    void ResetGear() { ForceSetGear(0); }
    float Charge() const { return _charge; }
    // Raises only.
    void SetCharge(float value) {
        if (value > _charge) _charge = value;
    }
    // Every ball but the tail gets the global BonusBallBaseCharge.
    void ResetCharge();

    engine::Vector2Int Location() const { return _loc; }
    float StepDistance() const { return _move; }
    float Progress() const { return _progress; }
    bool Inited() const { return _inited; }
    virtual engine::Vector2Int Direction() const { return _direction; }
    // A new direction is stored and the ball turned to face it.
    virtual void SetDirection(engine::Vector2Int value);
    // The trail shown: the last while an overload runs, else gear - 1 (-1: none).
    int32_t CurTail() const;

    // The skin's picture for a body or tail ball, the gear 0, the base charge, the position
    // and the trail.
    void Init();
    // Places the ball in cell `location`, `offset` world units behind its centre.
    void Init(engine::Vector2Int location, BallState state, float offset);
    // Takes another ball's cell, distance, progress, role and direction (past its centre).
    void InitData(const BonusBall& other);
    // Moves the ball back along its path by `distance`.
    void Back(float distance) { _move -= distance; }
    // Acts on the distance travelled: the centre, or the exit edge (one of them per call).
    void DoMove();
    // The head's move over `dt` seconds.
    void UpdateMove(float dt);
    // Loads the picture at `address` into the skin sprite (nothing for an empty address).
    void SetDragonSkin(const std::string& address);

    virtual void UpdateTail();
    virtual void UpdatePosition();
    // The map's passage through the centre of the ball's cell.
    virtual void TouchCenter();
    // A follower's move by `distance`.
    virtual void Move(float distance);

    // The distance the head moved in the current frame.
    static float LastMove() { return _lastMove; }
    static void ResetLastMove() { _lastMove = 0.0F; }

protected:
    void OnUpdate(float delta) override;

    float _speed = 0.0F;
    int32_t _gear = 0;
    float _charge = 0.0F;
    float _move = 0.0F;
    float _progress = 0.0F;
    engine::Vector2Int _loc;
    bool _inited = false;
    engine::Vector2Int _direction;
    int32_t _prevTail = -1;
    float _prevDelta = 0.0F;

    static inline float _lastMove = 0.0F;

private:
    float StepLength() const;

    engine::Ref<BonusMap> map_;
};
