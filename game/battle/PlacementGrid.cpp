/*
 * Ties the cells of the battle scene to the units standing on them and finds cells by position.
 * Each Grid collects its collider and body in Setup, and ForceSetBattle records a unit and picks
 * the mode, which in turn shows or hides the body. GridGroup::Init must have run before At can
 * return a cell. DragArea is independent of both and handles its highlight and point clamping.
 */
#include "game/battle/PlacementGrid.h"

#include <cstdlib>

#include "engine/math/Mathf.h"
#include "game/battle/UnitActor.h"

void Grid::Setup() {
    // Looked up only while unset, so running Setup again keeps the collider already found.
    if (!box) box = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (auto* b = box.Get()) b->SetEnabled(true);
    // Without a "Body" child both references stay empty, and tinting or changing the mode then has
    // no visible effect.
    if (engine::Transform* child = transform()->Find("Body")) {
        body = child->gameObject();
        spriteRenderer = child->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
}

void Grid::ForceSetBattle(UnitActor* unit) {
    battle = ActorGuid<UnitActor>(unit);
    if (!unit) {
        BattleID = 0;
        ObstacleID = 0;
        SetMode(E_GridMode::Build);
        return;
    }
    // A unit without a configuration is still stored, but with id 0, the same id an empty cell
    // has.
    const int32_t id = unit->Config() ? unit->Config()->Id : 0;
    if (unit->Tags() == cfg::E_TagType::Obstacle) {
        ObstacleID = id;
        SetMode(E_GridMode::BuildObstacle);
    } else {
        BattleID = id;
        SetMode(E_GridMode::Build);
    }
}

void Grid::OnGridTypeChangedValue(E_GridMode value) {
    if (engine::GameObject* b = body.Get()) b->SetActive(value != E_GridMode::None);
}

Grid* GridGroup::At(int32_t x, int32_t y) const {
    // Each axis is checked by itself because the flat index would hide an overrun: in a 3 by 3
    // group, x = 3 with y = 0 would land on slot 3, which belongs to (0, 1).
    if (x < 0 || y < 0 || x >= sizeX || y >= sizeY) return nullptr;
    const auto i = static_cast<std::size_t>(x + y * sizeX);
    // The sizes are public and may differ from those Init used, so the slot is checked against the
    // real array too.
    return i < grids_.size() ? grids_[i].Get() : nullptr;
}

// In a 3 by 3 group the first child gets coordinate (0, 0), index (0, 2) and slot 6, while the
// last gets coordinate (2, 2), index (2, 0) and slot 2.
void GridGroup::Init() {
    sizeX = std::abs(sizeX);
    sizeY = std::abs(sizeY);
    grids_.assign(static_cast<std::size_t>(sizeX * sizeY), engine::Ref<Grid>());
    engine::Transform* t = transform();
    int32_t child = 0;
    for (int32_t i = 0; i < sizeY; ++i) {
        for (int32_t j = 0; j < sizeX; ++j) {
            // With too few children the remaining slots stay null, and At returns null for them.
            if (child >= t->childCount()) return;
            Grid* cell = t->GetChild(child++)->gameObject()->GetComponent<Grid>();
            // The child was already counted, so one without a Grid leaves a hole and the cells
            // after it keep their places.
            if (!cell) continue;
            const int32_t y = sizeY - 1 - i;
            cell->index = engine::Vector2Int(j, y);
            cell->coordinate = engine::Vector2Int(j, i);
            grids_[static_cast<std::size_t>(j + y * sizeX)] = cell;
        }
    }
}

void DragArea::SetState(bool highlight) {
    if (engine::GameObject* h = highlightState.Get()) h->SetActive(highlight);
    if (engine::GameObject* n = normalState.Get()) n->SetActive(!highlight);
}

engine::Vector3 DragArea::ClampPos(const engine::Vector3& p) const {
    engine::BoxCollider2D* box = collider.Get();
    // Without a collider there is nothing to clamp to, and the point comes back unchanged.
    if (!box) return p;
    const engine::Bounds b = box->bounds();
    return engine::Vector3(engine::Mathf::Clamp(p.x, b.min().x, b.max().x),
                           engine::Mathf::Clamp(p.y, b.min().y, b.max().y),
                           engine::Mathf::Clamp(p.z, b.min().z, b.max().z));
}
