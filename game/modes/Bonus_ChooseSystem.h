#pragma once
// Bonus_ChooseSystem: deals the three upgrades the choose page offers each time the choose
// level rises. Constructing one makes it the process-wide Instance; the game mode releases it
// when it ends (OnRelease).
//
// The deal (the pool of choices that suit the carried cards, its rules and the tutorial's
// forced picks) comes with the board game.

#include "library/InstanceClass.h"

class Bonus_ChooseSystem : public Korvo::InstanceClass<Bonus_ChooseSystem> {
public:
    Bonus_ChooseSystem() = default;
};
