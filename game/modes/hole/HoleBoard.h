#pragma once
// HoleBoard: a board of the hole-digging game's pipe map. It plays as the board game's board
// (BonusBoard) with these differences:
//   - its battle is the hole loop's Battle phase (shots and melting ice happen only then);
//   - its unit, once set up, gets 30 more of base property entry 10 when the board has a
//     card-level row;
//   - a second shot follows a shot when the run's chosen Double_Shot alone beats a uniform
//     draw in [0, 1) (the board's own Double_Shot bonus does not count here);
//   - the bump restarts the board's tween player when it is not running, keeping the
//     player's arrival action as it is;
//   - set-up logs the board row's name.

#include "game/modes/BonusBoard.h"

class HoleBoard : public BonusBoard {
public:
    HoleBoard() = default;
    HoleBoard(const HoleBoard&) = default;

    // What the unit of a board with a card-level row gets on top, and where.
    static constexpr int32_t kUnitBonusProperty = 10;
    static constexpr float kUnitBonus = 30.0F;

    void Init(BonusMap& map, const BonusBoardParam& param, engine::Vector2Int location) override;
    void TweenOneShot() override;

protected:
    bool InBattle() const override;
    bool DrawDoubleShot() const override;
    void OnUnitReady(UnitActor& unit) override;
};
