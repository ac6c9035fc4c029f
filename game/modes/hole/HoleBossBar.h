#pragma once
// HoleBossBar: the arithmetic of the boss's health bar, split in bars of `everyBarSpend`
// hit points (HoleDigConfig.BossHpBarValue, which must be above 0). The top bar shows the
// remainder of the hit points in the current bar; each change of the bar count after the
// first rewards the player (the last boss row's gold and a shop visit) while at least three
// bars remain: with 10 bars at opening, the drops to 9 … 3 bars reward, to 2, 1 and 0 not.

#include <cstdint>
#include <string>

class HoleBossBar {
public:
    // Throws lang::InvalidOperationException naming `table` for a bar value of 0 or less.
    HoleBossBar(float everyBarSpend, float openingHp, const std::string& table);

    // The bars a number of hit points fills (ceil(hp / B)).
    int32_t BarsOf(float hp) const;
    // The fill of the top bar for hp: (hp mod B) / B.
    float TopFill(float hp) const;

    struct Change {
        bool changed = false;  // the bar count differs from the last one seen
        bool reward = false;   // the change pays gold and opens the shop
        int32_t bars = 0;      // the bar count now
    };
    // The boss's hit points now; what the bar shows changes only when they moved.
    Change Update(float hp);

    float EveryBarSpend() const { return everyBarSpend_; }
    int32_t FinalBarIndex() const { return finalBarIndex_; }

private:
    float everyBarSpend_;
    int32_t finalBarIndex_;
    int32_t lastBarIndex_ = 0;
    int32_t changeNum_ = 0;
    float lastHp_ = -1.0F;
};
