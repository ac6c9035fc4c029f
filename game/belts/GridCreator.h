#pragma once
// GridConfig: the authoring generator of a belt's ring (cells, containers, import and exports
// under one root); nothing in the running game calls it. GridCreator: the belt's component
// that holds the generator's settings and gives the running belt its cells, containers,
// import and exports, read once from the tree under `container`.
//
// The generated ring runs anticlockwise around a W × H rectangle, centred on the root: the
// cell of column c and row r (row 0 at the bottom) lies at
// (sx × (c − (W − 1) / 2), sy × (r − (H − 1) / 2)), where (sx, sy) is the cell picture's size
// plus the spacing.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TransmissionBelt {

class BeltGrid;
class BeltExport;
class BeltImport;
class CargoContainerMover;

class GridConfig {
public:
    int sortingOrder = 1;
    int width = 5;
    int height = 3;
    std::shared_ptr<engine::Sprite> cellSprite;
    float spacing = 0.0F;
    int exportCount = 6;
    float UpOffsetForPort = 0.8F;

    // The cell picture's size in world units (zero without a picture).
    engine::Vector2 GridSize() const;
    // The root "BeltGrids" with "Grids", "Movers", "Import" and "Export" under it, made under
    // `parent` when one is given (a template's root: the tree is then built in template space).
    engine::GameObject* Generate(engine::Transform* parent = nullptr);
    void CalculateLoopPath(int W, int H, const engine::Vector2& step, engine::Transform* grids,
                           engine::Transform* movers, engine::Transform* import, engine::Transform* exports);
    BeltGrid* CreateCell(engine::Transform* parent, int k, const engine::Vector3& position,
                         const engine::Vector2& step);
    CargoContainerMover* CreateMover(engine::Transform* parent, int k, const engine::Vector3& position,
                                     BeltGrid* cell);
    // n points from `from` to `to` at fractions i / (n + 1), i = 1 … n; none for n ≤ 0.
    static std::vector<engine::Vector3> GetEvenlySpacedPoints(const engine::Vector3& from,
                                                              const engine::Vector3& to, int n);
    // The two cells around x ((c − 1, c) at the end, else (c, c + 1)); both null outside
    // the span or with fewer than two cells.
    static std::vector<BeltGrid*> GetClosestTwoGrids(float x, const std::vector<BeltGrid*>& cells);
    static int FindClosestGridIndex(float x, const std::vector<BeltGrid*>& cells);
};

class GridCreator : public engine::MonoBehaviour {
public:
    GridCreator() = default;
    GridCreator(const GridCreator& other)
        : engine::MonoBehaviour(other), gridConfig(other.gridConfig), container(other.container) {}

    GridConfig gridConfig;
    engine::Ref<engine::GameObject> container;

    const std::vector<engine::Ref<BeltGrid>>& Grids();
    const std::vector<engine::Ref<CargoContainerMover>>& Movers();
    BeltImport* Import();
    const std::vector<engine::Ref<BeltExport>>& Exports();
    engine::Vector2 GridSize() const { return gridConfig.GridSize(); }

private:
    bool gridsRead_ = false;
    bool moversRead_ = false;
    bool importRead_ = false;
    bool exportsRead_ = false;
    std::vector<engine::Ref<BeltGrid>> _grids;
    std::vector<engine::Ref<CargoContainerMover>> _movers;
    engine::Ref<BeltImport> _import;
    std::vector<engine::Ref<BeltExport>> _exports;
};

}  // namespace TransmissionBelt
