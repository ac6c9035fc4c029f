#pragma once
// The dragon fight's draws.
//
// FightDragonShopMgr (the process-wide Bonus_ShopSystem while it lives): three board offers
// from the side modes' pool (HoleDigDraws.h) of the boards the player may use: a board without
// a card always, a card board when its card is carried.
//
// FightDragon_ChooseSystem (the process-wide Bonus_ChooseSystem while it lives): the choices
// of the choose table marked IsDragonPlaying, weighted by WeightScale, never one taken up to
// its MaxLv (the board game's cap: taking it again would do nothing), no repeat within a deal;
// choices forced by the tutorial lead the next deal. A deal that runs out deals fewer.

#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/hole/HoleDigDraws.h"

class FightDragonShopMgr : public SideModeShopPool {
public:
    FightDragonShopMgr();
};

class FightDragon_ChooseSystem : public Bonus_ChooseSystem {
public:
    FightDragon_ChooseSystem();
};
