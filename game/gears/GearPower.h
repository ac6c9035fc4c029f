#pragma once
// GearPower: a power gear, fixed on the gear board by the level. It keeps turning and, one
// neighbour cell after the other in the order up, left, down, right, drives the link of the
// driven gear it meets there (GearManager::TriggerGear) with PowerGearBaseSpeed × Rate /
// Speed. A step that met a gear waits T[n] seconds for the next one, a step that met none
// T[0] (T the global PowerGearTime, n the number of neighbour cells holding a driven gear).
// While HighTime is above 0 it runs at double speed and shows highEft.
//
//   Speed = 1 / (T[n] × n + T[0] × (4 − n))   the reciprocal of one full turn
//   Rate  = R[n] / n                          (R the global PowerRate; used while n ≥ 1)
//
// The wheel (the parent of bgMod) and the shadow turn from angle A[i] to A[i + 1] (A the
// global PowerGearAngleArray) between two steps, shaped by slowCurve after a hit.

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "game/gears/GearBase.h"

class GearPower : public GearBase {
public:
    GearPower() = default;
    GearPower(const GearPower& other)
        : GearBase(other), clockwise(other.clockwise), slowCurve(other.slowCurve), highEft(other.highEft) {}

    // Authored: the turning sense passed to the drives, the wheel's curve after a hit, the
    // high-speed effect.
    bool clockwise = true;
    engine::AnimationCurve slowCurve;
    engine::Ref<engine::GameObject> highEft;

    // The drive order around the gear: up, left, down, right.
    static constexpr std::array<engine::Vector2Int, 4> _locOrder{
        engine::Vector2Int(0, 1), engine::Vector2Int(-1, 0), engine::Vector2Int(0, -1), engine::Vector2Int(1, 0)};

    GearType gearType() const override { return GearType::PowerGear; }

    // Keeps the cell; the first step comes after T[0].
    void Init(engine::Vector2Int location);
    int32_t LinkCount() const { return _linkCount; }
    // Recounts the neighbour cells that hold a driven gear.
    void UpdatePower();
    float Speed() const;
    float Rate() const;
    float HighTime() const { return _highTime; }
    // highEft shows exactly while the value is above 0 (switched when the sign changes).
    void SetHighTime(float value);

    float NextTime() const { return _nextTime; }
    float Time() const { return _time; }
    int32_t CurIndex() const { return _curIndex; }
    // The wheel's angle as last set.
    float WheelAngle() const { return _wheelAngle; }

protected:
    void OnUpdate(float delta) override;

private:
    void TurnWheel();

    bool _delay = false;
    float _nextTime = 0.0F;
    float _time = 0.0F;
    int32_t _curIndex = 0;
    int32_t _linkCount = 0;
    float _highTime = 0.0F;
    float _wheelAngle = 0.0F;
};
