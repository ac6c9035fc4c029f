#pragma once
// BeltImport: a second way onto the belt, by a jump into one of the two bottom cells nearest
// to the cargo (chosen at random, even odds). The running belt takes its cargo through the
// landing check instead, and nothing in the game calls the import. A cargo outside the span
// of the bottom cells finds no cell and is left where it is.

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "lang/Delegate.h"

namespace TransmissionBelt {

class BeltGrid;
class Cargo;

class BeltImport : public engine::MonoBehaviour {
public:
    BeltImport() = default;
    BeltImport(const BeltImport& other) : engine::MonoBehaviour(other), bottomGrids(other.bottomGrids) {}

    lang::Action<Cargo*> onCargoOnBeltUp;
    std::vector<engine::Ref<BeltGrid>> bottomGrids;

    void AddCargo(Cargo* cargo);
    void Add(BeltGrid* cell, Cargo* cargo);
    void ProcessCargos();
    void RemoveCargo(BeltGrid* cell);
    void RemoveAll();
    // Fills and returns the reused pair (both null outside the span or with fewer than two).
    const std::vector<BeltGrid*>& GetClosestTwoGrids(float x,
                                                     const std::vector<engine::Ref<BeltGrid>>& cells);
    static int FindClosestGridIndex(float x, const std::vector<engine::Ref<BeltGrid>>& cells);

private:
    std::deque<engine::Ref<Cargo>>* QueueOf(BeltGrid* cell, bool make);

    std::vector<std::pair<engine::Ref<BeltGrid>, std::deque<engine::Ref<Cargo>>>> waitForInPathCargos;
    std::vector<BeltGrid*> _twoGrids = std::vector<BeltGrid*>(2, nullptr);
};

}  // namespace TransmissionBelt
