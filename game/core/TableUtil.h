#pragma once
// TableUtil: table lookups for gears and bonus boards that also read the player's saved
// card levels (board cards of the game record; level 0 until obtained, also while the
// record is not loaded).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "config/gen/Tables.h"

class TableUtil {
public:
    TableUtil() = delete;

    // The gear of a gear card at its saved level: the card's gear list at max(0, level - 1);
    // null when the list has no entry there.
    static std::shared_ptr<const cfg::GearConfig> GetGear(const cfg::GearCardConfig& gearCard);
    // Global PowerGearTime: element 0 x 3 + element 1 (0 for a missing element).
    static float PowerGearBaseSpeed();
    // A board without notches.
    static bool IsRect(const cfg::BonusBoardConfig& board);
    // Global BonusBallSpeed at `level`; an index outside the list reads index 0 (0 for an
    // empty list).
    static float GetBallSpeed(int32_t level);
    // 0 for a board not shown; else the saved level of its board card.
    static int32_t GetCardLv(const cfg::BonusBoardConfig& board);
    // The card-level row of the board's key at max(1, GetCardLv), or null.
    static std::shared_ptr<const cfg::BonusBoardCardLvConfig> GetBonusBoardLvConfig(
        const cfg::BonusBoardConfig& board);
    // That row's Charge, or 0 without a row.
    static float GetCharge(const cfg::BonusBoardConfig& board);
    // A board that charges balls (BallCharge > 0).
    static bool IsNumber(const cfg::BonusBoardConfig& board);
    // The unit property a board property raises (None for those that raise none).
    static cfg::E_PropertyType GetLinkPropertyType(cfg::E_BonusBoardProperty property);
    // For a direction mask other than Mid: whether it holds Up, Right, Down and Left, in that
    // order; nothing for Mid.
    static std::optional<std::array<bool, 4>> ToPick(cfg::E_Direction direction);

private:
    static int32_t SavedCardLevel(int32_t cardId);
};
