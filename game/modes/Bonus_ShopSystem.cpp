/*
 * Builds a weighted pool of shop rows once, in the constructor, and copies it into a working pool
 * for each draw, so that weight changes made by the rules in one draw do not reach the next. A
 * draw fills _list from the front, tutorial rows first and random picks after them, and turns each
 * row it uses into a parameter. The rules are handed both the working pool and the rows taken so
 * far.
 */
#include "game/modes/Bonus_ShopSystem.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/modes/BonusDrawRules.h"

namespace {

// The weight of a carried card's shop row: a share of 8 among the carried cards.
constexpr float kCardWeightShare = 8.0F;

}  // namespace

Bonus_ShopSystem::Bonus_ShopSystem(int32_t) {}

Bonus_ShopSystem::Bonus_ShopSystem() {
    const std::vector<int32_t> carried = BonusCardsMgr::Instance().GetList(true);
    const auto n = static_cast<float>(carried.size());
    for (const Row& row : cfg::Tables::Instance().TblBonusBoardShop().DataList()) {
        if (!row->IsShow) {
            _tempPool.Add(row, row->WeightScale);
            continue;
        }
        // A row whose board is missing or not carried stays out of the pool, so only the tutorial
        // lookup in Random can still offer it.
        const auto board = row->Board_Ref();
        // A carried board means n >= 1, so the share never divides by zero.
        if (board && std::find(carried.begin(), carried.end(), board->Id) != carried.end())
            _tempPool.Add(row, kCardWeightShare / n * row->WeightScale);
    }
    _rules.push_back(std::make_unique<BonusWaveWeightRule<cfg::BonusBoardShopConfig>>(
        &cfg::WaveInfo::ShopWeights, "tblbonusboardshop"));
    _rules.push_back(std::make_unique<Korvo::MaxAppearLimit<Row>>(
        [](const Row& row) { return row ? row->MaxAppearLimit : 0; }));
}

Bonus_ShopSystem::~Bonus_ShopSystem() = default;

void Bonus_ShopSystem::Random(std::array<BonusBoardParam, 3>& out) {
    auto& tables = cfg::Tables::Instance();
    _list.clear();
    _listParam.clear();
    if (const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance(); loop && loop->LevelConfig()) {
        if (const auto teach = tables.TblTeachBounceConfig().Get(loop->LevelConfig()->Id, loop->CurWaveIdx(),
                                                                 _refreshCount)) {
            for (const std::string* key : {&teach->ShopItemId0, &teach->ShopItemId1, &teach->ShopItemId2})
                if (Row row = tables.TblBonusBoardShop().GetOrDefault(*key)) _list.push_back(std::move(row));
        }
    }
    // Raised after the lookup above, so the first draw after ClearRefreshCount looks up count 0
    // and the second count 1.
    _refreshCount += 1;

    _tempPool.CopyTo(_pool);
    for (const auto& rule : _rules)
        rule->ApplyRuleStart(_pool, _list);
    // With one tutorial row, slot 0 takes it and slots 1 and 2 are drawn, the rules running again
    // before each pick.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i >= _list.size()) {
            for (const auto& rule : _rules)
                rule->ApplyRuleEvery(_pool, _list);
            Row drawn;
            if (!_pool.TryRandom(drawn)) {
                engine::Debug::LogError("can not randomly pick random pool item");
                break;
            }
            _list.push_back(std::move(drawn));
        }
        _listParam.push_back(BonusBoardParam::CreateParam(*_list[i]));
    }
    // Writes every slot, so no offer of the previous draw stays in out.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = i < _listParam.size() ? _listParam[i] : BonusBoardParam{};
    _listParam.clear();
}
