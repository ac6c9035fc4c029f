/*
 * Steps a power gear around its neighbours and turns its wheel to match. OnUpdate gathers time
 * and, when the interval has run out, moves to the next direction and tries to trigger the gear
 * there; the result picks the following interval. Speed, Rate and the interval after a hit read
 * the link count stored by UpdatePower, so that count has to be refreshed when driven gears nearby
 * come or go. TurnWheel comes last, as it draws the state the steps left behind.
 */
#include "game/gears/GearPower.h"

#include <algorithm>
#include <cmath>

#include "config/gen/Tables.h"
#include "game/core/TableUtil.h"
#include "game/gears/GearDriven.h"
#include "game/gears/GearManager.h"

namespace {

// T[i], R[i], A[i] of the global table; 0 outside a short array.
float At(const std::vector<float>& values, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0.0F;
}

float T(int32_t i) {
    return At(cfg::Tables::Instance().TblGlobal().PowerGearTime(), i);
}

}  // namespace

void GearPower::Init(engine::Vector2Int location) {
    _location = location;
    _nextTime = T(0);
    _time = 0.0F;
    _curIndex = 0;
    _delay = false;
}

void GearPower::UpdatePower() {
    _linkCount = 0;
    const GearManager* board = GearManager::Instance();
    if (!board) return;
    for (const engine::Vector2Int& d : GearManager::kNeighbours)
        if (board->DrivenAt(_location + d)) ++_linkCount;
}

float GearPower::Speed() const {
    const int32_t n = _linkCount;
    // With T[0] = 0.5, T[2] = 1 and n = 2, a turn takes 1 × 2 + 0.5 × 2 = 3 s, so Speed is 1/3.
    return 1.0F / (T(n) * static_cast<float>(n) + T(0) * static_cast<float>(4 - n));
}

float GearPower::Rate() const {
    const int32_t n = _linkCount;
    if (n <= 0) return 0.0F;
    return At(cfg::Tables::Instance().TblGlobal().PowerRate(), n) / static_cast<float>(n);
}

void GearPower::SetHighTime(float value) {
    const auto sign = [](float v) { return (v > 0.0F) - (v < 0.0F); };
    // The timer keeps falling below 0. From a fresh 0 the first positive delta already changes the
    // sign and switches the effect off.
    if (sign(value) != sign(_highTime))
        if (engine::GameObject* effect = highEft.Get()) effect->SetActive(value > 0.0F);
    _highTime = value;
}

void GearPower::OnUpdate(float delta) {
    GearBase::OnUpdate(delta);
    SetHighTime(_highTime - delta);
    _time += _highTime > 0.0F ? 2.0F * delta : delta;
    // A long frame can take several steps, and the remainder carries over. An interval of 0 would
    // use up no time, so the second condition keeps the loop from running forever.
    while (_time > _nextTime && _nextTime > 0.0F) {
        _time -= _nextTime;
        _curIndex = (_curIndex + 1) % 4;
        GearManager* board = GearManager::Instance();
        const bool hit =
            board && board->TriggerGear(TableUtil::PowerGearBaseSpeed() * Rate() / Speed(),
                                        _location + _locOrder[static_cast<std::size_t>(_curIndex)], clockwise);
        _delay = hit;
        _nextTime = hit ? T(_linkCount) : T(0);
    }
    TurnWheel();
}

void GearPower::TurnWheel() {
    // Without a positive interval there is no fraction to compute, and the wheel keeps its last
    // angle.
    if (!(_nextTime > 0.0F)) return;
    float t = _time / _nextTime;
    if (_delay && slowCurve.length() > 0) t = slowCurve.Evaluate(t);
    t = std::clamp(t, 0.0F, 1.0F);
    const auto& angles = cfg::Tables::Instance().TblGlobal().PowerGearAngleArray();
    const float from = At(angles, _curIndex);
    const float to = At(angles, (_curIndex + 1) % 4);
    // Takes the shorter way round: from 270 to 0 the difference is −270, which becomes +90; from 0
    // to 270 it becomes −90.
    float d = std::fmod(to - from, 360.0F);
    if (d < 0.0F) d += 360.0F;
    if (d > 180.0F) d -= 360.0F;
    _wheelAngle = from + d * t;
    const engine::Vector3 euler(0.0F, 0.0F, _wheelAngle);
    if (engine::SpriteRenderer* wheel = bgMod.Get())
        if (engine::Transform* parent = wheel->transform()->parent()) parent->SetLocalEulerAngles(euler);
    if (engine::SpriteRenderer* shade = shadow.Get()) shade->transform()->SetLocalEulerAngles(euler);
}
