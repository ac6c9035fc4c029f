// The board game's run data: set-up, the ball chain as the count moves, choices and their
// caps, the choose level, the overload, the shop slots and the board bonuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/platform/Screen.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/AddCoinInfo.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/IBonusMap.h"
#include "tests/config/TableTestUtil.h"

namespace {

using P = cfg::E_BonusChooseProperty;
using B = cfg::E_BonusBoardProperty;

// Two decimals keep float noise out of the comparisons: the spy's log and the expected lists both
// go through this function, so equal offsets give equal text.
std::string Offset(float offset) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(offset));
    return text;
}

// A map that records what the data asks of it.
class MapSpy : public IBonusMap {
public:
    // The calls in the order they came, as text such as "Body@" plus an offset. Tests clear it
    // after their set-up, so that only the step under test is compared.
    std::vector<std::string> calls;
    bool upgradable = true;

    void CreateBall(BallState state, float offset) override {
        // The state's integer value is the index, so this order must match BallState's. A state
        // added there needs a name here, or the lookup reads past the array.
        static const char* names[] = {"Head", "Body", "Tail", "Test"};
        calls.push_back(std::string(names[static_cast<int>(state)]) + "@" + Offset(offset));
    }
    void DestroyBall() override { calls.emplace_back("Destroy"); }
    bool UpgradeRandomBoard(bool numberBoard) override {
        calls.push_back(numberBoard ? "UpgradeNum" : "UpgradeWpn");
        return upgradable;
    }
    // The two apple calls leave no trace in the log, since the run data's tests compare only ball
    // and upgrade calls.
    void CollectAppleCells(std::vector<engine::Vector2Int>&) const override {}
    void PutApple(engine::Vector2Int) override {}
};

// Builds a choice row by parsing JSON text, as a table row would be. The board name is pasted in
// unescaped, and boardProperties must already be a JSON array. Every choice made here has the key
// CH_Test, so two different ones given to the same data share one level count.
std::shared_ptr<cfg::BonusChooseConfig> Choice(int maxLv, P property, float value,
                                               const std::string& board = "",
                                               const std::string& boardProperties = "[]") {
    return std::make_shared<cfg::BonusChooseConfig>(cfg::Json::parse(
        R"({"key": "CH_Test", "maxLv": )" + std::to_string(maxLv) + R"(, "property": )" +
        std::to_string(static_cast<int>(property)) + R"(, "value": )" + std::to_string(value) +
        R"(, "board": ")" + board + R"(", "boardProperties": )" + boardProperties +
        R"(, "weightIndex": 0, "weightScale": 1, "appearHp": 1, "bg": 0, "icon": "", "desc": "",
            "isDragonPlaying": false})"));
}

// The run data under test with a spy as the current map. Both members are constructed before SetUp
// loads the tables, so table values reach the data only through calls made in the test body, such
// as Init.
class Bonus_GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        KorvoEventSystem::Clear();
        cfg::Tables::Instance().Reset();
        cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
        IBonusMap::SetCurrent(&map);
    }
    void TearDown() override {
        // The map is registered by address, so it is withdrawn before the fixture and its spy are
        // destroyed.
        IBonusMap::SetCurrent(nullptr);
        // Listeners capture locals of the test body by reference. Those are gone by now, so no
        // listener may survive into the next test.
        KorvoEventSystem::Clear();
        cfg::Tables::Instance().Reset();
    }
    static const cfg::TblGlobal& Global() { return cfg::Tables::Instance().TblGlobal(); }

    MapSpy map;
    Bonus_GameData data;
};

TEST_F(Bonus_GameDataTest, InitSetsTheStartValuesAndAnnouncesAllButGold) {
    std::vector<std::string> heard;
    // The name is captured as a pointer by value, which is enough because the callers pass string
    // literals. The list is captured by reference and must outlive the events raised in this test.
    auto listen = [&heard](const GameEvent<>& key, const char* name) {
        KorvoEventSystem::On(key, lang::Action<>::Lambda([&heard, name] { heard.emplace_back(name); }));
    };
    listen(E_CustomEvent::BonusGoldChange, "gold");
    listen(E_CustomEvent::BonusAdsGoldCountChange, "ad gold");
    listen(E_CustomEvent::BonusChooseRefreshCountChange, "refresh");
    listen(E_CustomEvent::BonusChooseGetAllCountChange, "get all");
    EXPECT_EQ(Bonus_GameData::Instance(), &data);
    // The listeners are attached before this call because the announcements are raised inside it.
    // Comparing the whole list below then checks their order as well as the silence about gold.
    data.Init();
    EXPECT_EQ(data.Gold(), Global().InitCoin());
    EXPECT_EQ(data.AdGoldCount(), Global().AdsAddCount());
    EXPECT_EQ(data.ChooseRefreshCount(), Global().BonusAdChooseRefreshCount());
    EXPECT_EQ(data.ChooseGetAllCount(), Global().BonusAdChooseGetAllGCount());
    EXPECT_EQ(heard, (std::vector<std::string>{"ad gold", "refresh", "get all"}));
    // Each advert grant used makes the next one larger.
    EXPECT_EQ(data.AdsGoldReward(), Global().AdsAddCoinBase());
    // One grant used means one step on top of the base reward.
    data.SetAdGoldCount(data.AdGoldCount() - 1);
    EXPECT_EQ(data.AdsGoldReward(), Global().AdsAddCoinBase() + Global().AdsAddCoinStep());
}

TEST_F(Bonus_GameDataTest, GoldGrantedWithItsAnimationFliesFromThePointOrTheScreenCentre) {
    std::vector<AddCoinInfo> coins;
    KorvoEventSystem::On(
        E_CustomEvent::OnAddCoin,
        lang::Action<AddCoinInfo>::Lambda([&coins](AddCoinInfo info) { coins.push_back(info); }));
    // Init is not called here, so gold starts at 0 and the two grants give 7 + 3 = 10.
    data.AddGoldAndPlayAnim(7, engine::Vector2(10.0F, 20.0F));
    data.AddGoldAndPlayAnim(3);
    EXPECT_EQ(data.Gold(), 10);
    ASSERT_EQ(coins.size(), 2U);
    EXPECT_EQ(coins[0].Count, 7);
    EXPECT_EQ(coins[0].screenPos, engine::Vector2(10.0F, 20.0F));
    EXPECT_EQ(coins[1].screenPos, engine::Vector2(static_cast<float>(engine::Screen::width()) * 0.5F,
                                                  static_cast<float>(engine::Screen::height()) * 0.5F));
}

// A head at 0 for an empty chain, body balls at interval × i, the last new ball a tail only
// while fewer than two balls were there; lowering destroys from the end.
TEST_F(Bonus_GameDataTest, TheBallCountMakesAndRemovesBallsByTheTailRules) {
    struct Case {
        int from, to;
        std::vector<std::string> calls;
    };
    const float interval = Global().BonusBallInterval();
    const std::string i1 = Offset(interval), i2 = Offset(2 * interval), i3 = Offset(3 * interval);
    // In {1, 3} one ball exists, so the new ones are a body at one interval and a tail at two. In
    // {2, 3} two balls were there already, so the last new one stays a body. In {2, -4} the target
    // is clamped to 0, which destroys two balls, not six.
    const Case cases[] = {
        {0, 1, {"Head@0.00"}},          {0, 2, {"Head@0.00", "Tail@" + i1}},
        {1, 2, {"Tail@" + i1}},         {1, 3, {"Body@" + i1, "Tail@" + i2}},
        {2, 3, {"Body@" + i2}},         {2, 4, {"Body@" + i2, "Body@" + i3}},
        {3, 1, {"Destroy", "Destroy"}}, {2, -4, {"Destroy", "Destroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The starting count is set with no map registered, so reaching it from the previous
        // case's count logs nothing.
        IBonusMap::SetCurrent(nullptr);
        data.SetBallCount(c.from);
        IBonusMap::SetCurrent(&map);
        map.calls.clear();
        data.SetBallCount(c.to);
        EXPECT_EQ(map.calls, c.calls);
        EXPECT_EQ(data.BallCount(), std::max(c.to, 0));
    }
    // Four balls cost three times the multiplier: the factor is one less than the count.
    data.SetBallCount(4);
    EXPECT_EQ(data.GetBallCost(), Global().BonusBallCostMul() * 3);
}

// Choices rise to their MaxLv (a negative one is no cap), act per level gained, and each take
// that raised a level spends one choose level; a take at the cap does nothing at all.
TEST_F(Bonus_GameDataTest, AChoiceRisesToItsCapAndSpendsOneChooseLevel) {
    data.SetExp(1000);
    const auto capped = Choice(2, P::ATTACK, 0.5F);
    // Three levels are asked for but the cap is 2, so two are gained: 2 × 0.5 = 1.0 attack. The
    // choose level still moves by one for the take, from 1 to 2.
    data.AddChoose(*capped, 3);
    EXPECT_EQ(data.GetChooseLv("CH_Test"), 2);
    EXPECT_FLOAT_EQ(data.GetChooseProperty(P::ATTACK), 1.0F);
    EXPECT_EQ(data.ChooseLv(), 2);
    data.AddChoose(*capped, 1);  // at its cap
    EXPECT_FLOAT_EQ(data.GetChooseProperty(P::ATTACK), 1.0F);
    EXPECT_EQ(data.ChooseLv(), 2);
    // Fresh data is needed because the shared one already holds CH_Test at level 2.
    Bonus_GameData zeroCap;
    zeroCap.SetExp(1000);
    zeroCap.AddChoose(*Choice(0, P::CRIT, 1.0F), 1);
    EXPECT_EQ(zeroCap.GetChooseLv("CH_Test"), 0);
    EXPECT_EQ(zeroCap.ChooseLv(), 1);
    // No cap: the choose level it was dealt for is spent (else the choose page comes back for good).
    Bonus_GameData unlimited;
    unlimited.SetExp(1000);
    const auto endless = Choice(-1, P::CRIT, 1.0F);
    unlimited.AddChoose(*endless, 1);
    // The two takes gain 1 + 2 = 3 levels, so the property is 3 × 1.0. The choose level also ends
    // at 3, but by counting takes from its start at 1.
    unlimited.AddChoose(*endless, 2);
    EXPECT_EQ(unlimited.GetChooseLv("CH_Test"), 3);
    EXPECT_FLOAT_EQ(unlimited.GetChooseProperty(P::CRIT), 3.0F);
    EXPECT_EQ(unlimited.ChooseLv(), 3);
}

TEST_F(Bonus_GameDataTest, ABoardChoiceAddsItsBonusesOncePerTakeWhateverTheLevels) {
    const auto board = Choice(5, P::None, 0.0F, "BB_Arrow",
                              R"([{"property": 1, "value": 0.25}, {"property": 8, "value": 12}])");
    // Taking three levels at once adds 0.25 attack a single time. The second take adds it again,
    // so the bonus is 0.5 at level 4, not 1.0.
    data.AddChoose(*board, 3);
    data.AddChoose(*board, 1);
    EXPECT_EQ(data.GetChooseLv("CH_Test"), 4);
    EXPECT_FLOAT_EQ(data.GetBoardProperty("BB_Arrow", B::ATTACK), 0.5F);
    // Hit buffs hold a buff id: replaced, not summed.
    EXPECT_FLOAT_EQ(data.GetBoardProperty("BB_Arrow", B::HIT_BUFF_1), 12.0F);
    data.AddBoardProperty("BB_Arrow", B::HIT_BUFF_1, 30.0F);
    EXPECT_FLOAT_EQ(data.GetBoardProperty("BB_Arrow", B::HIT_BUFF_1), 30.0F);
    EXPECT_FLOAT_EQ(data.GetBoardProperty("BB_Other", B::ATTACK), 0.0F);
    EXPECT_FLOAT_EQ(data.GetBoardProperty("BB_Arrow", B::Max), 0.0F);
    EXPECT_FLOAT_EQ(data.GetBoardProperties("BB_New")[1], 0.0F);  // a zero set is made
}

TEST_F(Bonus_GameDataTest, TheChooseLevelRisesOneLevelPerCallUntilTheLastRow) {
    // A row's Exp is the price of reaching that level: row 2 is paid to go from 1 to 2, row 3 to
    // go from 2 to 3.
    const auto& levels = cfg::Tables::Instance().TblBonusChooseLv();
    const int next = levels.GetOrDefault(2)->Exp;
    const int after = levels.GetOrDefault(3)->Exp;
    // Exactly enough for two levels. The first level-up leaves the price of the second, the second
    // leaves 0, and the third call therefore changes nothing.
    data.SetExp(next + after);
    data.SetExp(1);  // smaller: kept
    data.AddExp(0);
    data.AddExp(-5);
    EXPECT_EQ(data.Exp(), next + after);
    EXPECT_TRUE(data.ChooseCanLevelUp());
    data.ChooseLevelUp();
    EXPECT_EQ(data.ChooseLv(), 2);
    EXPECT_EQ(data.Exp(), after);
    EXPECT_TRUE(data.ChooseCanLevelUp());
    data.ChooseLevelUp();
    EXPECT_EQ(data.ChooseLv(), 3);
    EXPECT_FALSE(data.ChooseCanLevelUp());
    data.ChooseLevelUp();
    EXPECT_EQ(data.ChooseLv(), 3);
    // At the last level nothing is due, whatever the experience.
    const int last = levels.DataList().back()->Lv;
    // Each call gains at most one level, so the climb has to be repeated; experience left over
    // carries into the next pass.
    while (data.ChooseLv() < last) {
        data.AddExp(100000);
        data.ChooseLevelUp();
    }
    data.AddExp(100000);
    EXPECT_FALSE(data.ChooseCanLevelUp());
}

TEST_F(Bonus_GameDataTest, PropertiesThatActAtOnce) {
    data.SetGold(10);
    // The fraction is dropped, not rounded: 10 + 5 = 15.
    data.AddChooseProperty(P::AddGold, 5.9F);
    EXPECT_EQ(data.Gold(), 15);
    data.AddChooseProperty(P::AddBall, 2.0F);
    EXPECT_EQ(data.BallCount(), 2);
    // Overloads extend, never shorten.
    data.SetBallOverTime(8.0F);
    data.AddChooseProperty(P::BallOverload, 5.0F);
    EXPECT_FLOAT_EQ(data.BallOverTime(), 8.0F);
    // The longer time replaces the running one; the result is 9, not 8 + 9.
    data.AddChooseProperty(P::BallOverload, 9.0F);
    EXPECT_FLOAT_EQ(data.BallOverTime(), 9.0F);
    // Adding balls above also reached the spy, so its log is emptied before the upgrades are
    // checked.
    map.calls.clear();
    data.AddChooseProperty(P::UpgradeNumBoard, 1.0F);
    data.AddChooseProperty(P::UpgradeWpnBoard, 1.0F);
    EXPECT_EQ(map.calls, (std::vector<std::string>{"UpgradeNum", "UpgradeWpn"}));
    // With no board to upgrade, or no map, only the value accumulates.
    IBonusMap::SetCurrent(nullptr);
    // The second upgrade still counts, 1 + 1 = 2, although there is no map to ask for a board.
    data.AddChooseProperty(P::UpgradeNumBoard, 1.0F);
    EXPECT_FLOAT_EQ(data.GetChooseProperty(P::UpgradeNumBoard), 2.0F);
    data.AddChooseProperty(P::Max, 1.0F);  // outside: ignored
    EXPECT_FLOAT_EQ(data.GetChooseProperty(P::Max), 0.0F);
}

TEST_F(Bonus_GameDataTest, ShopSlotsFillInOrderAndReadEmptyOutside) {
    const auto row = cfg::Tables::Instance().TblBonusBoard().DataList().front();
    // The same row at levels 1 and 2 tells the slots apart: the second board added must be the one
    // read from index 1.
    data.AddGameShopBoard(BonusBoardParam(row, 1, {}, true));
    data.AddGameShopBoard(BonusBoardParam(row, 2, {}, true));
    EXPECT_EQ(data.GetShopParam(1).Lv(), 2);
    // An unfilled slot and an index out of range, even a negative one, both give an empty param,
    // so callers can test IsEmpty without checking the index first.
    EXPECT_TRUE(data.GetShopParam(2).IsEmpty());
    EXPECT_TRUE(data.GetShopParam(3).IsEmpty());
    EXPECT_TRUE(data.GetShopParam(-1).IsEmpty());
    data.ClearShop();
    EXPECT_TRUE(data.GetShopParam(0).IsEmpty());
}

}  // namespace
