#pragma once
// Small components that make scene objects follow the hole-digging shaft as it scrolls:
//   MoveWithMap     moves its object by the shaft's every step while enabled;
//   UIMoveWithMap   the same, the step times the hole table's BackGroundFountSpeed (layers
//                   that scroll faster than the shaft);
//   TransformReset  snaps its object back to where it was enabled once it has travelled
//                   resetValue or more vertically.
// The followers register with the shaft when enabled (and the shaft exists) and cancel when
// disabled. MoveWithMap, on every bullet and effect of the hole game, joins the shaft's plain
// follower list (no allocation once the list has grown); the others its handler chain.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

class HoleBackGround;

class MoveWithMap : public engine::MonoBehaviour {
public:
    MoveWithMap() = default;
    MoveWithMap(const MoveWithMap& other) : engine::MonoBehaviour(other) {}
    void Move(engine::Vector3 step);
    bool Registered() const { return registeredWith_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class HoleBackGround;
    // The shaft let go of its followers (it leaves the world).
    void ShaftGone() {
        registeredWith_ = nullptr;
        followerIndex_ = -1;
    }

    HoleBackGround* registeredWith_ = nullptr;
    // Its place in the shaft's follower list, -1 outside it.
    int32_t followerIndex_ = -1;
};

class UIMoveWithMap : public engine::MonoBehaviour {
public:
    UIMoveWithMap() = default;
    UIMoveWithMap(const UIMoveWithMap& other) : engine::MonoBehaviour(other), speed(other.speed) {}
    int32_t speed = 0;
    void Move(engine::Vector3 step);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    HoleBackGround* registeredWith_ = nullptr;
};

class TransformReset : public engine::MonoBehaviour {
public:
    TransformReset() = default;
    TransformReset(const TransformReset& other) : engine::MonoBehaviour(other), resetValue(other.resetValue) {}
    float resetValue = 0.0F;
    const engine::Vector3& ResPosition() const { return resPosition_; }
    // Back at the remembered place once it has travelled resetValue or more vertically.
    void CheckReset();

protected:
    void OnEnable() override;
    void Update() override { CheckReset(); }

private:
    engine::Vector3 resPosition_;
};
