/*
 * Moves one ball along the board grid. _move is the distance covered within the current cell and
 * _progress is its share of the step, from 0 at the entry edge through 0.5 at the centre to 1 at
 * the exit edge. The head turns time and speed into distance and records it in _lastMove; body and
 * tail balls move by that distance instead. DoMove then reports centre and edge crossings to the
 * map, which may turn the ball, and UpdatePosition places it in the world.
 */
#include "game/modes/BonusBall.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/geometry/VectorUtil.h"
#include "framework/runtime/AssetModule.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"

namespace {

const cfg::TblGlobal& Global() {
    return cfg::Tables::Instance().TblGlobal();
}

bool BoardDragged() {
    const auto* drag = GameDragEventMgr<DragBoardEventParam>::Instance();
    return drag && drag->Press();
}

}  // namespace

BonusMap* BonusBall::Map() const {
    // A map given through SetMap wins; the shared instance serves while that reference is empty.
    if (BonusMap* map = map_.Get()) return map;
    return BonusMap::Instance();
}

void BonusBall::SetMap(BonusMap* map) {
    map_ = engine::Ref<BonusMap>(map);
}

float BonusBall::StepLength() const {
    const BonusMap* map = Map();
    // The horizontal cell size is the step for both axes; without a map the step is 1, which keeps
    // the divisions in DoMove valid.
    return map ? map->WorldOffset().x : 1.0F;
}

// ---- speed, gear and charge ----

float BonusBall::Speed() const {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    // Overtime replaces the whole calculation, so gear, grid scale, bonus and the slowdown while
    // dragging do not count.
    if (data && data->BallOverTime() > 0.0F) return Global().BonusBallOverSpeed();
    float scale = 1.0F;
    if (const BonusMap* map = Map())
        if (const BonusGrid* grid = map->GetGrid(_loc)) scale = grid->speedScale;
    const float bonus = data ? data->GetChooseProperty(cfg::E_BonusChooseProperty::Ball_Speed) : 0.0F;
    // A grid scale of 2, a bonus of 0.5 and a gear speed of 3 give 9, or 0.9 while a board is
    // dragged.
    float speed = scale * (1.0F + bonus) * _speed;
    if (BoardDragged()) speed *= 0.1F;
    return speed;
}

void BonusBall::ForceSetGear(int32_t value) {
    const auto& speeds = Global().BonusBallSpeed();
    // A gear outside the speed table is ignored, leaving gear and speed as they were.
    if (value < 0 || value >= static_cast<int32_t>(speeds.size())) return;
    _gear = value;
    _speed = speeds[static_cast<std::size_t>(value)];
}

void BonusBall::ResetCharge() {
    if (ballState != BallState::Tail) _charge = Global().BonusBallBaseCharge();
}

void BonusBall::SetDirection(engine::Vector2Int value) {
    if (value == _direction) return;
    _direction = value;
    const int32_t index = Korvo::Engine::VectorUtil::GetV2IntCrossIdx(value);
    // Index 0 turns the ball to 90 degrees, 1 to 0 and 2 to -90.
    transform()->SetLocalRotation(
        engine::Quaternion::Euler(0.0F, 0.0F, 90.0F - 90.0F * static_cast<float>(index)));
}

int32_t BonusBall::CurTail() const {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    if (data && data->BallOverTime() > 0.0F) return static_cast<int32_t>(tails.size()) - 1;
    // Gear 0 gives -1, which matches no trail, so all are off; gear 1 shows the first.
    return _gear - 1;
}

// ---- placement ----

void BonusBall::Init() {
    if (const GameSaveData* save = SaveDataModule::GameSave()) {
        if (const auto skin = cfg::Tables::Instance().TblSkinConfig().GetOrDefault(save->skinChoose)) {
            if (ballState == BallState::Tail)
                SetDragonSkin(skin->TailSkin);
            else if (ballState == BallState::Body)
                SetDragonSkin(skin->BodySkin);
        }
    }
    ForceSetGear(0);
    ResetCharge();
    UpdatePosition();
    UpdateTail();
}

void BonusBall::Init(engine::Vector2Int location, BallState state, float offset) {
    _loc = location;
    _progress = 0.5F;
    // The offset sets the ball back from the centre: a step of 1 and an offset of 0.3 give a _move
    // of 0.2.
    _move = StepLength() * 0.5F - offset;
    ballState = state;
    Init();
    _inited = false;
}

void BonusBall::InitData(const BonusBall& other) {
    _loc = other._loc;
    _move = other._move;
    _progress = other._progress;
    ballState = other.ballState;
    // SetDirection also turns the transform, which a plain copy of the field would not do.
    SetDirection(other._direction);
    _inited = true;
}

void BonusBall::SetDragonSkin(const std::string& address) {
    if (address.empty()) return;
    // The load may finish after the ball is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<BonusBall> self(this);
    AssetModule::LoadSharedAsset<engine::Sprite>(
        address, lang::Action<const std::string&, std::shared_ptr<engine::Sprite>>::Lambda(
                     [self](const std::string&, std::shared_ptr<engine::Sprite> sprite) {
                         BonusBall* ball = self.Get();
                         if (!ball) return;
                         if (engine::SpriteRenderer* renderer = ball->skinSprite.Get())
                             renderer->SetSprite(std::move(sprite));
                     }));
}

// ---- moving ----

void BonusBall::DoMove() {
    const float s = StepLength();
    const float a = _move < 0.0F ? 0.0F : std::min(_move / s, 1.0F);
    // The old _progress below 0.5 makes this fire once per pass. One long move can touch the
    // centre here and still go on to the edge below.
    if (a >= 0.5F && _progress < 0.5F) {
        _inited = true;
        const engine::Vector2Int before = _direction;
        TouchCenter();
        // After a turn the ball is held at the centre for this call, and the edge is left to the
        // next one.
        if (_direction != before) {
            _progress = 0.5F;
            return;
        }
    }
    if (_move >= s) {
        // A ball at its exit edge is past its first centre, also one placed on that centre.
        _inited = true;
        // The distance beyond the edge is carried over: with a step of 1, a _move of 1.2 becomes
        // 0.2 in the next cell.
        _move -= s;
        _progress = 0.0F;
        const engine::Vector2Int before = _direction;
        if (BonusMap* map = Map()) map->EnterGrid(*this, _loc + _direction);
        // EnterGrid may turn the ball back, in which case it stays in its cell and starts again
        // from an edge in the new direction.
        if (_direction == before) _loc += _direction;
        return;
    }
    _progress = a;
}

void BonusBall::UpdateMove(float dt) {
    const float s = StepLength();
    _prevDelta += dt;
    const float v = Speed();
    const float a = _move + v * _prevDelta;
    // The move is cut at the edge so that the next cell's speed applies beyond it. With a step of
    // 1, _move 0.9, speed 2 and 0.1 seconds, the ball moves 0.1 and keeps 0.05 seconds in
    // _prevDelta for the next update.
    if (a > s) {
        _lastMove += s - _move;
        _move = s;
        _prevDelta = v > 0.0F ? (a - s) / v : 0.0F;
    } else {
        _lastMove += v * _prevDelta;
        _move = a;
        _prevDelta = 0.0F;
    }
    DoMove();
    UpdatePosition();
}

void BonusBall::Move(float distance) {
    _move += distance;
    DoMove();
    UpdatePosition();
}

void BonusBall::TouchCenter() {
    if (BonusMap* map = Map()) map->TouchGridCenter(*this);
}

void BonusBall::UpdatePosition() {
    const BonusMap* map = Map();
    if (!map) return;
    const engine::Vector2 c = map->LocToWorldPos(_loc);
    const engine::Vector2 offset = map->WorldOffset();
    const engine::Vector2 h(offset.x * static_cast<float>(_direction.x) * 0.5F,
                            offset.y * static_cast<float>(_direction.y) * 0.5F);
    // Until the ball has passed its first centre or edge it is drawn no further back than the
    // centre, so balls placed with an offset wait there.
    const float p = _inited ? _progress : std::max(_progress, 0.5F);
    // Runs from the entry edge to the exit edge: with centre x 10, cell width 2 and a move to the
    // right, p 0.25 gives x 9.5.
    transform()->SetPosition(engine::Vector3(c.x - h.x + 2.0F * h.x * p, c.y - h.y + 2.0F * h.y * p, 0.0F));
}

void BonusBall::UpdateTail() {
    const int32_t current = CurTail();
    // CurTail can change through the gear or overtime; the trail objects are touched only when the
    // result differs.
    if (current == _prevTail) return;
    _prevTail = current;
    for (std::size_t i = 0; i < tails.size(); ++i)
        if (engine::ParticleSystem* trail = tails[i].Get())
            Korvo::Engine::GameObjUitl::SetObjActive(trail->gameObject(), static_cast<int32_t>(i) == current);
}

void BonusBall::OnUpdate(float delta) {
    switch (ballState) {
        case BallState::Head:
            // Cleared before moving, so _lastMove holds the distance of this update alone.
            _lastMove = 0.0F;
            UpdateMove(delta);
            break;
        case BallState::Body:
        case BallState::Tail:
            // Taking the head's distance rather than an own speed keeps the spacing of the chain
            // when cells differ in speed.
            Move(_lastMove);
            break;
        case BallState::Test:
            return;
    }
    UpdateTail();
}
