#pragma once
// HoleDigMap: the pipe map of the hole-digging game, a board map whose cells it builds
// itself from four tile templates: corners, a pipe border round the edge, normal cells inside
// and the start pipe on the left column at row ceil(MapY / 2), where the ball chain enters.
// The map is MapX × MapY cells of the hole table; sizes that leave no start pipe (MapY of 3
// or less puts it on a corner) or no ring (MapX below 2) are refused naming the table.
// It hears the hole phases, places no level boards, and starts the run with the hole
// table's BallCount balls.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/modes/BonusMap.h"

class BonusGrid;

class HoleDigMap : public BonusMap {
public:
    enum class TileKind { Corner, Border, Normal, Start };
    struct Tile {
        TileKind kind = TileKind::Normal;
        // The object's name; empty keeps the template's.
        std::string name;
        // About z, in degrees; negative keeps the template's.
        float rotation = -1.0F;
    };

    HoleDigMap() = default;
    HoleDigMap(const HoleDigMap& other);

    engine::Ref<BonusGrid> cornerTemplate;
    engine::Ref<BonusGrid> borderTemplate;
    engine::Ref<BonusGrid> normalTemplate;
    engine::Ref<BonusGrid> startTemplate;

    // The tile of column j, row i of a mapX × mapY map (the first matching rule).
    static Tile TileAt(int32_t j, int32_t i, int32_t mapX, int32_t mapY);
    // Throws lang::InvalidOperationException naming the table for a size without a start
    // pipe or a ring.
    static void CheckSize(int32_t mapX, int32_t mapY, const std::string& table);

protected:
    // The map's columns and rows and the table that gives them (named when refused).
    struct Size {
        int32_t x = 0;
        int32_t y = 0;
        std::string table;
    };
    virtual Size MapSize() const;
    void Awake() override;
    const GameEvent<E_Phase, E_Phase>& PhaseEvent() const override;
    int32_t StartBallCount() const override;

private:
    void BuildTiles(int32_t mapX, int32_t mapY);
};

