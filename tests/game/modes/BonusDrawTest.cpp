// The board game's two draws on tables of the test's own and a seeded random source: the
// shop's three offers (carried-card weights 8 / n in reals, wave weights, MaxAppearLimit, the
// tutorial's fixed offers and their refresh count) and the choose deal (the carried cards'
// pool, board upgrades only for upgradable boards, wave weights, MaxLv, AppearHp, no repeats,
// the tutorial's forced choices); a draw without candidates gives fewer and logs once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/Bonus_ShopSystem.h"
#include "library/RandomSource.h"
#include "tests/game/modes/BoardTestSupport.h"

namespace {

using boardtest::BoardTest;
using P = cfg::E_BonusChooseProperty;
using Counts = std::map<std::string, int>;

constexpr const char* kNoPick = "can not randomly pick random pool item";
constexpr int kDraws = 200;

cfg::Json ShopRow(const std::string& key, const std::string& board, float scale, int32_t limit,
                  bool isShow = false, int32_t weightIndex = 0) {
    return {{"key", key},
            {"weightIndex", weightIndex},
            {"board", board},
            {"weightScale", scale},
            {"maxAppearLimit", limit},
            {"lv", 1},
            {"pick", 1},
            {"isShow", isShow}};
}

cfg::Json ChooseRow(const std::string& key, P property, int32_t maxLv = -1, float appearHp = 1.0F,
                    int32_t weightIndex = 0, const std::string& board = "") {
    return {{"key", key},
            {"maxLv", maxLv},
            {"property", static_cast<int32_t>(property)},
            {"value", 0.0F},
            {"board", board},
            {"boardProperties", cfg::Json::array()},
            {"weightIndex", weightIndex},
            {"weightScale", 1.0F},
            {"appearHp", appearHp},
            {"bg", 0},
            {"icon", ""},
            {"desc", ""},
            {"isDragonPlaying", true}};
}

class BonusDrawTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        BonusCardsMgr::ResetInstanceForTests();
        Korvo::detail::RandomSource::Seed(20261230U);
        // Level 1 of the shipped table, its first wave keeping weight index 1 out.
        cfg::Json levels = cfgtest::ContentRows("tblgamelevel1");
        levels[0]["enemyList"][0]["shopWeights"] = {1.0F, 0.0F};
        levels[0]["enemyList"][0]["chooseWeights"] = {1.0F, 0.0F};
        levels[0]["enemyList"][1]["shopWeights"] = {1.0F, 1.0F};
        levels[0]["enemyList"][1]["chooseWeights"] = {1.0F, 1.0F};
        cfg::Tables::Instance().InitTableJson("tblgamelevel1", levels);
        cfg::Tables::Instance().InitTableJson("tblteachbounceconfig", cfg::Json::array());
        loop->SetLevel(1);
        loop->SetWave(0);
    }
    void TearDown() override {
        BonusCardsMgr::ResetInstanceForTests();
        BoardTest::TearDown();
    }

    static void Carry(std::vector<int32_t> ids) {
        BonusCardsMgr::Instance().carryCardList() = std::move(ids);
    }
    static void ShopTable(const std::vector<cfg::Json>& rows) {
        cfg::Tables::Instance().InitTableJson("tblbonusboardshop", cfg::Json(rows));
    }
    static void ChooseTable(const std::vector<cfg::Json>& rows) {
        cfg::Tables::Instance().InitTableJson("tblbonuschoose", cfg::Json(rows));
    }

    template <class Row>
    static std::map<std::string, float> Weights(const Korvo::RandomRulePool<Row>& pool) {
        std::map<std::string, float> out;
        for (std::size_t i = 0; i < pool.Items.size(); ++i)
            out[pool.Items[i]->Key] = pool.Weights[i];
        return out;
    }

    // The boards of one draw, in offer order (empty slots as "-").
    static std::vector<std::string> Offers(Bonus_ShopSystem& shop) {
        std::array<BonusBoardParam, 3> out;
        shop.Random(out);
        std::vector<std::string> keys;
        for (const BonusBoardParam& offer : out)
            keys.push_back(offer.IsEmpty() ? "-" : offer.config->Key);
        return keys;
    }
    // The choices of one deal, in order.
    static std::vector<std::string> Deal(Bonus_ChooseSystem& choose) {
        std::array<Bonus_ChooseSystem::Row, 3> out;
        const int32_t dealt = choose.Random(out);
        std::vector<std::string> keys;
        for (int32_t i = 0; i < dealt; ++i)
            keys.push_back(out[static_cast<std::size_t>(i)]->Key);
        for (std::size_t i = static_cast<std::size_t>(dealt); i < out.size(); ++i)
            EXPECT_EQ(out[i], nullptr);
        return keys;
    }
    // How often each choice came in kDraws deals (every deal without repeats).
    static Counts DealCounts(Bonus_ChooseSystem& choose) {
        Counts counts;
        for (int i = 0; i < kDraws; ++i) {
            const std::vector<std::string> keys = Deal(choose);
            for (std::size_t a = 0; a < keys.size(); ++a)
                for (std::size_t b = a + 1; b < keys.size(); ++b)
                    EXPECT_NE(keys[a], keys[b]);
            for (const std::string& key : keys)
                ++counts[key];
        }
        return counts;
    }
};

// ---- the shop ----

// A card board's row weighs 8 / n × WeightScale in reals (3 cards: 8/3, not 2); a row of a
// board not carried, or any card row without carried cards, is left out; other rows weigh
// their WeightScale.
TEST_F(BonusDrawTest, ShopCardRowsWeighEightOverTheCarriedCountInReals) {
    ShopTable({ShopRow("S_Plain", "BB_Arrow", 0.5F, 3), ShopRow("S_Speed", "BB_Speed", 1.0F, 3, true),
               ShopRow("S_Card", "BB_Speed", 0.25F, 3, true),
               ShopRow("S_Cannon", "BB_Cannon", 1.0F, 3, true)});
    struct Case {
        std::vector<int32_t> carried;
        std::map<std::string, float> weights;
    } cases[] = {
        {{}, {{"S_Plain", 0.5F}}},
        {{4, 11, 12}, {{"S_Plain", 0.5F}, {"S_Speed", 8.0F / 3.0F}, {"S_Card", 2.0F / 3.0F}}},
        {{11, 4, 12, 13}, {{"S_Plain", 0.5F}, {"S_Speed", 2.0F}, {"S_Card", 0.5F}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried.size());
        Carry(c.carried);
        Bonus_ShopSystem shop;
        const auto weights = Weights(shop.BasePool());
        ASSERT_EQ(weights.size(), c.weights.size());
        for (const auto& [key, weight] : c.weights) {
            ASSERT_TRUE(weights.count(key)) << key;
            EXPECT_FLOAT_EQ(weights.at(key), weight) << key;
        }
    }
}

// The wave's weight 0 keeps a row out; MaxAppearLimit 1 offers a row at most once per draw,
// 2 at most twice; with weight index 1 allowed (wave 1) its row comes too.
TEST_F(BonusDrawTest, ShopWaveWeightsAndTheAppearLimitShapeEveryDraw) {
    ShopTable({ShopRow("S_Once", "BB_Arrow", 1.0F, 1), ShopRow("S_Twice", "BB_Cannon", 1.0F, 2),
               ShopRow("S_Wave1", "BB_Charge", 1.0F, 3, false, 1)});
    Bonus_ShopSystem shop;
    for (int32_t wave : {0, 1}) {
        SCOPED_TRACE(wave);
        loop->SetWave(wave);
        Counts totals;
        int twice = 0;
        for (int i = 0; i < kDraws; ++i) {
            Counts draw;
            for (const std::string& key : Offers(shop))
                ++draw[key];
            EXPECT_EQ(draw["-"], 0);
            EXPECT_LE(draw["BB_Arrow"], 1);
            EXPECT_LE(draw["BB_Cannon"], 2);
            twice += draw["BB_Cannon"] == 2 ? 1 : 0;
            for (const auto& [key, n] : draw)
                totals[key] += n;
        }
        EXPECT_GT(twice, 0);
        EXPECT_EQ(totals["BB_Charge"] > 0, wave == 1);
    }
}

// A row whose limit lets it fill all three offers does; when no row is left, the draw offers
// fewer (empty slots), logs once, and the next draw works again.
TEST_F(BonusDrawTest, ShopWithoutCandidatesOffersFewerAndLogsOnce) {
    ShopTable({ShopRow("S_Three", "BB_Arrow", 1.0F, 3)});
    {
        Bonus_ShopSystem shop;
        EXPECT_EQ(Offers(shop), (std::vector<std::string>{"BB_Arrow", "BB_Arrow", "BB_Arrow"}));
    }
    ShopTable({ShopRow("S_One", "BB_Arrow", 1.0F, 1), ShopRow("S_Out", "BB_Cannon", 1.0F, 3, false, 1)});
    Bonus_ShopSystem shop;
    for (int round = 0; round < 2; ++round) {
        engine::LogCapture log;
        EXPECT_EQ(Offers(shop), (std::vector<std::string>{"BB_Arrow", "-", "-"}));
        EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{kNoPick});
    }
    // Every weight 0: no offer at all, still no division and no endless loop.
    ShopTable({ShopRow("S_Zero", "BB_Arrow", 0.0F, 3), ShopRow("S_Card", "BB_Speed", 1.0F, 3, true)});
    Carry({});
    Bonus_ShopSystem empty;
    engine::LogCapture log;
    EXPECT_EQ(Offers(empty), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

// The tutorial's row of (level, wave, draws so far) gives the fixed offers first, skipping
// keys without a row; the second draw reads refresh count 1; ClearRefreshCount restarts.
TEST_F(BonusDrawTest, ShopTutorialOffersComeFirstByRefreshCount) {
    ShopTable({ShopRow("S_A", "BB_Arrow", 1.0F, 3), ShopRow("S_B", "BB_Cannon", 1.0F, 3),
               ShopRow("S_Random", "BB_Charge", 1.0F, 3)});
    auto teach = [](int32_t refresh, const char* a, const char* b, const char* c) {
        return cfg::Json{{"level", 1},       {"waveIndex", 0},   {"refreshCount", refresh},
                         {"shopItemId0", a}, {"shopItemId1", b}, {"shopItemId2", c},
                         {"Pick0", 1},       {"Pick1", 1},       {"Pick2", 1}};
    };
    cfg::Tables::Instance().InitTableJson(
        "tblteachbounceconfig",
        cfg::Json::array({teach(0, "S_A", "S_B", "S_A"), teach(1, "S_B", "", "S_B")}));
    Bonus_ShopSystem shop;
    EXPECT_EQ(Offers(shop), (std::vector<std::string>{"BB_Arrow", "BB_Cannon", "BB_Arrow"}));
    const std::vector<std::string> second = Offers(shop);  // two fixed, one drawn
    EXPECT_EQ(second[0], "BB_Cannon");
    EXPECT_EQ(second[1], "BB_Cannon");
    EXPECT_NE(second[2], "-");
    EXPECT_EQ(shop.RefreshCount(), 2);
    const std::vector<std::string> third = Offers(shop);  // no row for 2: all drawn
    EXPECT_EQ(std::count(third.begin(), third.end(), "-"), 0);
    shop.ClearRefreshCount();
    EXPECT_EQ(Offers(shop), (std::vector<std::string>{"BB_Arrow", "BB_Cannon", "BB_Arrow"}));
}

// Scripted draws pick by cumulative weight: Arrow 1, Cannon 3 of 4; the draw 0.2 takes
// Arrow, whose limit 1 then leaves Cannon alone (0.7 and 0.1 of the rest).
TEST_F(BonusDrawTest, ShopOffersFollowScriptedDraws) {
    ShopTable({ShopRow("S_Arrow", "BB_Arrow", 1.0F, 1), ShopRow("S_Cannon", "BB_Cannon", 3.0F, 3)});
    Bonus_ShopSystem shop;
    Korvo::detail::RandomSource::ScriptDraws({0.2F, 0.7F, 0.1F});
    EXPECT_EQ(Offers(shop), (std::vector<std::string>{"BB_Arrow", "BB_Cannon", "BB_Cannon"}));
    EXPECT_EQ(Korvo::detail::RandomSource::ScriptedLeft(), 0);
    Korvo::detail::RandomSource::ScriptDraws({0.9F, 0.0F, 0.5F});  // 3.6 of 4: Cannon first
    EXPECT_EQ(Offers(shop), (std::vector<std::string>{"BB_Cannon", "BB_Arrow", "BB_Cannon"}));
}

// ---- the choose deal ----

// Board choices need their board carried, BuyOff k needs k carried cards; the rest always.
TEST_F(BonusDrawTest, ChoosePoolFollowsTheCarriedCards) {
    std::vector<cfg::Json> rows{ChooseRow("C_Attack", P::ATTACK),
                                ChooseRow("C_Board", P::None, 1, 1.0F, 0, "BB_Speed"),
                                ChooseRow("C_NoBoard", P::None, 1, 1.0F, 0, "BB_Missing")};
    for (int k = 1; k <= 8; ++k)
        rows.push_back(ChooseRow("C_BuyOff" + std::to_string(k),
                                 static_cast<P>(static_cast<int32_t>(P::BuyOff1) + k - 1), 1));
    ChooseTable(rows);
    struct Case {
        std::vector<int32_t> carried;
        std::vector<std::string> pool;
    } cases[] = {
        {{}, {"C_Attack"}},
        {{11, 4, 12}, {"C_Attack", "C_Board", "C_BuyOff1", "C_BuyOff2", "C_BuyOff3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried.size());
        Carry(c.carried);
        Bonus_ChooseSystem choose;
        std::vector<std::string> pool;
        for (const auto& row : choose.BasePool().Items)
            pool.push_back(row->Key);
        EXPECT_EQ(pool, c.pool);
        choose.OnRelease();
    }
}

// Each rule keeps its choice out: the wave's weight 0, a MaxLv reached (a negative one is no
// cap), AppearHp below the wall's health; below half health the low-health choice comes.
TEST_F(BonusDrawTest, ChooseRulesKeepChoicesOutOfTheDeal) {
    ChooseTable({ChooseRow("C_Free", P::ATTACK), ChooseRow("C_Free2", P::CRIT),
                 ChooseRow("C_Free3", P::Double_Shot), ChooseRow("C_Wave1", P::Multi_Shot, -1, 1.0F, 1),
                 ChooseRow("C_Capped", P::Ball_Speed, 1), ChooseRow("C_NoCap", P::AddGold, -1),
                 ChooseRow("C_Hurt", P::BaseEvade, -1, 0.5F)});
    ASSERT_NE(BattleSys_PlayerWall::Instance(), nullptr);
    Bonus_ChooseSystem choose;
    const auto& table = cfg::Tables::Instance().TblBonusChoose();
    data->AddChoose(*table.GetOrDefault("C_Capped"), 1);
    data->AddChoose(*table.GetOrDefault("C_NoCap"), 4);
    Counts counts = DealCounts(choose);
    EXPECT_EQ(counts["C_Wave1"], 0);
    EXPECT_EQ(counts["C_Capped"], 0);
    EXPECT_GT(counts["C_NoCap"], 0);
    EXPECT_EQ(counts["C_Hurt"], 0);  // full health: only AppearHp >= 1

    loop->SetWave(1);
    BattleSys_PlayerWall::Instance()->OnWallBeDamage(static_cast<float>(BattleSys_PlayerWall::MaxHp()) *
                                                     0.6F);
    ASSERT_LT(Bonus_ChooseSystem::WallHealthFraction(), 0.5F);
    counts = DealCounts(choose);
    EXPECT_GT(counts["C_Wave1"], 0);
    EXPECT_GT(counts["C_Hurt"], 0);
    EXPECT_EQ(counts["C_Capped"], 0);
    choose.OnRelease();
}

// Board upgrades are dealt only while the map holds an upgradable board of that kind: not
// frozen, not ad-locked, movable and below the top level.
TEST_F(BonusDrawTest, ChooseBoardUpgradesNeedAnUpgradableBoard) {
    ChooseTable({ChooseRow("C_Num", P::UpgradeNumBoard), ChooseRow("C_Wpn", P::UpgradeWpnBoard),
                 ChooseRow("C_Other", P::ATTACK), ChooseRow("C_Other2", P::CRIT),
                 ChooseRow("C_Other3", P::BaseEvade)});
    BonusMap* map = BuildMap({"PPPPP", "P...P", "P...P", "P...P", "PPSPP"});
    const int32_t top = cfg::Tables::Instance().TblGlobal().BonusMaxBoardLv();
    Place(map, Param("BB_Charge", top), {1, 1});  // a number board at the top: never upgradable
    struct Case {
        const char* what;
        std::function<void(BonusBoard*)> make;
        bool weapon;
    } cases[] = {
        {"frozen", [](BonusBoard* b) { b->cmptFreeze->Freeze(2); }, false},
        {"ad-locked", [](BonusBoard* b) { b->cmptAdLock->SetLocked(true); }, false},
        {"free", [](BonusBoard*) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map->RemoveBoard({2, 2});
        c.make(Place(map, Param("BB_Arrow"), {2, 2}));
        Bonus_ChooseSystem choose;
        const Counts counts = DealCounts(choose);
        EXPECT_EQ(counts.count("C_Num"), 0U);
        EXPECT_EQ(counts.count("C_Wpn") > 0, c.weapon);
        choose.OnRelease();
    }
    map->RemoveBoard({2, 2});
    Place(map, Param("BB_Arrow", 1, {}, false), {2, 2});  // fixed
    Place(map, Param("BB_Charge"), {3, 3});
    Bonus_ChooseSystem choose;
    const Counts counts = DealCounts(choose);
    EXPECT_EQ(counts.count("C_Wpn"), 0U);
    EXPECT_GT(counts.count("C_Num"), 0U);
    choose.OnRelease();
}

// Choices the tutorial forces come first, in order, then drawn ones without repeats; an
// unknown key is logged and ignored; more than three forced keep the first three.
TEST_F(BonusDrawTest, ChooseTutorialPicksComeFirst) {
    ChooseTable({ChooseRow("C_A", P::ATTACK), ChooseRow("C_B", P::CRIT), ChooseRow("C_C", P::Double_Shot),
                 ChooseRow("C_D", P::Multi_Shot)});
    Bonus_ChooseSystem choose;
    auto force = [](const char* key) {
        KorvoEventSystem::Emit(E_CustomEvent::BonusSetChooseRandom, std::string(key));
    };
    force("C_D");
    force("C_B");
    {
        engine::LogCapture log;
        force("C_Nothing");
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "C_Nothing"));
    }
    const std::vector<std::string> keys = Deal(choose);
    ASSERT_EQ(keys.size(), 3U);
    EXPECT_EQ(keys[0], "C_D");
    EXPECT_EQ(keys[1], "C_B");
    EXPECT_TRUE(keys[2] == "C_A" || keys[2] == "C_C") << keys[2];
    for (const char* key : {"C_C", "C_A", "C_B", "C_D"})
        force(key);
    EXPECT_EQ(Deal(choose), (std::vector<std::string>{"C_C", "C_A", "C_B"}));
    EXPECT_EQ(Deal(choose).size(), 3U);  // the fourth was dropped, not kept for later
    choose.OnRelease();
    EXPECT_EQ(Bonus_ChooseSystem::Instance(), nullptr);
}

// With fewer candidates than three the deal gives what it has and logs once; with none it
// gives nothing, and CanDeal says so beforehand.
TEST_F(BonusDrawTest, ChooseWithoutCandidatesDealsFewerAndLogsOnce) {
    ChooseTable({ChooseRow("C_A", P::ATTACK), ChooseRow("C_Capped", P::CRIT, 1)});
    Bonus_ChooseSystem choose;
    EXPECT_TRUE(choose.CanDeal());
    {
        engine::LogCapture log;
        const std::vector<std::string> keys = Deal(choose);
        EXPECT_EQ(keys.size(), 2U);
        // The pool still holds its two rows, both out of the draw.
        EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{std::string(kNoPick) + " 2"});
    }
    data->AddChoose(*cfg::Tables::Instance().TblBonusChoose().GetOrDefault("C_Capped"), 1);
    loop->SetWave(0);
    ChooseTable({ChooseRow("C_Wave1", P::ATTACK, -1, 1.0F, 1), ChooseRow("C_Capped", P::CRIT, 1)});
    Bonus_ChooseSystem none;
    EXPECT_FALSE(none.CanDeal());
    engine::LogCapture log;
    EXPECT_TRUE(Deal(none).empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    none.OnRelease();
    choose.OnRelease();
}

// The deal takes one draw per choice over what is left: 0.2 of three takes C_A, 0.7 of the
// other two (C_A out, no repeats) C_C, 0 the remaining C_B.
TEST_F(BonusDrawTest, ChooseDealFollowsScriptedDraws) {
    ChooseTable({ChooseRow("C_A", P::ATTACK), ChooseRow("C_B", P::CRIT), ChooseRow("C_C", P::Double_Shot)});
    Bonus_ChooseSystem choose;
    Korvo::detail::RandomSource::ScriptDraws({0.2F, 0.7F, 0.0F});
    EXPECT_EQ(Deal(choose), (std::vector<std::string>{"C_A", "C_C", "C_B"}));
    EXPECT_EQ(Korvo::detail::RandomSource::ScriptedLeft(), 0);
    choose.OnRelease();
}

}  // namespace
