#pragma once
// BeltGridPhysicsCheck: where falling cargo lands. A 2D collider under the belt's bottom row
// stops each cargo body that touches it and queues it for the bottom cell closest to its x;
// once a frame (OnUpdateCargosToBelt, called by the belt) every bottom cell whose container is
// empty takes the first live body of its queue: the cargo leaves its body, runs to the cell and
// chases the container, and the body goes back to its pool.
//
// A body landing outside the span of the bottom cells' centres is queued as if it had landed
// on the nearer end of that span: left of it at the first cell, right of it at the cell the
// search gives for the last cell's x (the one before the last, which the search never
// returns).

#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/belts/ReuseQueue.h"

class BattleSys_ConveyBelt;
class CargoPhysics;

namespace TransmissionBelt {
class BeltGrid;
}

class BeltGridPhysicsCheck : public engine::MonoBehaviour {
public:
    using Queue = TransmissionBelt::ReuseQueue<engine::Ref<CargoPhysics>>;

    BeltGridPhysicsCheck() = default;
    BeltGridPhysicsCheck(const BeltGridPhysicsCheck& other)
        : engine::MonoBehaviour(other), BottomBeltGrid(other.BottomBeltGrid) {}

    // The bottom-row cells, left to right.
    std::vector<engine::Ref<TransmissionBelt::BeltGrid>> BottomBeltGrid;
    engine::Ref<BattleSys_ConveyBelt> ConveyBelt;

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D* collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Stops the body and queues it for its cell (the nearest end cell outside the span).
    void Land(CargoPhysics* body);
    void OnUpdateCargosToBelt();
    // Dequeues until a live, active body comes out (null when the queue runs dry).
    static CargoPhysics* GetActive(Queue& queue);
    // None for a missing list, a list of at most one cell, or x outside the span.
    static TransmissionBelt::BeltGrid* GetClosestGrid(
        float x, const std::vector<engine::Ref<TransmissionBelt::BeltGrid>>& cells);
    static int FindClosestGridIndex(float x,
                                    const std::vector<engine::Ref<TransmissionBelt::BeltGrid>>& cells);
    // Empties every queue; the waiting bodies stay where they are.
    void Clear();

    // The queue of a cell (null when it has none yet).
    Queue* QueueOf(const TransmissionBelt::BeltGrid* cell);

private:
    TransmissionBelt::BeltGrid* LandingCell(float x) const;

    std::vector<std::pair<engine::Ref<TransmissionBelt::BeltGrid>, Queue>> cargosToBelt;
};
