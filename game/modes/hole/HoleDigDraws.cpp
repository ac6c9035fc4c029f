/*
 * Fills the pools from which the hole mode draws shop boards and choices, and attaches the rules
 * that shape each draw. Both constructors filter table rows once and add the survivors with their
 * weights; rules then adjust the weights while drawing. The shop depends on the cards carried when
 * it is constructed, the choices on the levels taken so far, which are read again during the
 * draws.
 */
#include "game/modes/hole/HoleDigDraws.h"

#include <algorithm>
#include <string>

#include "config/gen/Tables.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/hole/HoleDiggingGameData.h"

namespace {

using P = cfg::E_BonusChooseProperty;

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// ---- HoleDigShopMgr ----

HoleDigShopMgr::HoleDigShopMgr() {
    auto& tables = cfg::Tables::Instance();
    const std::vector<int32_t> carried = BonusCardsMgr::Instance().GetList(true);
    // The result follows the order of UseCardArray, and the second test keeps an id listed twice
    // from entering twice. The list must be complete before FillSideModeShop, which filters by it.
    for (const int32_t id : tables.TblHoleDigGameConfig().UseCardArray())
        if (Contains(carried, id) && !Contains(usableCards_, id)) usableCards_.push_back(id);
    FillSideModeShop(usableCards_);
}

// ---- the side modes' shop pool ----

void SideModeShopPool::FillSideModeShop(const std::vector<int32_t>& cards) {
    for (const Row& row : cfg::Tables::Instance().TblBonusBoardShop().DataList()) {
        // A row without its board could never become an offer.
        const auto board = row->Board_Ref();
        if (row->Lv != 1 || !board) continue;
        if (row->IsShow && !Contains(cards, board->Id)) continue;
        _tempPool.Add(row, row->WeightScale);
    }
    _rules.push_back(std::make_unique<Korvo::MaxAppearLimit<Row>>(
        [](const Row& row) { return row ? row->MaxAppearLimit : 0; }));
}

// ---- HoleDigChooseMgr ----

HoleDigChooseMgr::HoleDigChooseMgr() : Bonus_ChooseSystem(0) {
    auto& tables = cfg::Tables::Instance();
    const auto& hole = tables.TblHoleDigGameConfig();
    const std::vector<std::string>& names = hole.ThreeChoose();
    const auto slots = static_cast<int32_t>(hole.UseCardArray().size());
    for (const Row& row : tables.TblBonusChoose().DataList()) {
        if (std::find(names.begin(), names.end(), row->Key) == names.end()) continue;
        // The distance from BuyOff1 is used as a slot index: with 3 entries in UseCardArray,
        // distances 0 to 2 pass and 3 or more are skipped.
        if (row->Property >= P::BuyOff1 && row->Property <= P::BuyOff8 &&
            static_cast<int32_t>(row->Property) - static_cast<int32_t>(P::BuyOff1) >= slots)
            continue;
        _tempPool.Add(row, row->WeightScale);
    }
    _rules.push_back(std::make_unique<HoleWeightIndexRule>());
    _rules.push_back(std::make_unique<HoleChooseCapRule>());
    _rules.push_back(std::make_unique<Korvo::EliminateDuplicates<Row>>());
    StartListening();
}

// ---- rules ----

void HoleWeightIndexRule::ApplyRuleStart(Korvo::RandomRulePool<Bonus_ChooseSystem::Row>& pool,
                                         const std::vector<Bonus_ChooseSystem::Row>&) {
    // Every weight is written anew from its row, so a weight changed earlier in this pool does not
    // last into the next draw.
    for (std::size_t i = 0; i < pool.Items.size(); ++i)
        pool.Weights[i] = pool.Items[i] ? pool.Items[i]->WeightScale : 0.0F;
}

void HoleChooseCapRule::ApplyRuleEvery(Korvo::RandomRulePool<Bonus_ChooseSystem::Row>& pool,
                                       const std::vector<Bonus_ChooseSystem::Row>&) {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    if (!data) return;
    // A capped entry gets weight 0 but stays in the pool, so Items and Weights keep matching
    // indexes. With a cap of 10, level 9 can still be dealt and level 10 cannot.
    for (std::size_t i = 0; i < pool.Items.size(); ++i)
        if (pool.Items[i] && data->GetChooseLv(pool.Items[i]->Key) >= HoleDiggingGameData::ChoiceCap(*pool.Items[i]))
            pool.Weights[i] = 0.0F;
}
