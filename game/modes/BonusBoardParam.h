#pragma once
// BonusBoardParam: the value that describes a board anywhere in the board game: on a map
// cell, in a shop offer, while dragged. `config` is the board row (none: an empty slot, as in
// a shop offer that holds nothing), `_lv` the level from 1, `pick` the sides up, right, down,
// left (in this order) that carry a pick, `canMove` false for a fixed start board.
//
// The pick set is four sides by its type, so a set of another length cannot be made.
// Two parameters are the same board when they have the same row and level; merging two of
// them raises the level by one and joins their picks. Prices read the global settings, the
// carried cards and the run's choices.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "config/gen/Modes.h"

class BonusBoardParam {
public:
    std::shared_ptr<const cfg::BonusBoardConfig> config;
    int32_t _lv = 0;
    std::array<bool, 4> pick{};
    bool canMove = false;

    BonusBoardParam() = default;
    BonusBoardParam(std::shared_ptr<const cfg::BonusBoardConfig> row, int32_t level,
                    std::array<bool, 4> picks, bool movable)
        : config(std::move(row)), _lv(level), pick(picks), canMove(movable) {}
    // A parameter with a random pick set (BonusBoard::CreateRandomPick).
    static BonusBoardParam WithRandomPick(std::shared_ptr<const cfg::BonusBoardConfig> row, int32_t level,
                                          bool movable);
    // The offer of a board-shop row: its board at its level, movable; number boards get
    // random picks, the others the row's Pick sides (random when it names none).
    static BonusBoardParam CreateParam(const cfg::BonusBoardShopConfig& shopRow);

    int32_t Lv() const { return _lv; }
    // An empty slot: no board row.
    bool IsEmpty() const { return config == nullptr; }

    // Movable and below the global BonusMaxBoardLv.
    bool CanUpgrade() const;
    // The same row and the same level.
    bool IsSameBoard(const BonusBoardParam& other) const;
    // When `other` is the same board and this one can be upgraded: one level up, each side
    // carrying a pick when either carried one; true. Otherwise false and nothing changes.
    bool TryUpgrade(const BonusBoardParam& other);

    // Cost × level.
    int32_t BaseCost() const;
    // The shop's price factor: 1, but for a card board carried in slot k (0 first),
    // 1 − the run's BuyOff(k + 1) choice, kept within 0 ... 1.
    float CostScale() const;
    // Global BonusBoardSellRate × Cost × level, rounded down.
    int32_t SellPrice() const;
    // The charge the board gives to balls: the row's BallCharge × level.
    float BallCharge() const;
    // The speed gear it raises balls to: the level for a speed board, else 0.
    int32_t BallGear() const;
    // A speed board's ball speed: global BonusBallSpeed at the level (element 0 outside
    // the list); 0 for other boards.
    float BallSpeed() const;

    // The background picture of the board.
    std::string BgPath() const;
    // The background picture of a notch at a level (kept within 1 ... BonusMaxBoardLv).
    static std::string GetBgPath(cfg::E_Direction notch, int32_t level);
    // The picture's address for a level as shown (no limits applied).
    static std::string BgPicture(cfg::E_Direction notch, int32_t shownLevel);
};
