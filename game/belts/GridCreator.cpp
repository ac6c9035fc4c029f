/*
 * Does two jobs for the belt: GridCreator collects the cells, movers, import and exports under its
 * container, and GridConfig builds a tree of such objects from a width, a height and a sprite.
 * Generate makes the root with four groups, and CalculateLoopPath walks the rectangle's rim once,
 * putting a cell and a mover at each stop. The order of that walk gives the Next and Last links,
 * the import's bottom row and the two top corners between which the exports are spread.
 */
#include "game/belts/GridCreator.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/belts/BeltExport.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/BeltImport.h"
#include "game/belts/BeltSearch.h"
#include "game/belts/CargoContainerMover.h"
#include "lang/Format.h"

namespace TransmissionBelt {

namespace {

template <class T>
std::vector<engine::Ref<T>> ActiveUnder(const engine::Ref<engine::GameObject>& root) {
    std::vector<engine::Ref<T>> out;
    engine::GameObject* go = root.Get();
    if (!go) return out;
    for (T* item : go->GetComponentsInChildren<T>(false))
        out.emplace_back(item);
    return out;
}

engine::GameObject* ChildObject(engine::Transform* parent, const std::string& name,
                                const engine::Vector3& localPosition = engine::Vector3::zero) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

}  // namespace

// ---- GridCreator ----

const std::vector<engine::Ref<BeltGrid>>& GridCreator::Grids() {
    // The flag, not an empty list, marks the search as done, so a container with no cells is
    // searched only once too. Objects added or switched on later do not show up in the result.
    if (!gridsRead_) {
        _grids = ActiveUnder<BeltGrid>(container);
        gridsRead_ = true;
    }
    return _grids;
}

const std::vector<engine::Ref<CargoContainerMover>>& GridCreator::Movers() {
    if (!moversRead_) {
        _movers = ActiveUnder<CargoContainerMover>(container);
        moversRead_ = true;
    }
    return _movers;
}

BeltImport* GridCreator::Import() {
    if (!importRead_) {
        auto all = ActiveUnder<BeltImport>(container);
        // With several imports the first one found counts; with none the reference stays empty and
        // null is returned.
        if (!all.empty()) _import = all.front();
        importRead_ = true;
    }
    return _import.Get();
}

const std::vector<engine::Ref<BeltExport>>& GridCreator::Exports() {
    if (!exportsRead_) {
        _exports = ActiveUnder<BeltExport>(container);
        exportsRead_ = true;
    }
    return _exports;
}

// ---- GridConfig ----

engine::Vector2 GridConfig::GridSize() const {
    // A sprite 128 pixels wide at 100 pixels per unit gives 1.28 units. Without a usable sprite
    // the size is zero, and Generate then sets the cells apart by spacing alone.
    if (!cellSprite || cellSprite->pixelsPerUnit() <= 0.0F) return engine::Vector2::zero;
    return engine::Vector2(cellSprite->rect().width() / cellSprite->pixelsPerUnit(),
                           cellSprite->rect().height() / cellSprite->pixelsPerUnit());
}

engine::GameObject* GridConfig::Generate(engine::Transform* parent) {
    const engine::Vector2 size = GridSize();
    const engine::Vector2 step(size.x + spacing, size.y + spacing);
    auto* root = engine::GameObject::Create("BeltGrids");
    if (parent) root->transform()->SetParent(parent, false);
    auto* grids = ChildObject(root->transform(), "Grids");
    auto* movers = ChildObject(root->transform(), "Movers");
    auto* import = ChildObject(root->transform(), "Import");
    auto* exports = ChildObject(root->transform(), "Export");
    CalculateLoopPath(width, height, step, grids->transform(), movers->transform(), import->transform(),
                      exports->transform());
    return root;
}

void GridConfig::CalculateLoopPath(int W, int H, const engine::Vector2& step, engine::Transform* grids,
                                   engine::Transform* movers, engine::Transform* import,
                                   engine::Transform* exports) {
    // A rim needs two columns and two rows: with W 1 and H 3 the walk below would visit the middle
    // cell twice. Generate still returns its root, with the four groups left empty.
    if (W < 2 || H < 2) return;
    // Centred on the root: the middle column and row sit at zero.
    const float cx = static_cast<float>(W - 1) * 0.5F;
    // With an even count no row sits at zero: H 4 gives cy 1.5 and rows at -1.5, -0.5, 0.5 and 1.5
    // steps.
    const float cy = static_cast<float>(H - 1) * 0.5F;
    auto at = [&](int c, int r) {
        return engine::Vector3(step.x * (static_cast<float>(c) - cx), step.y * (static_cast<float>(r) - cy),
                               0.0F);
    };
    // Counter-clockwise from the bottom left corner. Each side stops short of its last corner,
    // which the next side begins with, so no corner comes twice: W 5 and H 4 give 4 + 3 + 4 + 3 =
    // 14 cells.
    std::vector<engine::Vector3> path;
    for (int c = 0; c <= W - 2; ++c)
        path.push_back(at(c, 0));
    for (int r = 0; r <= H - 2; ++r)
        path.push_back(at(W - 1, r));
    for (int c = W - 1; c >= 1; --c)
        path.push_back(at(c, H - 1));
    for (int r = H - 1; r >= 1; --r)
        path.push_back(at(0, r));

    std::vector<BeltGrid*> cells;
    int k = 1;
    for (const engine::Vector3& position : path) {
        BeltGrid* cell = CreateCell(grids, k, position, step);
        CreateMover(movers, k, position, cell);
        cells.push_back(cell);
        ++k;
    }
    const std::size_t n = cells.size();
    // Closes the ring: of 14 cells, index 13 has index 0 as Next and index 0 has 13 as Last.
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero.
    for (std::size_t i = 0; i < n; ++i) {
        cells[i]->Next = engine::Ref<BeltGrid>(cells[(i + 1) % n]);
        cells[i]->Last = engine::Ref<BeltGrid>(cells[(i + n - 1) % n]);
    }

    // Indices into the walk, valid only for the path order above: for W 5 and H 4 the top right
    // corner is 7 and the top left 11.
    const int topRight = W + H - 2;
    const int topLeft = 2 * W + H - 3;
    auto* belt = import->gameObject()->AddComponent<BeltImport>();
    for (int i = 0; i < W; ++i)
        belt->bottomGrids.emplace_back(cells[static_cast<std::size_t>(i)]);

    const auto points = GetEvenlySpacedPoints(
        cells[static_cast<std::size_t>(topRight)]->transform()->localPosition(),
        cells[static_cast<std::size_t>(topLeft)]->transform()->localPosition(), exportCount);
    for (const engine::Vector3& point : points) {
        auto* holder = ChildObject(exports, lang::Format("export_{0}", 0), point);
        auto* exportObject = ChildObject(holder->transform(), "export");
        auto* port = exportObject->AddComponent<BeltExport>();
        ChildObject(exportObject->transform(), "placePoint", engine::Vector3::up * UpOffsetForPort);
        auto* check = ChildObject(exportObject->transform(), "checkPoint");
        port->checkPoint = engine::Ref<engine::Transform>(check->transform());
    }
}

BeltGrid* GridConfig::CreateCell(engine::Transform* parent, int k, const engine::Vector3& position,
                                 const engine::Vector2& step) {
    auto* go = ChildObject(parent, lang::Format("Cell_{0}", k), position);
    auto* cell = go->AddComponent<BeltGrid>();
    // The collider spans the step, spacing included, so neighbouring cells leave no gap between
    // them.
    go->AddComponent<engine::BoxCollider2D>()->SetSize(step);
    return cell;
}

CargoContainerMover* GridConfig::CreateMover(engine::Transform* parent, int k,
                                             const engine::Vector3& position, BeltGrid* cell) {
    auto* go = ChildObject(parent, lang::Format("mover_{0}", k), position);
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(cellSprite);
    picture->SetSortingOrder(sortingOrder);
    auto* mover = go->AddComponent<CargoContainerMover>();
    mover->StartGrid = engine::Ref<BeltGrid>(cell);
    return mover;
}

std::vector<engine::Vector3> GridConfig::GetEvenlySpacedPoints(const engine::Vector3& from,
                                                               const engine::Vector3& to, int n) {
    std::vector<engine::Vector3> points;
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 leaves out both ends: three points from x 2 to x -2 land at 1, 0 and
        // -1.
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(n + 1), 0.0F, 1.0F);
        points.push_back(engine::Vector3::Lerp(from, to, t));
    }
    return points;
}

int GridConfig::FindClosestGridIndex(float x, const std::vector<BeltGrid*>& cells) {
    return BeltSearch::FindClosestGridIndex(x, cells);
}

std::vector<BeltGrid*> GridConfig::GetClosestTwoGrids(float x, const std::vector<BeltGrid*>& cells) {
    std::vector<BeltGrid*> two(2, nullptr);
    if (cells.size() < 2 || !BeltSearch::WithinSpan(x, cells)) return two;
    const int n = static_cast<int>(cells.size());
    const int c = FindClosestGridIndex(x, cells);
    // The pair is the closest cell and its successor, or its predecessor when it is the last: of 5
    // cells, closest index 4 gives 3 and 4.
    const int first = c >= n - 1 ? c - 1 : c;
    two[0] = cells[static_cast<std::size_t>(first)];
    two[1] = cells[static_cast<std::size_t>(first + 1)];
    return two;
}

}  // namespace TransmissionBelt
