#pragma once
// Bonus_ShopSystem: draws the three board offers of the board game's shop before every
// battle (Random) and counts the draws since the last turn start (ClearRefreshCount, called
// by the turn start). Constructing one makes it the process-wide Instance; the game mode
// releases it when it ends.
//
// The pool holds every board-shop row that suits the carried cards, built once: a card
// board's row (IsShow) only when its board is carried, with weight 8 / n × WeightScale, n the
// number of carried cards, in real numbers (4 cards: 2 × WeightScale); any other row with
// its WeightScale. Each draw multiplies the weights by the current wave's ShopWeights at the
// row's WeightIndex and keeps a row from appearing more often than its MaxAppearLimit in one
// draw. The tutorial's rows for (level, wave, draws so far) come first as fixed offers.
// A draw that runs out of rows offers fewer (empty slots) and logs it once.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Modes.h"
#include "game/modes/BonusBoardParam.h"
#include "library/InstanceClass.h"
#include "library/RandomRulePool.h"

class Bonus_ShopSystem : public Korvo::InstanceClass<Bonus_ShopSystem> {
public:
    using Row = std::shared_ptr<const cfg::BonusBoardShopConfig>;

    // The full system: the pool of the carried cards and its rules.
    Bonus_ShopSystem();
    // Empty pools and no rules, for the derived shops that fill their own.
    explicit Bonus_ShopSystem(int32_t);
    ~Bonus_ShopSystem() override;

    // Replaces the three offers in `out` with the next draw (empty slots when the pool ran
    // out before three).
    virtual void Random(std::array<BonusBoardParam, 3>& out);
    void ClearRefreshCount() { _refreshCount = 0; }
    // Draws since the last turn start.
    int32_t RefreshCount() const { return _refreshCount; }
    // The base pool (rows and weights before the draw's rules).
    const Korvo::RandomRulePool<Row>& BasePool() const { return _tempPool; }

protected:
    Korvo::RandomRulePool<Row> _tempPool{4};
    Korvo::RandomRulePool<Row> _pool{4};
    std::vector<std::unique_ptr<Korvo::IRandomPoolRule<Row>>> _rules;
    std::vector<Row> _list;
    std::vector<BonusBoardParam> _listParam;
    int32_t _refreshCount = 0;
};
