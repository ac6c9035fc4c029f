#pragma once
// LevelUnlockShow: the show rule of level-gated objects (a rule of Cmpt_Show). It holds while
// the player's unlocked level L (the game record's playerUnlockedLv; a new player's level
// while the record is not loaded) lies within [minLevel, maxLevel]. A negative bound is no
// bound: -1, the default of both, leaves that side open.

#include <cstdint>

#include "framework/runtime/redpoint/Cmpt_Show.h"

class LevelUnlockShow : public IShowRule {
public:
    LevelUnlockShow() = default;
    LevelUnlockShow(int32_t minLevel, int32_t maxLevel) : minLevel(minLevel), maxLevel(maxLevel) {}

    int32_t minLevel = -1;
    int32_t maxLevel = -1;

    bool Show() const override;
    // The rule for a given level.
    bool ShowAt(int32_t level) const;
};
