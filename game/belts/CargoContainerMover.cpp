/*
 * Walks a container along the Next links, one cell per leg. Init starts the first leg, OnUpdate
 * advances it and each OnMotionEnd call starts another. The container registers with a cell when
 * it sets off towards it, not when it arrives.
 */
#include "game/belts/CargoContainerMover.h"

#include "engine/core/Transform.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/Cargo.h"

namespace TransmissionBelt {

void CargoContainerMover::Init(float speed) {
    Speed = speed;
    BeltGrid* start = StartGrid.Get();
    if (!start) return;
    transform()->SetPosition(start->transform()->position());
    current = start->Next;
    BeltGrid* next = current.Get();
    if (!next) return;
    next->SetCurrentMover(this);
    moveMotion.Set(Speed, transform(), next->transform()->position());
}

void CargoContainerMover::OnMotionEnd() {
    BeltGrid* from = current.Get();
    if (!from || !from->Next.Get()) return;
    current = from->Next;
    BeltGrid* cell = current.Get();
    const engine::Vector3 direction = moveMotion.Set(Speed, transform(), cell->transform()->position());
    transform()->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up, direction));
    cell->SetCurrentMover(this);
    Cargo* cargo = _currentCargo.Get();
    if (!cargo) return;
    // The cargo stays upright while its container turns.
    cargo->transform()->SetRotation(engine::Quaternion::identity);
    const auto& gate = cell->gateConfig();
    // The id is recorded before onPassGate is tested, so a gate counts as passed even with no
    // listener; on a second lap insert gives false.
    if (gate && cargo->GateID.insert(gate->Id).second && onPassGate)
        onPassGate(gate, cell, cargo, &cargo->cargoData);
}

void CargoContainerMover::SetCurrentCargo(Cargo* cargo) {
    _currentCargo = engine::Ref<Cargo>(cargo);
}

void CargoContainerMover::SetSpeed(float speed) {
    // The field serves the legs to come, the motion the leg under way.
    Speed = speed;
    moveMotion.SetSpeed(speed);
}

}  // namespace TransmissionBelt
