// The card bag: the "CardsData" record's defaults and reload, the card manager's moves over the
// record's own lists, the first-level auto-equip and the start check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/platform/StoredSettings.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusCardsMgr.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using Ids = std::vector<int32_t>;

class BonusCardsMgrTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        BonusCardsMgr::ResetInstanceForTests();
        // The shipped boards (1 to 6, only 4 shown in the bag) and bag cards 11 to 20 in place
        // of the shipped ones, of which 15 is not shown.
        cfg::Json boards = cfg::Json::array();
        for (const cfg::Json& row : cfgtest::ContentRows("tblbonusboard"))
            if (row["id"].get<int>() <= 10) boards.push_back(row);
        const cfg::Json model = boards.back();
        for (int id = 11; id <= 20; ++id) {
            cfg::Json row = model;
            row["id"] = id;
            row["key"] = "BB_Card" + std::to_string(id);
            row["isShow"] = id != 15;
            boards.push_back(row);
        }
        cfg::Tables::Instance().InitTableJson("tblbonusboard", boards);
    }
    void TearDown() override {
        BonusCardsMgr::ResetInstanceForTests();
        SaveTest::TearDown();
    }

    // The global table's start resources: board cards `boardCards`, and a currency of id 13.
    static void SetStartCards(const Ids& boardCards) {
        cfg::Json global = cfgtest::ContentRows("tblglobal");
        cfg::Json& start = global[0]["startRes"];
        start = cfg::Json::array();
        start.push_back({{"type", 0}, {"id", 13}, {"lv", 0}, {"count", 5}});
        for (int32_t id : boardCards)
            start.push_back({{"type", 2}, {"id", id}, {"lv", 1}, {"count", 1}});
        cfg::Tables::Instance().InitTableJson("tblglobal", global);
    }

    // A started game: every record loaded.
    void Start() {
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
    }

    static BonusCardsMgr& Cards() { return BonusCardsMgr::Instance(); }
    static void Own(int32_t id) {
        SaveDataModule::GameSave()->UpgradeCardLv(cfg::E_ResType::BoardCard, id, 1);
    }
    static Ids Stored() {
        CardsDataSave stored;
        DataStrategyText::Read(engine::StoredSettings::GetString("CardsData"), stored);
        return stored.carryCard;
    }

    savetest::SpyPlatform platform;
    SaveDataModule* saves = nullptr;
};

TEST_F(BonusCardsMgrTest, ANewBagCarriesTheStartBoardCardsAboveTenUpToEight) {
    struct Case {
        Ids start;
        Ids carried;
        Ids others;
    };
    const std::vector<Case> cases = {
        {{5, 12, 14}, {12, 14}, {4, 11, 13, 16, 17, 18, 19, 20}},
        {{11, 12, 13, 14, 16, 17, 18, 19, 20}, {11, 12, 13, 14, 16, 17, 18, 19}, {4, 20}},
        {{}, {}, {4, 11, 12, 13, 14, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.start));
        engine::StoredSettings::DeleteAll();
        BonusCardsMgr::ResetInstanceForTests();
        SetStartCards(c.start);
        Start();
        EXPECT_EQ(SaveDataModule::CardsSave()->carryCard, c.carried);
        EXPECT_EQ(SaveDataModule::CardsSave()->otherCard, c.others);  // shown rows, table order
        EXPECT_EQ(Cards().GetList(true), c.carried);
        Ids all = c.carried;
        all.insert(all.end(), c.others.begin(), c.others.end());
        EXPECT_EQ(Cards().GetAllList(), all);
        engine::Object::DestroyImmediate(saves->gameObject());
    }
}

TEST_F(BonusCardsMgrTest, AReloadKeepsTheCarriedIdsAndRebuildsTheOthers) {
    engine::StoredSettings::SetString("CardsData", R"({"carryCard":[15,12],"otherCard":[99,12,4]})");
    Start();
    // 15 is no longer shown and stays carried; the others come from the table again.
    EXPECT_EQ(Cards().carryCardList(), (Ids{15, 12}));
    EXPECT_EQ(Cards().otherCardList(), (Ids{4, 11, 13, 14, 16, 17, 18, 19, 20}));

    // The manager moves the record's own lists and stores the record at once.
    platform.system.written.clear();
    Cards().EquipCard(13);
    Cards().DownCard(15);
    Cards().EquipCard(15);  // back from the others
    Cards().DownCard(42);   // neither carried nor other: nothing moves, still stored
    EXPECT_EQ(SaveDataModule::CardsSave()->carryCard, (Ids{12, 13, 15}));
    EXPECT_EQ(SaveDataModule::CardsSave()->otherCard, (Ids{4, 11, 14, 16, 17, 18, 19, 20}));
    EXPECT_EQ(platform.system.written, (std::vector<std::string>(4, "CardsData")));
    Restart();
    EXPECT_EQ(Stored(), (Ids{12, 13, 15}));
}

TEST_F(BonusCardsMgrTest, PlayStartsWithAFullBagOrWithEveryOwnedCardCarried) {
    struct Case {
        const char* name;
        Ids start;
        Ids owned;
        bool canStart;
    };
    const std::vector<Case> cases = {
        {"eight carried, more owned", {11, 12, 13, 14, 16, 17, 18, 19}, {20}, true},
        {"three carried, no other owned", {11, 12, 13}, {11, 12, 13}, true},
        {"three carried, one owned in the grid", {11, 12, 13}, {18}, false},
        {"nothing carried or owned", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::StoredSettings::DeleteAll();
        BonusCardsMgr::ResetInstanceForTests();
        SetStartCards(c.start);
        Start();
        // Owned before the bag listens, so nothing is equipped by the level change.
        KorvoEventSystem::Clear();
        for (int32_t id : c.owned)
            Own(id);
        EXPECT_EQ(Cards().CanStartGame(), c.canStart);
        engine::Object::DestroyImmediate(saves->gameObject());
    }
}

TEST_F(BonusCardsMgrTest, ACardReachingLevelOneIsCarriedWhileASlotIsFree) {
    SetStartCards({11, 12, 13, 14, 16, 17, 18});
    Start();
    Own(19);  // the eighth slot
    EXPECT_EQ(Cards().GetList(true), (Ids{11, 12, 13, 14, 16, 17, 18, 19}));
    EXPECT_EQ(Stored(), Cards().GetList(true));

    Own(20);  // the bag is full: it stays among the others
    EXPECT_EQ(Cards().GetList(true).size(), 8U);
    EXPECT_EQ(Cards().GetList(false), (Ids{4, 20}));

    Cards().DownCard(11);
    Own(20);  // level 2 now: only the first level equips
    KorvoEventSystem::Emit(E_CustomEvent::CardLevelChange,
                           ResSave(cfg::E_ResType::Card, 4, 1, 1, -1));  // no board card
    EXPECT_EQ(Cards().GetList(true), (Ids{12, 13, 14, 16, 17, 18, 19}));
    EXPECT_FALSE(Cards().CanStartGame());  // 11 and 20 are owned and not carried
}

TEST_F(BonusCardsMgrTest, TheManagerLetsGoOfARecordThatIsGone) {
    SetStartCards({11, 12});
    Start();
    ASSERT_TRUE(Cards().Bound());
    engine::Object::Destroy(saves->gameObject());  // the records go with their module
    Step();
    EXPECT_FALSE(Cards().Bound());
    EXPECT_TRUE(Cards().GetList(true).empty());
    engine::LogCapture log;
    Cards().DownCard(11);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the bag is not stored"));
}

}  // namespace
