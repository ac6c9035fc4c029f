/*
 * Sends a cargo in a jump to a bottom cell and holds it in that cell's queue until it has landed
 * and the cell's container is empty. AddCargo chooses the cell and queues; each ProcessCargos call
 * then hands over at most one cargo per cell.
 */
#include "game/belts/BeltImport.h"

#include "game/belts/BeltGrid.h"
#include "game/belts/BeltSearch.h"
#include "game/belts/Cargo.h"
#include "game/belts/CargoContainerMover.h"
#include "library/RandomSource.h"

namespace TransmissionBelt {

int BeltImport::FindClosestGridIndex(float x, const std::vector<engine::Ref<BeltGrid>>& cells) {
    return BeltSearch::FindClosestGridIndex(x, cells);
}

const std::vector<BeltGrid*>& BeltImport::GetClosestTwoGrids(
    float x, const std::vector<engine::Ref<BeltGrid>>& cells) {
    // Cleared first, so an early return does not hand out the pair of the previous call.
    _twoGrids[0] = nullptr;
    _twoGrids[1] = nullptr;
    if (cells.size() < 2 || !BeltSearch::WithinSpan(x, cells)) return _twoGrids;
    const int n = static_cast<int>(cells.size());
    const int c = FindClosestGridIndex(x, cells);
    // With three cells the search answers 0 or 1, so first + 1 stays in range.
    const int first = c >= n - 1 ? c - 1 : c;
    _twoGrids[0] = cells[static_cast<std::size_t>(first)].Get();
    _twoGrids[1] = cells[static_cast<std::size_t>(first + 1)].Get();
    return _twoGrids;
}

void BeltImport::AddCargo(Cargo* cargo) {
    if (!cargo) return;
    const auto& two = GetClosestTwoGrids(cargo->transform()->position().x, bottomGrids);
    if (!two[0] || !two[1]) return;
    BeltGrid* cell = two[static_cast<std::size_t>(Korvo::detail::RandomSource::Range(0, 2))];
    cargo->MoveParabola(cell->TopPos() + engine::Vector3::up * cargo->HalfSizeY());
    Add(cell, cargo);
}

std::deque<engine::Ref<Cargo>>* BeltImport::QueueOf(BeltGrid* cell, bool make) {
    for (auto& [owner, queue] : waitForInPathCargos)
        if (owner.Get() == cell) return &queue;
    if (!make) return nullptr;
    // Growing the vector can move the queues, so a pointer from QueueOf holds only until the next
    // queue is made.
    waitForInPathCargos.emplace_back(engine::Ref<BeltGrid>(cell), std::deque<engine::Ref<Cargo>>{});
    return &waitForInPathCargos.back().second;
}

void BeltImport::Add(BeltGrid* cell, Cargo* cargo) {
    if (!cell) return;
    QueueOf(cell, true)->emplace_back(cargo);
}

void BeltImport::ProcessCargos() {
    for (const auto& cell : bottomGrids)
        RemoveCargo(cell.Get());
}

void BeltImport::RemoveCargo(BeltGrid* cell) {
    if (!cell) return;
    auto* queue = QueueOf(cell, false);
    CargoContainerMover* container = cell->CurrentMover();
    if (!queue || queue->empty() || !container || container->HasCargo()) return;
    Cargo* cargo = queue->front().Get();
    // A front cargo still in its jump holds back those behind it; a destroyed one is dropped and
    // ends this call's turn.
    if (cargo && !cargo->End()) return;
    queue->pop_front();
    if (!cargo) return;
    if (onCargoOnBeltUp) onCargoOnBeltUp(cargo);
    // Occupies the container before the cargo reaches it, so the next call finds HasCargo true.
    container->SetCurrentCargo(cargo);
    cargo->MoveToAndChase(cell->transform()->position(), container->transform());
}

void BeltImport::RemoveAll() {
    for (auto& entry : waitForInPathCargos)
        entry.second.clear();
}

}  // namespace TransmissionBelt
