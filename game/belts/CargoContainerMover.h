#pragma once
// CargoContainerMover: one container of the belt. It walks from its cell to the next cell of
// the ring; the belt steps every container on together once all have arrived (OnMotionEnd).
// It carries at most one cargo, which rides it as a child, and tells onPassGate when a loaded
// container sets off towards a cell whose gate the cargo has not passed yet.

#include <memory>

#include "config/gen/Gear.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/battle/CargoData.h"
#include "game/belts/Cargo.h"
#include "game/belts/MoveMotion.h"
#include "lang/Delegate.h"

namespace TransmissionBelt {

class BeltGrid;
class Cargo;

class CargoContainerMover : public engine::MonoBehaviour {
public:
    using PassGate = lang::Action<std::shared_ptr<const cfg::GateConfig>, BeltGrid*, Cargo*, CargoData*>;

    CargoContainerMover() = default;
    CargoContainerMover(const CargoContainerMover& other)
        : engine::MonoBehaviour(other), Speed(other.Speed), StartGrid(other.StartGrid) {}

    PassGate onPassGate;
    float Speed = 2.0F;
    engine::Ref<BeltGrid> StartGrid;
    engine::Ref<BeltGrid> current;
    MoveMotion moveMotion;

    // Places the container on its start cell and sends it to the next one.
    void Init(float speed);
    // One step on: to the next cell, facing it, with the passing gate's effect.
    void OnMotionEnd();
    bool End() const { return moveMotion.IsEnd(); }
    bool HasCargo() const { return _currentCargo.Get() != nullptr; }
    Cargo* CurrentCargo() const { return _currentCargo.Get(); }
    void SetCurrentCargo(Cargo* cargo);
    void SetSpeed(float speed);
    void OnUpdate(float dt) { moveMotion.OnUpdate(dt); }

private:
    engine::Ref<Cargo> _currentCargo;
};

}  // namespace TransmissionBelt
