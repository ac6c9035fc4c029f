/*
 * Walks the dragon along its path: a stored length becomes a path point, the model is put there
 * and the object turns along the step just made. DragonChain::Step drives one frame of the whole
 * chain, moving the head by the shared direction flag and then each segment by its distance to the
 * one before it. The flag is settled last, from the gaps seen on the way. Collect gathers a unit's
 * segments and mover into the Body that Step works on.
 */
#include "game/modes/dragon/DragonMove.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/runtime/World.h"
#include "engine/LogConsole.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/modes/dragon/GameSys_FightDragon.h"

// ---- DragonPathMover ----

engine::Vector2 DragonPathMover::PathPoint(float fraction) const {
    return enemyParam.trackConfig ? enemyParam.trackConfig->Lerp(fraction) : engine::Vector2(0.0F, 0.0F);
}

// Forward to the right and backward to the left both count as zero, so a head that backs up along
// a rightward path keeps facing 0 instead of flipping to 180. Mirroring swaps the result: the same
// step gives a segment 180.
int32_t DragonPathMover::FacingFor(bool forward, bool pointsRight, bool mirrored) {
    const bool zero = forward == pointsRight;
    return zero != mirrored ? 0 : 180;
}

void DragonPathMover::Start() {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    speed = global.DragonSpeed();
    backSpeed = global.DragonBackSpeed();
}

void DragonPathMover::Place(bool forward, bool mirrored) {
    engine::Transform* model = editorModel.Get();
    if (!model) return;
    const engine::Vector2 point = PathPoint(Length);
    model->SetPosition(engine::Vector3(point.x, point.y, 0.0F));
    Rotate(forward, mirrored);
    // Stored only after Rotate, which measures the step from the old prePos; stored earlier, the
    // step would be zero and the object would never turn.
    prePos = point;
}

void DragonPathMover::Rotate(bool forward, bool mirrored) {
    const engine::Transform* model = editorModel.Get();
    if (!model) return;
    const engine::Vector3 at = model->position();
    engine::Vector2 v(at.x - prePos.x, at.y - prePos.y);
    const float magnitude = std::sqrt(v.x * v.x + v.y * v.y);
    if (magnitude <= kTurnThreshold) return;
    v = magnitude <= 0.00001F ? engine::Vector2(0.0F, 0.0F) : engine::Vector2(v.x / magnitude, v.y / magnitude);
    // v is a unit vector here, so the 0.1 limit is about direction, not distance: a nearly
    // vertical step with v.x = 0.05 counts as not pointing right, and a head going forward then
    // gets 180.
    xDir = FacingFor(forward, v.x > 0.1F, mirrored);
    // The model is moved, but it is the component's own transform that turns. A step direction of
    // (0.6, 0.8) gives a z angle of -72.
    transform()->SetEulerAngles(engine::Vector3(0.0F, static_cast<float>(xDir), -90.0F * v.y));
}

// ---- DragonHeadMove ----

void DragonHeadMove::UpdateMove(bool forward, float dt) {
    if (forward)
        Length += dt / speed;
    else
        Length = std::max(Length - dt / backSpeed, 0.0F);
    Place(forward, false);
}

// ---- DragonMove ----

void DragonMove::MoveFroward(bool forward, float dt) {
    Length = std::max(0.0F, forward ? Length + dt / speed : Length - dt / backSpeed);
    Place(forward, true);
}

// ---- DragonAllMove ----

void DragonAllMove::MoveFroward(float fraction) {
    if (const World* world = World::Current(); world && world->IsPause()) return;
    engine::Transform* model = editorModel.Get();
    if (!model || !enemyParam.trackConfig) return;
    const engine::Vector2 point = enemyParam.trackConfig->Lerp(fraction);
    model->SetPosition(engine::Vector3(point.x, point.y, 0.0F));
}

void DragonAllMove::Refresh() {
    engine::Transform* model = editorModel.Get();
    if (!model) return;
    const engine::Vector2 point =
        enemyParam.trackConfig ? enemyParam.trackConfig->Lerp(enemyParam.trackStart) : engine::Vector2(0.0F, 0.0F);
    model->SetPosition(engine::Vector3(point.x, point.y, 0.0F));
}

// ---- DragonChain ----

namespace DragonChain {

Body Collect(UnitActor* unit) {
    Body body;
    body.unit = unit;
    if (!unit) return body;
    body.segments = unit->gameObject()->GetComponentsInChildren<DragonMove>(true);
    body.all = unit->gameObject()->GetComponentInChildren<DragonAllMove>(true);
    return body;
}

bool Step(DragonHeadMove& head, std::vector<Body>& bodies, bool& forward, float dt) {
    head.UpdateMove(forward, dt);
    float preLength = head.Length;
    const bool lost = preLength > kLoseAt;
    bool allClose = true;
    float first = head.Length;
    bool firstSeen = false;
    for (Body& body : bodies) {
        // Runs before the loop below, so the mover gets the third segment's length as the last
        // frame left it.
        if (body.all && body.segments.size() > 2) body.all->MoveFroward(body.segments[2]->Length);
        for (DragonMove* segment : body.segments) {
            if (!segment) continue;
            const float d = segment->Length;
            if (!firstSeen) {
                first = d;
                firstSeen = true;
            }
            // Overwritten by each segment in turn, so the last one decides, using its length
            // before this frame's move.
            body.damageable = d >= kDamageableFrom;
            segment->MoveFroward(preLength - d > kInterval, dt);
            allClose = allClose && preLength - d <= kBackInterval;
            // d is the length before the move, so the next gap is measured against where this
            // segment stood at the start of the frame; only the first segment is compared with an
            // already moved head.
            preLength = d;
        }
        if (body.unit) {
            body.unit->isDamge = body.damageable;
            if (const UnitCmpt_Model* model = body.unit->modelCmpt())
                if (engine::Text* text = model->HPText.Get())
                    text->SetText(std::to_string(static_cast<int32_t>(body.unit->Health())));
        }
    }
    // Between the two tests the flag keeps its value: if the head is 0.008 ahead of the first
    // segment but a later gap is 0.02, neither line fires and the current direction goes on. With
    // no segments, first equals the head's length and the flag becomes true.
    if (allClose) forward = true;
    if (head.Length - first > kBackInterval) forward = false;
    return lost;
}

}  // namespace DragonChain

// ---- TestDragon ----

void TestDragon::Start() {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    auto& tables = cfg::Tables::Instance();
    const auto& rows = tables.TblFightDragonConfig().DataList();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int32_t id = GameSys_FightDragon::kBodyUnitBase + rows[k]->Index;
        auto unitRow = tables.TblUnit().GetById(id);
        if (!units || !unitRow) {
            engine::Debug::LogError("TestDragon: tblfightdragonconfig row " + std::to_string(k) +
                                    (units ? " names unit " + std::to_string(id) + ", not in tblunit"
                                           : ": no unit system in the scene"));
            continue;
        }
        UnitSpawnArgs args;
        args.config = std::move(unitRow);
        args.player = Korvo::E_Player::P2;
        args.spawnPos = engine::Vector3::zero;
        args.callback = lang::Action<const ActorGuid<UnitActor>&>(this, &TestDragon::Append);
        units->SpawnUnit(std::move(args));
    }
    engine::Debug::Log("dragonArray count = " + std::to_string(dragonArray.size()));
}
