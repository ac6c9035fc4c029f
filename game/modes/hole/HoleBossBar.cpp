/*
 * Turns hit points into a bar count and a top-bar fill, remembering the last values so that a
 * repeat reports no change.
 */
#include "game/modes/hole/HoleBossBar.h"

#include <cmath>

#include "lang/Exceptions.h"

HoleBossBar::HoleBossBar(float everyBarSpend, float openingHp, const std::string& table)
    : everyBarSpend_(everyBarSpend), finalBarIndex_(0) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(everyBarSpend > 0.0F))
        throw lang::InvalidOperationException(table + ": BossHpBarValue " + std::to_string(everyBarSpend) +
                                              " must be above 0 (hit points per bar of the boss)");
    finalBarIndex_ = BarsOf(openingHp);
}

int32_t HoleBossBar::BarsOf(float hp) const {
    return static_cast<int32_t>(std::ceil(hp / everyBarSpend_));
}

float HoleBossBar::TopFill(float hp) const {
    return std::fmod(hp, everyBarSpend_) / everyBarSpend_;
}

HoleBossBar::Change HoleBossBar::Update(float hp) {
    Change change;
    change.bars = lastBarIndex_;
    if (hp == lastHp_) return change;
    lastHp_ = hp;
    const int32_t bars = BarsOf(hp);
    change.bars = bars;
    if (bars == lastBarIndex_) return change;
    change.changed = true;
    lastBarIndex_ = bars;
    // changeNum_ counts the earlier changes. With 10 bars at opening, the first count seen (0 to
    // 10) meets changeNum_ 0; the drop to 3 meets 7 and rewards; the drop to 2 meets 8, and 8 + 2
    // is 10.
    change.reward = changeNum_ != 0 && finalBarIndex_ != changeNum_ && finalBarIndex_ != changeNum_ + 1 &&
                    finalBarIndex_ != changeNum_ + 2;
    changeNum_ += 1;
    return change;
}
