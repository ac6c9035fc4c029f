#pragma once
// Gear_ShopSystem: the in-battle gear shop of the gameplay mode, a plain component the mode
// attaches with its main loop; while attached it is Instance(). It draws the shop's three
// offers from the inner shop table by weighted chance.
//
// Construction fixes the offerable rows with their base weights (WeightScale): every gate
// row, and every gear row whose card the player has unlocked (its board-card level above 0)
// and, for a card of type 5, carries into battle. Cards unlocked or carried later in the same
// level do not join.
//
// A draw (Random) starts from the base weights, multiplies each row's weight by the current
// wave's ShopWeights[WeightIndex] (a missing entry: 0), then picks one row at a time (a row
// stays in the pool: it may be picked again) with the rows already picked MaxAmount times
// kept out, until three are picked or no weight is left; slots left over stay empty. The
// offer comes back shuffled.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Shop.h"
#include "framework/runtime/GameModeCmpt.h"
#include "library/RandomRulePool.h"

class Gear_ShopSystem : public GameModeCmpt<Gear_ShopSystem> {
public:
    using Row = std::shared_ptr<const cfg::TblInnerShopConfig>;
    using Offer = std::array<Row, 3>;
    using Rule = Korvo::IRandomPoolRule<Row>;

    Gear_ShopSystem();
    Gear_ShopSystem(const Gear_ShopSystem&) = delete;
    Gear_ShopSystem& operator=(const Gear_ShopSystem&) = delete;
    ~Gear_ShopSystem() override;

    // Three offers for the current wave.
    Offer Random();
    // The offerable rows and their base weights.
    const Korvo::RandomRulePool<Row>& Offerable() const { return _tempPool; }

private:
    Korvo::RandomRulePool<Row> _tempPool{4};
    Korvo::RandomRulePool<Row> _pool{4};
    std::vector<std::unique_ptr<Rule>> _rules;
    std::vector<Row> _list;
};
