#pragma once
// IBonusMap: what the run data asks of the board game's map: the ball chain (created and
// shortened as the ball count changes), the random board upgrades that choices give, and the
// cells that take apples before a battle. The map installs itself with SetCurrent while it
// lives and clears the slot when it goes; without a map the count changes alone, upgrades
// find no board and no cell takes an apple.

#include <vector>

#include "engine/math/Vector2Int.h"
#include "game/modes/BallState.h"

class IBonusMap {
public:
    virtual ~IBonusMap() = default;

    static IBonusMap* Current() { return current_; }
    static void SetCurrent(IBonusMap* map) { current_ = map; }

    // Appends a ball of that role at that offset behind the start pipe; a body ball made while
    // the chain ends with its tail takes the tail's place and pushes the tail one interval back.
    virtual void CreateBall(BallState state, float offset) = 0;
    // Destroys the last ball of the chain; nothing when the chain is empty.
    virtual void DestroyBall() = 0;
    // Draws one board at random among the boards on the map that can move and be upgraded and
    // are number boards (true) or not (false), and merges a copy of its parameter into it, one
    // level up. False when no board qualifies.
    virtual bool UpgradeRandomBoard(bool numberBoard) = 0;
    // The cells, in the map's order (column 0 from the bottom up, then column 1, ...), that
    // take an apple: board cells that are empty or hold a number board.
    virtual void CollectAppleCells(std::vector<engine::Vector2Int>& cells) const = 0;
    // Puts an apple on a cell.
    virtual void PutApple(engine::Vector2Int cell) = 0;

private:
    static inline IBonusMap* current_ = nullptr;
};
