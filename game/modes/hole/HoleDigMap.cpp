/*
 * Builds the ring of pipes and the inner cells of the hole mode's map before the base map wakes.
 * The size comes from MapSize and is checked first, since TileAt relies on it to place a start
 * pipe. TileAt decides kind, name and rotation from the coordinates alone, and BuildTiles
 * instantiates the matching template for each cell. The remaining overrides supply the phase event
 * and the ball count.
 */
#include "game/modes/hole/HoleDigMap.h"

#include <cmath>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/BonusGrid.h"
#include "lang/Exceptions.h"

HoleDigMap::HoleDigMap(const HoleDigMap& other)
    : BonusMap(other),
      cornerTemplate(other.cornerTemplate),
      borderTemplate(other.borderTemplate),
      normalTemplate(other.normalTemplate),
      startTemplate(other.startTemplate) {}

// The order of the tests matters: corners come before edges, because a corner cell also satisfies
// two edge tests, and the start comes before the plain left border. With 5 columns and 7 rows, c
// is ceil(3.5) = 4, so the start is cell (0, 4) and the rest of column 0 between the corners is
// border.
HoleDigMap::Tile HoleDigMap::TileAt(int32_t j, int32_t i, int32_t mapX, int32_t mapY) {
    const auto c = static_cast<int32_t>(std::ceil(static_cast<double>(mapY) * 0.5));
    const bool left = j == 0;
    const bool right = j == mapX - 1;
    const bool bottom = i == 0;
    const bool top = i == mapY - 1;
    if (left && bottom) return {TileKind::Corner, "CornerPipe", 180.0F};
    if (left && top) return {TileKind::Corner, "CornerPipe", 90.0F};
    if (right && bottom) return {TileKind::Corner, "CornerPipe", 270.0F};
    if (right && top) return {TileKind::Corner, "BoardPipe", 0.0F};
    if (left && i == c) return {TileKind::Start, "", 90.0F};
    if (left) return {TileKind::Border, "BoardPipe", 90.0F};
    if (right) return {TileKind::Border, "BoardPipe", 270.0F};
    if (bottom) return {TileKind::Border, "BoardPipe", 180.0F};
    if (top) return {TileKind::Border, "BoardPipe", 0.0F};
    // The negative rotation tells BuildTiles to keep the template's own rotation, as the empty
    // name of the start tile keeps its name.
    return {TileKind::Normal, "Normal", -1.0F};
}

void HoleDigMap::CheckSize(int32_t mapX, int32_t mapY, const std::string& table) {
    // With 3 rows c is ceil(1.5) = 2, the top row, where the corner test wins and no start would
    // be made. With 4 rows c is 2 and the top row is 3.
    if (mapY <= 3)
        throw lang::InvalidOperationException(table + ": mapY " + std::to_string(mapY) +
                                              " leaves the start pipe on a corner (at least 4 rows are needed)");
    if (mapX < 2)
        throw lang::InvalidOperationException(table + ": mapX " + std::to_string(mapX) +
                                              " leaves no pipe ring (at least 2 columns are needed)");
}

HoleDigMap::Size HoleDigMap::MapSize() const {
    const auto& hole = cfg::Tables::Instance().TblHoleDigGameConfig();
    return {hole.MapX(), hole.MapY(), "tblholediggameconfig"};
}

void HoleDigMap::Awake() {
    isLittleGame = true;
    const Size size = MapSize();
    CheckSize(size.x, size.y, size.table);
    BuildTiles(size.x, size.y);
    // Comes last so that the base map wakes with the cells and startPipeline in place.
    BonusMap::Awake();
}

void HoleDigMap::BuildTiles(int32_t mapX, int32_t mapY) {
    engine::GridLayoutGroup* layout = gridLayout.Get();
    if (!layout) throw lang::InvalidOperationException("HoleDigMap: no grid layout");
    layout->SetConstraintCount(mapX);
    // Cells are created column by column: cell (j, i) is number j * mapY + i, counted from 0.
    // Swapping the loops would change that order in the layout.
    for (int32_t j = 0; j < mapX; ++j) {
        for (int32_t i = 0; i < mapY; ++i) {
            const Tile tile = TileAt(j, i, mapX, mapY);
            BonusGrid* source = nullptr;
            switch (tile.kind) {
                case TileKind::Corner: source = cornerTemplate.Get(); break;
                case TileKind::Border: source = borderTemplate.Get(); break;
                case TileKind::Normal: source = normalTemplate.Get(); break;
                case TileKind::Start: source = startTemplate.Get(); break;
            }
            if (!source) throw lang::InvalidOperationException("HoleDigMap: a tile template is not set");
            BonusGrid* cell = engine::Object::Instantiate(source, layout->transform());
            if (!tile.name.empty()) cell->gameObject()->SetName(tile.name);
            if (tile.rotation >= 0.0F)
                cell->transform()->SetLocalEulerAngles(engine::Vector3(0.0F, 0.0F, tile.rotation));
            if (tile.kind == TileKind::Start) startPipeline = engine::Ref<BonusGrid>(cell);
        }
    }
}

const GameEvent<E_Phase, E_Phase>& HoleDigMap::PhaseEvent() const {
    return E_CustomEvent::HoleDigPhaseChange;
}

int32_t HoleDigMap::StartBallCount() const {
    return cfg::Tables::Instance().TblHoleDigGameConfig().BallCount();
}
