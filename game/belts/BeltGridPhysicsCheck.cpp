/*
 * Catches cargo bodies that touch the belt and passes their cargo to the containers. Collisions
 * and triggers both end in Land, which stops the body and queues it at the nearest bottom cell.
 * OnUpdateCargosToBelt, called at the end of the belt's update, serves those queues in arrival
 * order, with at most one cargo for a free container.
 */
#include "game/belts/BeltGridPhysicsCheck.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/BeltSearch.h"
#include "game/belts/Cargo.h"
#include "game/belts/CargoContainerMover.h"

using TransmissionBelt::BeltGrid;

void BeltGridPhysicsCheck::Start() {
    ConveyBelt = engine::Ref<BattleSys_ConveyBelt>(BattleSys_ConveyBelt::Instance());
}

void BeltGridPhysicsCheck::OnCollisionEnter2D(engine::Collision2D* collision) {
    if (!collision || !collision->collider) return;
    if (auto* body = collision->collider->gameObject()->GetComponent<CargoPhysics>()) Land(body);
}

void BeltGridPhysicsCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (auto* body = other->gameObject()->GetComponent<CargoPhysics>()) Land(body);
}

int BeltGridPhysicsCheck::FindClosestGridIndex(float x, const std::vector<engine::Ref<BeltGrid>>& cells) {
    return TransmissionBelt::BeltSearch::FindClosestGridIndex(x, cells);
}

BeltGrid* BeltGridPhysicsCheck::GetClosestGrid(float x, const std::vector<engine::Ref<BeltGrid>>& cells) {
    // Positions outside the span are refused, so a caller that wants the end cells for them must
    // clamp x first, as LandingCell does.
    if (cells.size() <= 1 || !TransmissionBelt::BeltSearch::WithinSpan(x, cells)) return nullptr;
    return cells[static_cast<std::size_t>(FindClosestGridIndex(x, cells))].Get();
}

BeltGrid* BeltGridPhysicsCheck::LandingCell(float x) const {
    if (BottomBeltGrid.empty()) return nullptr;
    if (BottomBeltGrid.size() == 1) return BottomBeltGrid.front().Get();
    const float left = TransmissionBelt::BeltSearch::XOf(BottomBeltGrid.front());
    const float right = TransmissionBelt::BeltSearch::XOf(BottomBeltGrid.back());
    // A body beside the row goes to the nearest end cell: with cells from -3 to 3, x = 3.4 becomes
    // 3. The cells must be listed from left to right, since clamp needs left <= right.
    return GetClosestGrid(std::clamp(x, left, right), BottomBeltGrid);
}

BeltGridPhysicsCheck::Queue* BeltGridPhysicsCheck::QueueOf(const BeltGrid* cell) {
    for (auto& [owner, queue] : cargosToBelt)
        if (owner.Get() == cell) return &queue;
    return nullptr;
}

void BeltGridPhysicsCheck::Land(CargoPhysics* body) {
    if (!body) return;
    body->SetStop();
    BeltGrid* cell = LandingCell(body->transform()->position().x);
    if (!cell) return;
    Queue* queue = QueueOf(cell);
    if (!queue) {
        cargosToBelt.emplace_back(engine::Ref<BeltGrid>(cell), Queue{});
        // Taken from the vector after the insertion, which may move the entries; a Queue pointer
        // must not be kept across one.
        queue = &cargosToBelt.back().second;
    }
    queue->emplace_back(body);
}

CargoPhysics* BeltGridPhysicsCheck::GetActive(Queue& queue) {
    while (!queue.empty()) {
        CargoPhysics* body = queue.front().Get();
        queue.pop_front();
        // Bodies destroyed or switched off while waiting are discarded here, so a queue can run
        // empty without giving a result.
        if (body && body->gameObject()->activeInHierarchy()) return body;
    }
    return nullptr;
}

void BeltGridPhysicsCheck::OnUpdateCargosToBelt() {
    for (const auto& ref : BottomBeltGrid) {
        BeltGrid* cell = ref.Get();
        if (!cell) continue;
        TransmissionBelt::CargoContainerMover* container = cell->CurrentMover();
        // Tested before the queue is touched: GetActive removes what it returns, so a body taken
        // for a full container would be lost to the queue.
        if (!container || container->HasCargo()) continue;
        Queue* queue = QueueOf(cell);
        if (!queue || queue->empty()) continue;
        CargoPhysics* body = GetActive(*queue);
        if (!body) continue;
        if (TransmissionBelt::Cargo* cargo = body->GetCargo()) {
            cargo->ResetCopyTransform();
            container->SetCurrentCargo(cargo);
            cargo->MoveToAndChase(cell->transform()->position(), container->transform());
        }
        // The cargo has been read and handed to the container by now, so the body can let go of it
        // before it is given back.
        body->ResetCargo();
        if (BattleSys_ConveyBelt* system = ConveyBelt.Get())
            system->ReleasePhysics(body);
        else
            body->gameObject()->SetActive(false);
    }
}

void BeltGridPhysicsCheck::Clear() {
    // The queues are emptied but their entries stay for reuse. The bodies themselves are neither
    // released nor deactivated here.
    for (auto& entry : cargosToBelt)
        entry.second.clear();
}
