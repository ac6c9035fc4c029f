#pragma once
// Cargo: what a firing gear puts on the conveyor belt, in two halves that live in separate
// pools of the conveyor-belt system. The visual (Cargo, a world actor) is drawn, moves along
// the belt and holds the data of the units it becomes; the body (CargoPhysics, a 2D physics
// body) makes a new cargo tumble down onto the belt. While the cargo falls or waits above its
// cell, the visual copies the body; once it is handed to a container it moves on its own:
// a straight run to its cell at speed + 2, a chase of the container, then it rides the
// container as its child.

#include <memory>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/runtime/Actor.h"
#include "game/battle/CargoData.h"
#include "game/belts/MoveMotion.h"
#include "game/gears/GearCargoSpawnEvent.h"

class Actor_VFX;

namespace TransmissionBelt {

// The ids of the gates a cargo has passed, in a vector that keeps its storage when cleared.
class GateIdSet {
public:
    // True when the id was not in the set yet.
    std::pair<int32_t, bool> insert(int32_t id) {
        if (count(id)) return {id, false};
        ids_.push_back(id);
        return {id, true};
    }
    std::size_t count(int32_t id) const { return std::find(ids_.begin(), ids_.end(), id) != ids_.end() ? 1 : 0; }
    bool empty() const { return ids_.empty(); }
    std::size_t size() const { return ids_.size(); }
    void clear() { ids_.clear(); }

private:
    std::vector<int32_t> ids_;
};

class Cargo : public Actor {
public:
    Cargo() = default;
    // A copy keeps the authored plate pictures.
    Cargo(const Cargo& other)
        : Actor(other), OutOfBeltSprite(other.OutOfBeltSprite), OnBeltSprite(other.OnBeltSprite) {}

    GateIdSet GateID;
    CargoData cargoData;
    std::shared_ptr<engine::Sprite> OutOfBeltSprite;
    std::shared_ptr<engine::Sprite> OnBeltSprite;
    engine::Ref<engine::Transform> copyTrans;
    MoveMotion moveMotion;
    float speed = 0.0F;
    engine::Ref<engine::Transform> mover;

    // CargoInit, then the look: the goods picture loads, the plate shows the off-belt
    // picture when `offBelt`, else the on-belt one.
    void Init(const GearCargoSpawnEvent& event, float beltSpeed, bool offBelt);
    // Fresh data from the event: num 1, zero props (one per property id), no triggers.
    void CargoInit(const GearCargoSpawnEvent& event, float beltSpeed);
    // Recycles the effects on the cargo at once, forgets the passed gates and the body, ends
    // the motion. The data stays until the next Init.
    void Deinit();
    void ResetCopyTransform() { copyTrans = nullptr; }
    void SetCopyTransform(engine::Transform* body) { copyTrans = engine::Ref<engine::Transform>(body); }
    // An effect (a row of the effect table) attached to the cargo, recycled with it.
    void AddVFx(const std::string& path);
    void ChangeBg(const std::shared_ptr<engine::Sprite>& picture);
    void LoadSprite(const std::string& path, const std::shared_ptr<engine::Sprite>& picture);
    void MoveTo(const engine::Vector3& point);
    void MoveToMulti(const std::vector<engine::Vector3>& points);
    // Entering the belt: runs to `point` at speed + 2, then chases `container` and rides it.
    void MoveToAndChase(const engine::Vector3& point, engine::Transform* container);
    void ChasingCargoContainer(engine::Transform* container);
    // A rising jump to `end`, lasting (height above it) × 0.5 seconds, gravity 9.8.
    void MoveParabola(const engine::Vector3& end);
    void OnMoveArriveImport(engine::Transform* moved, engine::Vector3 point);
    void OnChasedSuccess(engine::Transform* moved, engine::Transform* target, engine::Vector3 point);
    // The plate's box (its picture at the cargo's scale); HalfSizeY its half height.
    engine::Bounds bounds() const;
    float HalfSizeY() const { return bounds().extents().y; }
    void SetSpeed(float value) { speed = value; }
    void Stop() { moveMotion.SetIsEnd(true); }
    bool End() const { return moveMotion.IsEnd(); }

    void OnDisable() override;

protected:
    void OnUpdate(float delta) override;

private:
    // The motion's callbacks are bound once (a pooled cargo is made ready again without
    // allocating); the run to the cell's entry is armed by MoveToAndChase.
    void BindMotionCallbacks();
    void OnMotionArrive(engine::Transform* moved, engine::Vector3 point);
    bool callbacksBound_ = false;
    bool enteringBelt_ = false;
    std::vector<::Actor_VFX*> effectsScratch_;
};

}  // namespace TransmissionBelt

// CargoPhysics: the falling body of a cargo (with a 2D rigid body). CurrentCount counts the
// bodies out of their pool; the conveyor-belt system keeps it.
class CargoPhysics : public engine::MonoBehaviour {
public:
    CargoPhysics() = default;
    CargoPhysics(const CargoPhysics& other)
        : engine::MonoBehaviour(other), horizontalSpeed(other.horizontalSpeed), torque(other.torque) {}

    float horizontalSpeed = 2.0F;
    float torque = 2.0F;
    static inline int32_t CurrentCount = 0;
    engine::Ref<TransmissionBelt::Cargo> cargo;
    engine::Ref<engine::Rigidbody2D> rb2D;
    engine::Ref<engine::Transform> trans;

    void Awake() override;
    // Dynamic, with a random sideways push and spin.
    void Work();
    // Right when a draw in [0, 1] is above 0.5, else left, at `speed`; then a spin impulse
    // drawn in [-torque, torque].
    void ApplyRandomMovement(float speed, float spin);
    void SetStop();
    void SetCargo(TransmissionBelt::Cargo* value) {
        cargo = engine::Ref<TransmissionBelt::Cargo>(value);
        Work();
    }
    TransmissionBelt::Cargo* GetCargo() const { return cargo.Get(); }
    void ResetCargo() { cargo = nullptr; }
};
