#include "game/battle/UnitMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"
#include "library/RandomSource.h"

namespace {
constexpr float kDeg2Rad = 3.14159265358979323846F / 180.0F;

bool HasBits(E_MovePriority a, E_MovePriority b) {
    return (static_cast<int32_t>(a) & static_cast<int32_t>(b)) != 0;
}
}  // namespace

bool HitFlyParabolaPath::GetDelta(float dt, engine::Vector3& delta) {
    delta = engine::Vector3::zero;
    if (_timer <= 0.0F) return false;
    _timer -= dt;
    float t = _duration > 0.0F ? 1.0F - _timer / _duration : 1.0F;
    t = t < 0.0F ? 0.0F : (t > 1.0F ? 1.0F : t);
    engine::Vector3 point = _startPos + (_targetPos - _startPos) * t;
    point.y += _jumpHeight * std::sin(90.0F * kDeg2Rad * (1.0F - std::fabs(2.0F * t - 1.0F)));
    delta = point - _lastPos;
    _lastPos = point;
    return true;
}

UnitCmpt_Movement::UnitCmpt_Movement(const UnitCmpt_Movement& other)
    : ActorMonoCmpt<UnitActor>(other), _collider(other._collider), _rb2d(other._rb2d) {
    _moveData.reserve(4);
}

void UnitCmpt_Movement::Awake() {
    if (!_collider) _collider = gameObject()->GetComponentInChildren<engine::CapsuleCollider2D>(true);
}

void UnitCmpt_Movement::OnInit() {
    // An object that was never active has not run Awake yet.
    if (!_collider) _collider = gameObject()->GetComponentInChildren<engine::CapsuleCollider2D>(true);
    _moveData.clear();
    _parabolaPath = HitFlyParabolaPath{};
    UnitActor* unit = Owner();
    if (!bodySetUp_) {
        if (!_rb2d) _rb2d = gameObject()->GetComponentInChildren<engine::Rigidbody2D>(true);
        bodySetUp_ = true;
    }
    if (engine::Rigidbody2D* body = _rb2d.Get()) {
        body->SetGravityScale(0.0F);
        const bool wall = unit && unit->Tags() == cfg::E_TagType::Wall;
        body->SetBodyType(wall ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic);
        body->SetFreezeRotation(true);
        body->SetDrag(999.0F);
        body->SetAngularDrag(99.0F);
        // Bullets are triggers moved by their transforms: a unit asleep at rest (an enemy
        // standing at the wall) would never be hit.
        body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    }
}

void UnitCmpt_Movement::OnRelease() {
    _moveData.clear();
    _parabolaPath = HitFlyParabolaPath{};
}

bool UnitCmpt_Movement::SuperArmor() const {
    const UnitActor* unit = Owner();
    return unit && unit->propertyCmpt.HasBattleFlag(E_BattleFlagType::SuperArmor);
}

void UnitCmpt_Movement::Move(const engine::Vector3& delta, E_MovePriority priority, bool overlap) {
    _moveData.push_back(MoveData{priority, overlap, delta, engine::Vector3::zero, 0.0F});
    if (UnitActor* unit = Owner()) unit->MoveRequested();
}

void UnitCmpt_Movement::DurationMove(const engine::Vector3& velocity, float duration, E_MovePriority priority,
                                     bool overlap) {
    _moveData.push_back(MoveData{priority, overlap, engine::Vector3::zero, velocity, duration});
    if (UnitActor* unit = Owner()) unit->MoveRequested();
}

void UnitCmpt_Movement::HitFly(const engine::Vector3& dir, float dist, float height, float duration) {
    if (SuperArmor()) return;
    const engine::Vector3 start = transform()->position();
    _parabolaPath.Init(start, start + dir * dist, height, duration);
    if (UnitActor* unit = Owner()) unit->MoveRequested();
}

void UnitCmpt_Movement::SetColliderEnable(bool enable) {
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(enable);
}

engine::Vector3 UnitCmpt_Movement::GetTotalMovement(float dt, E_MovePriority mask) {
    if (_moveData.empty()) return engine::Vector3::zero;
    // Super armor only matters to hit-backs; a unit walking with no hit-back on it
    // (nearly every unit on nearly every frame) does not read its flags.
    bool hitBack = false;
    for (const MoveData& m : _moveData)
        hitBack = hitBack || m.Priority == E_MovePriority::BeHitMove;
    const bool armor = hitBack && SuperArmor();
    int32_t ceiling = 0;
    for (const MoveData& m : _moveData) {
        if (!m.Overlap || (armor && m.Priority == E_MovePriority::BeHitMove)) continue;
        if (static_cast<int32_t>(m.Priority) > ceiling) ceiling = static_cast<int32_t>(m.Priority);
    }
    // Summed from the last request to the first, as requests always were; the ones
    // that run out are dropped by compacting the list once afterwards (most frames
    // every request is a one-frame Move, so the list empties).
    engine::Vector3 total = engine::Vector3::zero;
    bool ended = false;
    for (std::size_t i = _moveData.size(); i-- > 0;) {
        MoveData& m = _moveData[i];
        if (!HasBits(m.Priority, mask)) continue;
        const bool suppressedByArmor = armor && m.Priority == E_MovePriority::BeHitMove;
        if (static_cast<int32_t>(m.Priority) >= ceiling && !suppressedByArmor)
            total += m.Delta + m.Velocity * dt;
        m.Duration -= dt;
        ended = ended || m.Duration < 0.0F;
    }
    if (ended) {
        // Only requests the mask let through were aged, so only they can have run out.
        std::erase_if(_moveData,
                      [mask](const MoveData& m) { return m.Duration < 0.0F && HasBits(m.Priority, mask); });
    }
    return total;
}

bool UnitCmpt_Movement::TryMoveByCollider(const engine::Vector3& delta) {
    if (!_collider) return false;
    engine::Transform* t = transform();
    t->SetPosition(t->position() + delta);
    return true;
}

void UnitCmpt_Movement::ApplyFrameMovement(float dt, float timeScale) {
    ApplyFrameMovement(dt, timeScale, BattleFightArea::Current());
}

// Once per unit per frame: the position is read once and written at most once,
// with the move and the fight-area clamp worked out on the value in between.
void UnitCmpt_Movement::ApplyFrameMovement(float dt, float timeScale,
                                           const std::optional<engine::Rect>& area) {
    if (timeScale == 0.0F) return;
    UnitActor* unit = Owner();
    engine::Vector3 delta;
    if (_parabolaPath.GetDelta(dt, delta)) {
        if (GameUtils::IsAvailable(unit)) {
            engine::Transform* t = transform();
            t->SetPosition(t->position() + delta);
        }
        return;
    }
    const engine::Vector3 total = GetTotalMovement(dt, E_MovePriority::All);
    const bool moves = total.x * total.x + total.y * total.y > 0.000001F && _collider;
    const bool clamps = area && !(unit && unit->isFakeActor);
    if (!moves && !clamps) return;
    engine::Transform* t = transform();
    const engine::Vector3 from = t->position();
    engine::Vector3 p = from;
    if (moves) {
        p.x += total.x;
        p.y += total.y;
    }
    if (clamps) {
        p.x = engine::Mathf::Clamp(p.x, area->xMin(), area->xMax());
        p.y = engine::Mathf::Clamp(p.y, area->yMin(), area->yMax());
    }
    if (moves || p.x != from.x || p.y != from.y) t->SetPosition(p);
}

void UnitCmpt_Movement::TestHitBack() {
    const engine::Vector2 d = Korvo::detail::RandomSource::InsideUnitCircle().normalized();
    DurationMove(engine::Vector3(d.x, d.y, 0.0F) * 5.0F, 2.0F, E_MovePriority::BeHitMove, true);
}

void UnitCmpt_Movement::TestHitFly() {
    const engine::Vector2 d = Korvo::detail::RandomSource::InsideUnitCircle().normalized();
    HitFly(engine::Vector3(d.x, d.y, 0.0F), 3.0F, 2.0F, 1.0F);
}
