// The in-battle gear shop: the offerable rows fixed at its start, three weighted offers per
// draw with the wave's weights and each row's MaxAmount, in a shuffled order.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "game/gears/Gear_ShopSystem.h"
#include "tests/game/gears/GearLoopTestSupport.h"

namespace geartest {
namespace {

class GearShop : public GearLoopTest {
protected:
    static std::vector<std::string> Keys(const Gear_ShopSystem::Offer& offer) {
        std::vector<std::string> keys;
        for (const auto& row : offer)
            keys.push_back(row ? row->Key : "");
        return keys;
    }
    static std::vector<std::string> Offerable(const Gear_ShopSystem& shop) {
        std::vector<std::string> keys;
        for (const auto& row : shop.Offerable().Items)
            keys.push_back(row->Key);
        return keys;
    }
};

TEST_F(GearShop, OffersFollowTheWaveWeightsAndEachRowsMaxAmount) {
    // Only the archer card (1) is unlocked: its gear row and every gate row are offerable.
    Save().SetInstanceLv(cfg::E_ResType::BoardCard, 1, 1);
    Save().SetInstanceLv(cfg::E_ResType::BoardCard, 2, 0);
    Save().SetInstanceLv(cfg::E_ResType::BoardCard, 3, 0);
    loop->SetWave(0);
    Gear_ShopSystem shop;
    EXPECT_EQ(Offerable(shop),
              (std::vector<std::string>{"IS_Archer", "IS_Gate_AtkUp", "IS_Gate_Double", "IS_Gate_Burn"}));
    // Unlocking later changes nothing for this shop.
    Save().SetInstanceLv(cfg::E_ResType::BoardCard, 2, 1);
    EXPECT_EQ(Offerable(shop).size(), 4u);

    std::map<std::string, int> most;
    std::set<std::vector<std::string>> orders;
    for (int draw = 0; draw < 400; ++draw) {
        const std::vector<std::string> keys = Keys(shop.Random());
        ASSERT_EQ(keys.size(), 3u);
        std::map<std::string, int> count;
        for (const auto& k : keys)
            ++count[k];
        for (const auto& [k, n] : count)
            most[k] = std::max(most[k], n);
        if (count.size() == 3u) orders.insert(keys);
    }
    EXPECT_EQ(most["IS_Archer"], 2);  // MaxAmount 2
    EXPECT_EQ(most["IS_Gate_AtkUp"], 1);
    EXPECT_EQ(most["IS_Gate_Burn"], 1);
    EXPECT_EQ(most.count(""), 0u);
    EXPECT_EQ(most.count("IS_Cannon"), 0u);
    // The same three rows come in every order (the offer is shuffled).
    std::map<std::multiset<std::string>, int> ordersOfSet;
    for (const auto& o : orders)
        ++ordersOfSet[std::multiset<std::string>(o.begin(), o.end())];
    int full = 0;
    for (const auto& [set, n] : ordersOfSet)
        full += n == 6;
    EXPECT_GT(full, 0);
}

TEST_F(GearShop, AClassWithoutWeightInTheWaveIsNeverOffered) {
    Save().SetInstanceLv(cfg::E_ResType::BoardCard, 1, 1);
    Save().SetInstanceLv(cfg::E_ResType::BoardCard, 2, 1);
    auto level = std::make_shared<cfg::GameLevelConfig1>(*cfg::Tables::Instance().TblGameLevel1().GetOrDefault(1));
    level->EnemyList[0].ShopWeights = {1.0F, 0.0F, 0.0F};
    loop->SetLevelRow(level);
    loop->SetWave(0);
    Gear_ShopSystem shop;
    for (int draw = 0; draw < 100; ++draw) {
        for (const auto& row : shop.Random()) {
            // Class 0 holds the archer (MaxAmount 2) and one gate (1): three slots fill.
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->WeightIndex, 0) << row->Key;
        }
    }
}

}  // namespace
}  // namespace geartest
