#pragma once
// The dragon of the dragon fight moves along one fixed path, measured as a fraction of the
// path's length (EnemyTrackConfig::Lerp: the first point at 0 or less, the last at 1 or more).
//
//   DragonHeadMove  the head: forward `Length` += dt / speed (no top), backward it falls by
//                   dt / backSpeed down to 0; speed and backSpeed come from the global table
//                   (DragonSpeed, DragonBackSpeed: seconds to cross the whole path);
//   DragonMove      one body segment (a body unit carries at least three), the same rule
//                   with its facing mirrored;
//   DragonAllMove   a body unit as a whole: put at the path point of a fraction (its third
//                   segment's), while the world runs.
//
// Facing: a move of 0.01 or less changes nothing; otherwise the object turns to (0, xDir,
// −90 × v.y) with v the normalised step, xDir 0 or 180 by the direction of travel and
// whether the step points right (v.x > 0.1).
//
// DragonChain::Step is one frame of the whole dragon (the battle phase runs it): the head
// first, then every segment in chain order advances while it is more than `interval` behind
// the one before it and falls back otherwise; the head goes forward again only once every gap
// is within `backInterval`. A unit is damageable once its last segment has travelled 0.015.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/battle/EnemyFormation.h"
#include "game/core/actor/ActorGuid.h"

class UnitActor;

class UnitActor;

// What the head and the segments share: the path, the moved model, the length and facing.
class DragonPathMover : public engine::MonoBehaviour {
public:
    // A step of 0.01 or less keeps the facing.
    static constexpr float kTurnThreshold = 0.01F;

    DragonPathMover() = default;
    DragonPathMover(const DragonPathMover& other)
        : engine::MonoBehaviour(other),
          enemyParam(other.enemyParam),
          editorModel(other.editorModel),
          speed(other.speed),
          backSpeed(other.backSpeed) {}

    EnemyParam enemyParam;
    engine::Ref<engine::Transform> editorModel;

    float Length = 0.0F;
    engine::Vector2 prePos;
    int32_t xDir = 180;
    float speed = 80.0F;
    float backSpeed = 20.0F;

    // The path's point at a fraction (the origin without a path).
    engine::Vector2 PathPoint(float fraction) const;
    // The facing for a step: 0 or 180, by whether the step points right; `mirrored` for the
    // body segments.
    static int32_t FacingFor(bool forward, bool pointsRight, bool mirrored);

protected:
    // Takes DragonSpeed and DragonBackSpeed of the global table.
    void Start() override;
    // The model to the path at Length, the facing, prePos.
    void Place(bool forward, bool mirrored);
    void Rotate(bool forward, bool mirrored);
};

class DragonHeadMove : public DragonPathMover {
public:
    DragonHeadMove() = default;
    DragonHeadMove(const DragonHeadMove&) = default;
    void UpdateMove(bool forward, float dt);
};

class DragonMove : public DragonPathMover {
public:
    DragonMove() = default;
    DragonMove(const DragonMove&) = default;
    void MoveFroward(bool forward, float dt);
};

class DragonAllMove : public engine::MonoBehaviour {
public:
    DragonAllMove() = default;
    DragonAllMove(const DragonAllMove& other)
        : engine::MonoBehaviour(other), enemyParam(other.enemyParam), editorModel(other.editorModel) {}

    EnemyParam enemyParam;
    engine::Ref<engine::Transform> editorModel;

    // The model at the path's point for `fraction`, unless the world is paused.
    void MoveFroward(float fraction);
    // The model at the path's point for trackStart (the origin without a path).
    void Refresh();
};

// A scene test component: when it starts, the whole dragon at once, a body unit for every
// row of the dragon table (unit row 39000 + the row's Index, the enemy side, at the origin),
// each appended to dragonArray as it arrives, then the log line "dragonArray count = N" with
// the units arrived by then. A row naming no unit is logged and left out. Nothing each frame.
class TestDragon : public engine::MonoBehaviour {
public:
    TestDragon() = default;
    TestDragon(const TestDragon& other) : engine::MonoBehaviour(other), dragonHead(other.dragonHead) {}

    std::vector<ActorGuid<UnitActor>> dragonArray;
    engine::Ref<engine::GameObject> dragonHead;

protected:
    void Start() override;

private:
    void Append(const ActorGuid<UnitActor>& unit) { dragonArray.push_back(unit); }
};

// Marker components of the dragon's templates.
class DragonUIHP : public engine::MonoBehaviour {
public:
    DragonUIHP() = default;
    DragonUIHP(const DragonUIHP&) = default;
};
class UnitActorDieListener : public engine::MonoBehaviour {
public:
    UnitActorDieListener() = default;
    UnitActorDieListener(const UnitActorDieListener&) = default;
};

namespace DragonChain {

// A segment advances while it is more than this behind the one before it.
constexpr float kInterval = 0.006F;
// The head goes forward only while every gap is within this.
constexpr float kBackInterval = 0.01F;
// A unit takes damage once its last segment has travelled this far.
constexpr float kDamageableFrom = 0.015F;
// The head past this fraction loses the fight.
constexpr float kLoseAt = 0.99F;

// One body unit: its segments front first and its whole-unit mover; `unit` may be null.
struct Body {
    UnitActor* unit = nullptr;
    std::vector<DragonMove*> segments;
    DragonAllMove* all = nullptr;
    // Written by Step: whether the unit takes damage (its last segment's rule).
    bool damageable = false;
};

// The body of a unit: its DragonMove children in order and its DragonAllMove.
Body Collect(UnitActor* unit);

// One frame. `forward` is the loop's flag: read for the head, then set true when every gap
// is within kBackInterval and false again when the head is more than that ahead of the
// first segment. Returns whether the head has passed kLoseAt.
bool Step(DragonHeadMove& head, std::vector<Body>& bodies, bool& forward, float dt);

}  // namespace DragonChain
