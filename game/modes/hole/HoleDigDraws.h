#pragma once
// The hole-digging game's draws.
//
// HoleDigShopMgr (the process-wide Bonus_ShopSystem while it lives): the shop's three board
// offers. Its pool is this mode's own: every level-1 row of the board shop whose board the
// player may use here: a board without a card (IsShow false) always, a card board only when
// the player carries its card and its id is one of HoleDigConfig.UseCardArray; each with its
// WeightScale, no row more often than its MaxAppearLimit in one draw. There is no wave here,
// so no wave weighting; a draw that runs short leaves the rest of its slots empty.
//
// HoleDigChooseMgr (the process-wide Bonus_ChooseSystem while it lives): the choices of the
// rows of the choose table named by HoleDigConfig.ThreeChoose (a BuyOff choice only for a
// slot of UseCardArray), weighted by WeightScale (HoleWeightIndexRule), never a choice at its
// hole cap (the lower of 10 and its MaxLv), no repeat within a deal.

#include <vector>

#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/Bonus_ShopSystem.h"

// The shop pool of a side mode (no wave, no tutorial offers): every level-1 board-shop row
// whose board the player may use: a board without a card always, a card board only when its
// id is in `cards`; each with its WeightScale, no row more often than its MaxAppearLimit in
// one draw. A draw that runs short leaves the rest of its slots empty.
class SideModeShopPool : public Bonus_ShopSystem {
protected:
    SideModeShopPool() : Bonus_ShopSystem(0) {}
    void FillSideModeShop(const std::vector<int32_t>& cards);
};

class HoleDigShopMgr : public SideModeShopPool {
public:
    HoleDigShopMgr();
    // The card ids of UseCardArray that the player carries.
    const std::vector<int32_t>& UsableCards() const { return usableCards_; }

private:
    std::vector<int32_t> usableCards_;
};

class HoleDigChooseMgr : public Bonus_ChooseSystem {
public:
    HoleDigChooseMgr();
};

// At the start of a draw every entry weighs its row's WeightScale.
class HoleWeightIndexRule final : public Korvo::IRandomPoolRule<Bonus_ChooseSystem::Row> {
public:
    void ApplyRuleStart(Korvo::RandomRulePool<Bonus_ChooseSystem::Row>& pool,
                        const std::vector<Bonus_ChooseSystem::Row>& result) override;
    void ApplyRuleEvery(Korvo::RandomRulePool<Bonus_ChooseSystem::Row>&,
                        const std::vector<Bonus_ChooseSystem::Row>&) override {}
};

// No choice dealt once taken up to the hole cap (the lower of 10 and its MaxLv).
class HoleChooseCapRule final : public Korvo::IRandomPoolRule<Bonus_ChooseSystem::Row> {
public:
    void ApplyRuleStart(Korvo::RandomRulePool<Bonus_ChooseSystem::Row>&,
                        const std::vector<Bonus_ChooseSystem::Row>&) override {}
    void ApplyRuleEvery(Korvo::RandomRulePool<Bonus_ChooseSystem::Row>& pool,
                        const std::vector<Bonus_ChooseSystem::Row>& result) override;
};
