// The shop system: daily and gold offers, the rarity draw, prices, box opening with box level
// and experience, the daily reset stored at once, the red-point query.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSystemModule.h"
#include "game/core/PendingModuleHooks.h"
#include "game/core/SaveDataModule.h"
#include "game/core/ShopSaveData.h"
#include "game/shop/GameSystem_Shop.h"
#include "game/shop/TimeUtil.h"
#include "library/RandomSource.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

class ShopSystemTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
        shop.InitSystem();
    }
    void TearDown() override {
        shop.ReleaseSystem();
        GameSystemModule::ResetSubSystemsForTests();
        SaveTest::TearDown();
    }
    static ShopSaveData& Record() { return *SaveDataModule::ShopSave(); }

    // One daily row (board cards unless changed) as the only row of the daily table.
    static cfg::Json DailyRow() {
        return cfg::Json::parse(R"({"id": "D", "FirstShow": 1, "NextShop": "", "resType": 2, "currencyId": 0,
            "Count": 1, "GearType": 1, "GearRares": [{"quality": 1, "weight": 1}],
            "DependCurrencyType": 3, "dependCount": 0, "factor": 10, "shopBg": "bg", "shopIcon": "icon"})");
    }
    static void SetDaily(const cfg::Json& row) {
        cfg::Tables::Instance().InitTableJson("tbl_tblshopdailyconfig", cfg::Json::array({row}));
    }
    // The global table with rarity Rare priced `price` for amounts in [x, y).
    static void SetRarePrice(int x, int y, int price) {
        cfg::Json global = cfgtest::ContentRows("tblglobal");
        global[0]["GearShopItem"] = cfg::Json::parse(
            "[[1, {\"countRange\": {\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
            "}, \"price\": " + std::to_string(price) + "}]]");
        cfg::Tables::Instance().InitTableJson("tblglobal", global);
    }
    static void SetLevels(const std::string& rows) {
        cfg::Tables::Instance().InitTableJson("tbl_tblroleboxlevelconfig", cfg::Json::parse(rows));
    }
    static const cfg::tbl::ShopBoxConfig& Box(cfg::E_ShopType type) {
        for (const auto& row : cfg::Tables::Instance().TblShopBox().DataList())
            if (row->BoxType == type) return *row;
        throw std::runtime_error("no box");
    }

    savetest::SpyPlatform platform;
    SaveDataModule* saves = nullptr;
    GameSystem_Shop shop;
};

std::vector<cfg::GearRare> Rares(std::initializer_list<std::pair<cfg::E_Rare, float>> list) {
    std::vector<cfg::GearRare> rares;
    for (const auto& [quality, weight] : list) {
        cfg::GearRare rare;
        rare.Quality = quality;
        rare.Weight = weight;
        rares.push_back(rare);
    }
    return rares;
}

// Entries of weight 0 (or less) are never drawn, also by a draw of exactly 0; a single entry is
// taken whatever its weight; no drawable entry gives Normal.
TEST_F(ShopSystemTest, TheRarityDrawSkipsEntriesWithoutWeight) {
    using R = cfg::E_Rare;
    const auto zeroFirst = Rares({{R::Legend, 0}, {R::Rare, 1}, {R::Rpic, -2}});
    std::set<R> drawn;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        Korvo::detail::RandomSource::Seed(seed);
        drawn.insert(GameSystem_Shop::CalculateGearQuality(&zeroFirst));
    }
    EXPECT_EQ(drawn, std::set<R>{R::Rare});
    const auto single = Rares({{R::Legend, 0}});
    EXPECT_EQ(GameSystem_Shop::CalculateGearQuality(&single), R::Legend);
    const auto none = Rares({{R::Legend, 0}, {R::Rare, 0}});
    EXPECT_EQ(GameSystem_Shop::CalculateGearQuality(&none), R::Normal);
    EXPECT_EQ(GameSystem_Shop::CalculateGearQuality(nullptr), R::Normal);
}

// A board-card offer: a shown board of the drawn rarity, an amount in [X, Y), the price by the
// paying currency (diamonds P·n, coins 5·P·n, an advert 0), the row's slot and discount.
TEST_F(ShopSystemTest, ADailyBoardOfferFollowsItsRow) {
    SetRarePrice(2, 5, 30);
    // The first boards only, without the shipped bag cards.
    cfg::Json boards = cfg::Json::array();
    for (const cfg::Json& row : cfgtest::ContentRows("tblbonusboard"))
        if (row["id"].get<int>() <= 10) boards.push_back(row);
    boards[0]["rare"] = 1;
    boards[1]["rare"] = 1;
    boards[1]["isShow"] = true;  // the first stays hidden
    cfg::Tables::Instance().InitTableJson("tblbonusboard", boards);
    std::set<int> boardsOfRare;
    for (const auto& board : cfg::Tables::Instance().TblBonusBoard().DataList())
        if (board->IsShow && board->Rare == cfg::E_Rare::Rare) boardsOfRare.insert(board->Id);
    ASSERT_EQ(boardsOfRare, std::set<int>{2});

    struct Case {
        cfg::E_Currency currency;
        int unitPrice;
        bool ads;
    };
    for (const Case c : {Case{cfg::E_Currency::Diamond, 30, false}, Case{cfg::E_Currency::Coin, 150, false},
                         Case{cfg::E_Currency::Ads, 0, true}}) {
        cfg::Json row = DailyRow();
        row["DependCurrencyType"] = static_cast<int>(c.currency);
        row["factor"] = 8;
        SetDaily(row);
        std::set<int> counts;
        for (int i = 0; i < 60; ++i) {
            const ShopItemData item = shop.GetShopDailyItemById("D", 4);
            ASSERT_TRUE(item.isAvailable);
            EXPECT_EQ(item.resType, cfg::E_ResType::BoardCard);
            EXPECT_TRUE(boardsOfRare.count(item.rewardId)) << item.rewardId;
            counts.insert(item.resCount);
            EXPECT_EQ(item.dependCount, c.unitPrice * item.resCount);
            EXPECT_EQ(item.isAds, c.ads);
            EXPECT_EQ(item.index, 4);
            EXPECT_TRUE(item.hasDiscount);
            EXPECT_EQ(item.discountFactor, 8.0f);
        }
        EXPECT_EQ(counts, (std::set<int>{2, 3, 4})) << "the top of the range is exclusive";
    }
    cfg::Json full = DailyRow();
    full["resType"] = 0;
    full["currencyId"] = 1;
    full["Count"] = 500;
    full["dependCount"] = 7;
    SetDaily(full);
    const ShopItemData coins = shop.GetShopDailyItemById("D", 0);
    EXPECT_EQ(coins.resType, cfg::E_ResType::Currency);
    EXPECT_EQ(coins.resCount, 500);
    EXPECT_EQ(coins.dependCount, 7);
    EXPECT_FALSE(coins.hasDiscount);
}

// A rarity without a price entry, or without a shown board, gives a blank offer and an error
// naming the row (no pick from an empty list); the list is still rolled.
TEST_F(ShopSystemTest, ARarityWithoutPriceOrBoardGivesABlankOfferNamingTheRow) {
    cfg::Json noPrice = DailyRow();
    noPrice["id"] = "NoPrice";
    noPrice["GearRares"] = cfg::Json::parse(R"([{"quality": 1, "weight": 1}])");
    cfg::Json noBoard = DailyRow();
    noBoard["id"] = "NoBoard";
    noBoard["GearRares"] = cfg::Json::parse(R"([{"quality": 0, "weight": 1}])");
    cfg::Json global = cfgtest::ContentRows("tblglobal");
    global[0]["GearShopItem"] = cfg::Json::parse(R"([[0, {"countRange": {"x": 1, "y": 2}, "price": 5}]])");
    cfg::Tables::Instance().InitTableJson("tblglobal", global);
    cfg::Json boards = cfgtest::ContentRows("tblbonusboard");
    for (auto& board : boards)
        if (board["rare"] == 0) board["isShow"] = false;
    cfg::Tables::Instance().InitTableJson("tblbonusboard", boards);
    cfg::Tables::Instance().InitTableJson("tbl_tblshopdailyconfig", cfg::Json::array({noPrice, noBoard}));

    engine::LogCapture log;
    const std::vector<ShopItemData>& items = shop.GetDailyShopItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].isAvailable);
    EXPECT_FALSE(items[1].isAvailable);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"NoPrice\""));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"NoBoard\""));
}

TEST_F(ShopSystemTest, TheDiscountedPriceRoundsHalvesToEven) {
    struct Case {
        float factor;
        int price;
        int truly;
    };
    for (const Case c : {Case{8, 100, 80}, Case{7, 5, 4}, Case{5, 5, 2}, Case{9, 5, 4}, Case{10, 37, 37},
                         Case{3, 5, 2}, Case{10, 0, 0}}) {
        ShopItemData item;
        item.discountFactor = c.factor;
        item.dependCount = c.price;
        EXPECT_EQ(GameSystem_Shop::TrulyPrice(item), c.truly) << c.factor << " of " << c.price;
    }
}

// The gold offers come from the shown rows of the gold table, are saved and kept.
TEST_F(ShopSystemTest, GoldOffersAreBuiltOnceAndKept) {
    std::vector<ShopItemData>& gold = shop.GetGoldenShopItems();
    ASSERT_EQ(gold.size(), 2u);  // Gold_1 and Gold_2 are shown first
    EXPECT_EQ(gold[0].configId, "Gold_1");
    EXPECT_EQ(gold[1].index, 1);
    EXPECT_TRUE(gold[0].isAds);
    EXPECT_EQ(gold[1].resCount, 5000);
    EXPECT_EQ(gold[1].discountFactor, 10.0f);
    EXPECT_TRUE(gold[1].isGolden);
    gold[1].isSelled = true;
    EXPECT_TRUE(shop.GetGoldenShopItems()[1].isSelled);
}

// Level rows (1, 100), (2, 200), (3, 400): ten normal boxes raise one level; a super box from 0
// reaches level 2 at once.
TEST_F(ShopSystemTest, BoxExperienceRaisesTheBoxLevel) {
    SetLevels(R"([{"id": 1, "level": 1, "rewards": [{"type": 0, "id": 1, "lv": 0, "count": 3},
                                                    {"type": 0, "id": 3, "lv": 0, "count": 6}], "exp": 100},
                  {"id": 2, "level": 2, "rewards": [{"type": 0, "id": 1, "lv": 0, "count": 4},
                                                    {"type": 0, "id": 3, "lv": 0, "count": 8}], "exp": 200},
                  {"id": 3, "level": 3, "rewards": [{"type": 0, "id": 1, "lv": 0, "count": 5},
                                                    {"type": 0, "id": 3, "lv": 0, "count": 9}], "exp": 400}])");
    std::vector<int> levelUps;
    KorvoEventSystem::On(E_CustomEvent::ShopBoxLevelUp,
                         lang::Action<int32_t>::Lambda([&](int32_t level) { levelUps.push_back(level); }));
    GameSaveData& game = *SaveDataModule::GameSave();
    const int coins = game.GetCurrency(1).count;
    const auto& normal = Box(cfg::E_ShopType::NormalGearBox);

    ASSERT_TRUE(shop.GetGearFrgment(normal));
    EXPECT_EQ(Record().shopBoxLevel, 1);
    EXPECT_EQ(Record().curShopBoxExp, 10);
    EXPECT_EQ(game.GetCurrency(1).count, coins + 3);
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(shop.GetGearFrgment(normal));
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_EQ(Record().shopBoxLevel, 2);
    EXPECT_EQ(Record().curShopBoxExp, 0);
    EXPECT_EQ(Record().GetShopOpenCount(normal.Id), 10);
    EXPECT_EQ(game.GetCurrency(1).count, coins + 30);

    Record().totalShopBoxExp = 0;
    Record().shopBoxLevel = 1;
    levelUps.clear();
    const int diamonds = game.GetCurrency(3).count;
    ASSERT_TRUE(shop.GetGearFrgment(Box(cfg::E_ShopType::SuperGearBox)));
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_EQ(Record().shopBoxLevel, 2);
    EXPECT_EQ(Record().curShopBoxExp, 0);
    EXPECT_EQ(game.GetCurrency(3).count, diamonds + 6);  // the second reward of level 1

    Restart();
    EXPECT_NE(engine::StoredSettings::GetString("shopData").find(R"("shopBoxLevel":2)"), std::string::npos);
}

TEST_F(ShopSystemTest, ABoxLevelWithoutItsRowOpensNothing) {
    Record().shopBoxLevel = 9;
    engine::LogCapture log;
    EXPECT_FALSE(shop.GetGearFrgment(Box(cfg::E_ShopType::NormalGearBox)));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "RoleBoxLevelConfig row 9"));
    EXPECT_EQ(Record().totalShopBoxExp, 0);
}

// The reset rolls the daily offers, empties the record and stores it at once: a game stopped
// right after it (before any save of all records) starts with the reset shop.
TEST_F(ShopSystemTest, TheDailyResetIsStoredWithinTheReset) {
    shop.GetDailyShopItems()[0].isSelled = true;
    Record().SeeAdsUpdateShopRemainCount = 3;
    Record().SetFreeOpenCount("Box_Normal", 0);
    EXPECT_FALSE(shop.CanSummonReward());

    GameSystemModule::SetSubSystem<GameSystem_Shop>(E_GameSubSystem::Shop);
    auto* module = engine::GameObject::Create("Systems")->AddComponent<GameSystemModule>();
    module->InitGameModule();
    module->CheckResetNewDay();
    Restart();
    const std::string stored = engine::StoredSettings::GetString("shopData");
    EXPECT_NE(stored.find(R"("SeeAdsUpdateShopRemainCount":20)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("FreeOpenCount":[])"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("ShopDailyItemList":[])"), std::string::npos) << stored;

    // The next query rolls a fresh list.
    GameSystem_Shop* reset = GameSystem_Shop::Instance();
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->GetDailyShopItems().empty());
    EXPECT_FALSE(reset->GetDailyShopItems()[0].isSelled);
    EXPECT_TRUE(reset->CanSummonReward());
    engine::Object::DestroyImmediate(module->gameObject());
}

// The shop's red point asks the shop system.
TEST_F(ShopSystemTest, TheRedPointHookAsksTheShop) {
    PendingModuleHooks::ResetForTests();
    EXPECT_TRUE(shop.CanGetDailyReward());  // an empty saved list
    EXPECT_TRUE(PendingModuleHooks::Current().shopCanGetReward());
    Record().SetFreeOpenCount("Box_Normal", 0);
    shop.GetDailyShopItems();    // the first daily offer is an advert
    shop.GetGoldenShopItems();   // and so is the first gold offer
    EXPECT_FALSE(shop.CanGetDailyReward());
    EXPECT_FALSE(PendingModuleHooks::Current().shopCanGetReward());
    Record().ShopGoldenItemList[0].isAds = false;
    EXPECT_TRUE(PendingModuleHooks::Current().shopCanGetReward());
}

// The shop's countdown runs to the moment the reset rule passes: at UTC+8 with reset hour 5,
// at 04:00 local the next reset comes at 08:00 (the UTC day change), not at 05:00.
TEST_F(ShopSystemTest, TheCountdownRunsToTheNextReset) {
    const auto at = [](int utcDay, int hour, int minute) {
        lang::Clock::SetForTests(lang::DateTime(2024, 3, utcDay, hour, minute, 0), lang::TimeSpan(8, 0, 0));
    };
    at(5, 20, 0);  // 04:00 local on the 6th, UTC day still the 5th, reset done on the 5th
    const int64_t today = TimeUtil::GetCurrentTime(ETimeUnit::DAYS);
    EXPECT_EQ(TimeUtil::GetSecondsToNextReset(5, today), 4 * 3600);
    EXPECT_EQ(TimeUtil::GetSecondsToTargetTime(5), 3600);  // what the plain hour would say
    at(6, 2, 30);  // 10:30 local on the 6th, not reset yet today
    EXPECT_EQ(TimeUtil::GetSecondsToNextReset(5, today), 0);
    EXPECT_EQ(TimeUtil::GetSecondsToNextReset(5, today + 1), 24 * 3600 - 2 * 3600 - 1800);
    // UTC+3, reset hour 5: the local hour is the later condition.
    lang::Clock::SetForTests(lang::DateTime(2024, 3, 6, 1, 0, 0), lang::TimeSpan(3, 0, 0));  // 04:00 local
    EXPECT_EQ(TimeUtil::GetSecondsToNextReset(5, today), 3600);
}

}  // namespace

namespace {

// The shipped shop tables hold together: every shown daily and gold row gives a real offer
// however the rarity falls, and every box level row has a reward for both boxes.
TEST_F(ShopSystemTest, TheShippedShopTablesGiveRealOffers) {
    engine::LogCapture log;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Korvo::detail::RandomSource::Seed(seed);
        Record().ShopDailyItemList.clear();
        for (const ShopItemData& item : shop.GetDailyShopItems())
            EXPECT_TRUE(item.isAvailable) << *item.configId;
    }
    for (const auto& row : cfg::Tables::Instance().TblShopDailyConfig().DataList())
        if (!row->NextShop.empty()) {
            EXPECT_NE(cfg::Tables::Instance().TblShopDailyConfig().GetOrDefault(row->NextShop), nullptr) << row->Id;
            EXPECT_TRUE(shop.GetShopDailyItemById(row->Id, 0).isAvailable) << row->Id;
        }
    for (const auto& row : cfg::Tables::Instance().TblShopGoldConfig().DataList()) {
        EXPECT_TRUE(shop.GetShopGoldenItemById(row->Id, 0).isAvailable) << row->Id;
        if (!row->NextShop.empty()) {
            EXPECT_NE(cfg::Tables::Instance().TblShopGoldConfig().GetOrDefault(row->NextShop), nullptr) << row->Id;
        }
    }
    for (const auto& level : cfg::Tables::Instance().TblRoleBoxLevelConfig().DataList())
        EXPECT_GE(level->Rewards.size(), 2u) << level->Id;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
