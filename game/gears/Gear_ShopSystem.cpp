/*
 * Draws shop offers from a weighted pool in two stages. The constructor filters the table once
 * into _tempPool, which draws never change; Random copies it to _pool, where the rules may alter
 * weights freely. WeightIndexRule acts once per draw and MaxLimit before each pick, reading the
 * picks so far from _list. Both pools and the list belong to the component, so _list has to be
 * empty again when a draw ends.
 */
#include "game/gears/Gear_ShopSystem.h"

#include <algorithm>
#include <optional>

#include "config/gen/Gear.h"
#include "config/gen/Tables.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/BonusCardsMgr.h"
#include "library/ArrayUtil.h"

namespace {

using Row = Gear_ShopSystem::Row;
using Pool = Korvo::RandomRulePool<Row>;

// The card type offered only while carried.
constexpr int32_t kCarriedOnlyCardType = 5;

// Each row's weight times the current wave's weight of its class.
class WeightIndexRule final : public Gear_ShopSystem::Rule {
public:
    void ApplyRuleStart(Pool& pool, const std::vector<Row>&) override {
        const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
        const std::vector<float>* weights = loop ? &loop->CurWaveInfo().ShopWeights : nullptr;
        for (std::size_t i = pool.Items.size(); i-- > 0;) {
            const int32_t index = pool.Items[i] ? pool.Items[i]->WeightIndex : -1;
            const bool known = weights && index >= 0 && static_cast<std::size_t>(index) < weights->size();
            // A base weight of 2 in a class the wave weighs at 30 becomes 60. Without a loop, or
            // with an index outside the list, the weight is 0 and the row drops out of this draw.
            pool.Weights[i] *= known ? (*weights)[static_cast<std::size_t>(index)] : 0.0F;
        }
    }
    void ApplyRuleEvery(Pool&, const std::vector<Row>&) override {}
};

// A row picked MaxAmount times is kept out.
class MaxLimit final : public Gear_ShopSystem::Rule {
public:
    void ApplyRuleStart(Pool&, const std::vector<Row>&) override {}
    void ApplyRuleEvery(Pool& pool, const std::vector<Row>& picks) override {
        for (std::size_t i = 0; i < pool.Items.size(); ++i) {
            const Row& row = pool.Items[i];
            const auto count = std::count(picks.begin(), picks.end(), row);
            // Picks are counted by pointer, so two table rows with equal contents have separate
            // limits. With MaxAmount 1 a row is out after its first pick; with 0 it is out from
            // the start. The zero lasts until the next draw copies the base weights again.
            if (row && count >= row->MaxAmount) pool.Weights[i] = 0.0F;
        }
    }
};

// `carried` is read from the card manager the first time a card asks for it.
bool IsOfferable(const cfg::TblInnerShopConfig& row, std::optional<std::vector<int32_t>>& carried) {
    if (row.Type != cfg::E_InnerShopItemType::Gear) return true;
    const auto card = row.GearCardConfig_Ref();
    const GameSaveData* save = SaveDataModule::GameSave();
    if (!card || !save || !save->IsUnlock(cfg::E_ResType::BoardCard, card->Id)) return false;
    if (card->CardType != kCarriedOnlyCardType) return true;
    // The optional tells "not asked yet" from "carries nothing", so an empty list is not fetched
    // again for each further card.
    if (!carried) carried = BonusCardsMgr::Instance().GetList(true);
    return std::find(carried->begin(), carried->end(), card->Id) != carried->end();
}

}  // namespace

Gear_ShopSystem::Gear_ShopSystem() {
    auto& table = cfg::Tables::Instance().TblInnerShop();
    // If the table is not loaded the pool stays empty, and Random then returns three empty slots.
    if (table.Inited()) {
        std::optional<std::vector<int32_t>> carried;
        for (const Row& row : table.DataList())
            if (row && IsOfferable(*row, carried)) _tempPool.Add(row, row->WeightScale);
    }
    _rules.push_back(std::make_unique<WeightIndexRule>());
    _rules.push_back(std::make_unique<MaxLimit>());
}

Gear_ShopSystem::~Gear_ShopSystem() = default;

Gear_ShopSystem::Offer Gear_ShopSystem::Random() {
    Offer offer{};
    _tempPool.CopyTo(_pool);
    for (const auto& rule : _rules)
        rule->ApplyRuleStart(_pool, _list);
    while (_list.size() < offer.size()) {
        for (const auto& rule : _rules)
            rule->ApplyRuleEvery(_pool, _list);
        Row row;
        // A failed pick ends the draw, as nothing that could raise a weight happens between tries.
        if (!_pool.TryRandom(row)) break;
        _list.push_back(std::move(row));
    }
    std::copy_n(_list.begin(), std::min(_list.size(), offer.size()), offer.begin());
    _list.clear();
    // Shuffled after the copy, so empty slots can land anywhere in the offer; callers must check
    // each one, not stop at the first.
    Korvo::ArrayUtil::ShuffleSelf(offer);
    return offer;
}
