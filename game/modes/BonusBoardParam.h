#pragma once
// BonusBoardParam: the value that describes a board anywhere in the board game: on a map
// cell, in a shop offer, while dragged. `config` is the board row (none: an empty slot, as in
// a shop offer that holds nothing), `_lv` the level from 1, `pick` the sides up, right, down,
// left (in this order) that carry a pick, `canMove` false for a fixed start board.
//
// The board game's rules on it (upgrades, prices, picks drawn at random) join the value with
// the boards themselves.

#include <array>
#include <cstdint>
#include <memory>

#include "config/gen/Modes.h"

struct BonusBoardParam {
    std::shared_ptr<const cfg::BonusBoardConfig> config;
    int32_t _lv = 0;
    std::array<bool, 4> pick{};
    bool canMove = false;

    BonusBoardParam() = default;
    BonusBoardParam(std::shared_ptr<const cfg::BonusBoardConfig> row, int32_t level,
                    std::array<bool, 4> picks, bool movable)
        : config(std::move(row)), _lv(level), pick(picks), canMove(movable) {}

    int32_t Lv() const { return _lv; }
    // An empty slot: no board row.
    bool IsEmpty() const { return config == nullptr; }
};
