/*
 * Fills the dragon fight's shop and choice pools once, at construction.
 */
#include "game/modes/dragon/FightDragonDraws.h"

#include "config/gen/Tables.h"
#include "game/modes/BonusCardsMgr.h"

FightDragonShopMgr::FightDragonShopMgr() {
    FillSideModeShop(BonusCardsMgr::Instance().GetList(true));
}

FightDragon_ChooseSystem::FightDragon_ChooseSystem() : Bonus_ChooseSystem(0) {
    for (const Row& row : cfg::Tables::Instance().TblBonusChoose().DataList())
        if (row->IsDragonPlaying) _tempPool.Add(row, row->WeightScale);
    _rules.push_back(std::make_unique<BonusChooseMaxLv>());
    _rules.push_back(std::make_unique<Korvo::EliminateDuplicates<Row>>());
    // Comes last, so that the pool and both rules are in place before the first event arrives.
    StartListening();
}
