/*
 * Simulates one ball's trip around the chain within a single call and turns the damage gathered
 * into a per-second figure with a track. Update paces Refresh, which reruns TestDamage only when
 * its cached inputs differ or an event has set the tag. During the walk, the inherited movement
 * reaches the TouchCenter override, which sums damage and records cells. Two point buffers swap
 * roles on each run, so the finished track can be compared with the one before it.
 */
#include "game/ui/TestBall.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/foundation/geometry/VectorUtil.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/core/TableUtil.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/ModePhase.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"

namespace {

// The attack property of a board's bullets.
constexpr int32_t kAttackProperty = 4;
// A closed loop takes far fewer steps; the cap only guards against a map that never ends one.
constexpr int32_t kMaxSteps = 100000;

int32_t BallCount() {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    return data ? data->BallCount() : 0;
}

float BallOverTime() {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    return data ? data->BallOverTime() : 0.0F;
}

}  // namespace

TestBall::TestBall() {
    ballState = BallState::Test;
}

// The cached count and overload start at -1, so the first Refresh normally computes; enabling
// again with unchanged inputs only rewrites the text.
void TestBall::OnEnable() {
    BonusBall::OnEnable();
    s_instance = this;
    Listen(true);
    _sinceRefresh = 0.0F;
    Refresh();
}

void TestBall::OnDisable() {
    Listen(false);
    // Clears the pointer only if it is still this ball, so another one enabled in the meantime
    // stays registered.
    if (s_instance == this) s_instance = nullptr;
    BonusBall::OnDisable();
}

// Adding and removing share the same delegates and events here, which keeps the two sides matched.
void TestBall::Listen(bool add) {
    const lang::Action<> dps(this, &TestBall::OnRefreshBallDPS);
    const lang::Action<E_Phase, E_Phase> phase(this, &TestBall::OnPhaseChange);
    if (add) {
        KorvoEventSystem::On(E_CustomEvent::BonusRefreshBallDPS, dps);
        KorvoEventSystem::On(E_CustomEvent::PhaseChange, phase);
    } else {
        KorvoEventSystem::Off(E_CustomEvent::BonusRefreshBallDPS, dps);
        KorvoEventSystem::Off(E_CustomEvent::PhaseChange, phase);
    }
}

void TestBall::Update() {
    _sinceRefresh += engine::Time::deltaTime();
    // The small tolerance lets frame times that sum to just under the interval through rounding
    // still count as a full one.
    if (_sinceRefresh + 1e-6F < kRefreshInterval) return;
    _sinceRefresh = 0.0F;
    Refresh();
}

void TestBall::Refresh() {
    const int32_t count = BallCount();
    const float over = BallOverTime();
    if (!_refreshTag && count == _prevBallCount && over == _prevBallOverTime) {
        WriteText();
        return;
    }
    // Cleared before the run, so an event raised during TestDamage keeps its request for the next
    // refresh.
    _refreshTag = false;
    _prevBallCount = count;
    _prevBallOverTime = over;
    const float damage = TestDamage();
    // A change from 120 to 150 plays the up tween, 150 to 120 the down one, and an equal result
    // neither.
    if (damage != _cur) {
        const bool rose = damage > _cur;
        _cur = damage;
        if (rose && tweenUp) tweenUp->ForwardRestart();
        if (!rose && tweenDown) tweenDown->ForwardRestart();
    }
    WriteText();
}

void TestBall::WriteText() {
    if (!textDPS) return;
    char number[32];
    std::snprintf(number, sizeof number, "%.0f", static_cast<double>(_cur));
    textDPS->SetText(LanguageUtil::GetFormatText("UI_GamePlay_DPS", std::string(number)));
}

// Without a map or start pipe it returns before touching anything, so the track and totals of the
// last run stay readable.
float TestBall::TestDamage() {
    BonusMap* map = BonusMap::Instance();
    if (map == nullptr || !map->startPipeline) return 0.0F;
    SetMap(map);
    const engine::Vector2Int startLoc = map->startPipeline->Location();
    const engine::Vector2Int startDir = map->startPipeline->Direction();
    Init(startLoc, BallState::Test, 0.0F);
    // A quarter turn of the pipe's direction: (0, 1) becomes (1, 0). The walk therefore starts
    // facing differently from startDir, which the loop's end test looks for.
    SetDirection(engine::Vector2Int(startDir.y, -startDir.x));
    _totalDamage = 0.0F;
    _prevDelta = kBudget;
    InitTrack(startLoc);
    const float cell = map->WorldOffset().x;
    for (int32_t i = 0; i < kMaxSteps && _prevDelta > 0.0F; ++i) {
        const float speed = Speed();
        // Each step goes at most to the cell's end and hands back the unused time. With cell 1,
        // speed 4 and 60 s left, a is 240, _move becomes 1 and 239 / 4 = 59.75 s remain. A speed
        // of zero leaves no time over, which ends the loop.
        const float a = _move + speed * _prevDelta;
        _move = std::min(a, cell);
        _prevDelta = a > cell && speed > 0.0F ? (a - cell) / speed : 0.0F;
        DoMove();
        // Crossing the start cell in another direction does not end the walk; cell, direction and
        // a zero offset must all match.
        if (_loc == startLoc && _direction == startDir && _move == 0.0F) break;
    }
    // Scales one ball's damage: 30 with a count of 4 gives 90, and over 15 s that is 6 per second.
    // TotalDamage() returns the scaled value.
    _totalDamage *= static_cast<float>(BallCount() - 1);
    ShowTrack();
    const float elapsed = kBudget - _prevDelta;
    // A ball that could not move at all ran no time: no damage, rather than 0 / 0.
    return elapsed > 0.0F ? _totalDamage / elapsed : 0.0F;
}

void TestBall::TouchCenter() {
    BonusMap* map = Map();
    if (map == nullptr) return;
    for (const engine::Vector2Int d : Korvo::Engine::VectorUtil::V2IntCross) {
        const BonusBoard* board = map->GetBoard(_loc + d);
        // A neighbour at offset d has to be open towards -d, the side facing the ball.
        if (board == nullptr || !board->PickIsEnabled(engine::Vector2Int(-d.x, -d.y))) continue;
        const auto row = TableUtil::GetBonusBoardLvConfig(board->Config());
        if (!row) continue;
        for (const cfg::IntFloat& pair : row->BulletProperty) {
            if (pair.Id != kAttackProperty) continue;
            // Level 2, value 5, ball charge 1 and row charge 3 add 30. The break means only the
            // first attack entry of a board counts.
            _totalDamage += static_cast<float>(board->Lv()) * pair.FloatVal * Charge() * row->Charge;
            break;
        }
    }
    // The cell is recorded and the charge read before the base step, which may act on the ball.
    CheckTrack();
    BonusBall::TouchCenter();
}

void TestBall::InitTrack(engine::Vector2Int start) {
    // Swapping the pointers keeps the last track for ShowTrack without copying it.
    std::swap(_prevPoints, _points);
    _points->clear();
    _points->push_back(start);
    _end = false;
}

void TestBall::CheckTrack() {
    if (_end) return;
    const BonusMap* map = Map();
    const BonusGrid* grid = map ? map->GetGrid(_loc) : nullptr;
    const BonusGrid::E_Type type = grid ? grid->GridType() : BonusGrid::E_Type::None;
    if (type == BonusGrid::E_Type::Pipeline) {
        _points->push_back(_loc);
    } else if (type == BonusGrid::E_Type::Grid) {
        // A grid cell repeated directly after itself closes the track, as does a missing or other
        // kind of cell; later centres are then ignored.
        if (!_points->empty() && _points->back() == _loc)
            _end = true;
        else
            _points->push_back(_loc);
    } else {
        _end = true;
    }
}

void TestBall::ShowTrack() {
    // Compares the cells in order, not the pointers, which always differ.
    if (CurModePhase() != E_Phase::Main || *_points == *_prevPoints) return;
    BonusMap* map = Map();
    if (map == nullptr) return;
    DrawTrack(*map);
    map->ResetBall();
}

void TestBall::DrawTrack(const BonusMap& map) {
    if (!track) return;
    std::vector<engine::Vector3> positions;
    positions.reserve(_points->size());
    const engine::Vector2 start = map.WorldStart();
    const engine::Vector2 offset = map.WorldOffset();
    // Cell (3, 2) with start (-2, 1) and offset (0.5, 0.5) lands at (-0.5, 2).
    for (const engine::Vector2Int p : *_points)
        positions.emplace_back(start.x + offset.x * static_cast<float>(p.x),
                               start.y + offset.y * static_cast<float>(p.y), 0.0F);
    track->SetPositions(std::move(positions));
}

void TestBall::OnPhaseChange(E_Phase previous, E_Phase current) {
    if (!track) return;
    if (previous == E_Phase::TurnStart && current == E_Phase::Main) {
        // The track estimated before the shop opened (the level's own boards) is drawn now:
        // ShowTrack draws only changes made in the shop.
        if (const BonusMap* map = Map()) DrawTrack(*map);
        track->gameObject()->SetActive(true);
    }
    // Only hides the line; its positions stay set.
    if (previous == E_Phase::Main && current == E_Phase::CreateApple) track->gameObject()->SetActive(false);
}
