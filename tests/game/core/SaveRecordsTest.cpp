// The stored form of every save record, and the rules of the smaller records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/DataStrategyText.h"
#include "game/core/SaveDataModule.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using DataStrategyText::Read;
using DataStrategyText::ToText;

// The text is the hand-written one, and reading it back gives the same text.
template <class T>
void ExpectStoredForm(const T& record, const std::string& expected) {
    // Comparing texts spares the records an equality operator. A member that Read skipped would
    // keep its default and change the second text, but only if the record held something else.
    // That is why the tests below fill in values that differ from the defaults; a new member needs
    // one too.
    EXPECT_EQ(ToText(record), expected);
    T back;
    Read(expected, back);
    EXPECT_EQ(ToText(back), expected);
}

// Adds nothing to SaveTest but leans on its state: the clock fixed at UTC+8, the tables, and a
// store that starts empty.
class SaveRecordsTest : public savetest::SaveTest {};

TEST_F(SaveRecordsTest, GameRecord) {
    GameSaveData r;
    r.playerUnlockedLv = 3;
    r.playerSelectedLv = 2;
    r.gameTimes_Win = 4;
    r.gameTimes_Fail = 1;
    r.levelStars = {3, 2};
    r.levelWave = {10};
    r.totalIPU = 7;
    r.totalGameMinutes = 12.5F;
    // The one cell of the grid that is not zero. The loop below puts its [5] at row 0, column 1,
    // so the two must be changed together.
    r.levelWaveUnStart[0][1][0] = 5;
    r.canClaimAdOnlineReward = false;
    r.plotTaskState = 2;
    r.plotTaskRewardNum = 1;
    // This and the other long numbers do not fit in 32 bits, so the round trip also shows that
    // they are carried whole.
    r.LastRefreshDay_TimeStap = 1709596800000;
    r.unLockGearNum = 2;
    r.LastUpdatePowerTime = 1709600000000;
    r.RecoverPowerTime = 600;
    r.ByteOnceCdkeyRecord = {"A1"};
    r.skinChoose = 1;
    r.skinADTimes[1] = 2;
    r.mainSkinADTimes = 3;
    r.OverseaScoreRecord = true;
    r.playerGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // A local time is written with its offset, here the fixture's +08:00. The default date at the
    // end of this test has no kind set and is written without one.
    r.registerTime = lang::DateTime(2024, 3, 1, lang::DateTimeKind::Local);
    r.lastLoginTimeStamp = 1709632800000;
    r.totalLoginDay = 5;
    r.GuideRecord = 1;
    r.easyMode = true;
    r.onlineRewardLastLoginTime = 120;
    r.playerLevel = 4;
    r.beforeExp = 30;
    r._currencies = {ResSave(cfg::E_ResType::Currency, 1, 0, 700, -1)};
    // The first map has one entry and the second none. An integer key is written as a quoted name,
    // "2", and the empty map as {}, so the list keeps its length.
    r._instance = {{{2, ResSave(cfg::E_ResType::Card, 2, 3, 4, -1)}}, {}};

    // Builds the 21 by 21 grid, each cell an array of one number, because spelling out 441 cells
    // would hide the one that matters.
    std::string grid = "[";
    for (int i = 0; i < 21; ++i) {
        // A comma goes before every row but the first: row 0 opens with "[" and row 1 with ",[".
        // The cells inside follow the same rule.
        grid += i ? ",[" : "[";
        for (int k = 0; k < 21; ++k)
            grid += std::string(k ? "," : "") + (i == 0 && k == 1 ? "[5]" : "[0]");
        grid += "]";
    }
    grid += "]";
    // The members stand in the order in which the record writes them. ByteDailyOnceCdkeyRecord and
    // GM_CarnivalDay are not set above and still appear, as [] and 0: defaults are written, not
    // left out.
    ExpectStoredForm(
        r,
        R"({"playerUnlockedLv":3,"playerSelectedLv":2,"gameTimes_Win":4,"gameTimes_Fail":1,"levelStars":[3,2],)"
        R"("levelWave":[10],"totalIPU":7,"totalGameMinutes":12.5,"levelWaveUnStart":)" +
            grid +
            R"(,"canClaimAdOnlineReward":false,"plotTaskState":2,"plotTaskRewardNum":1,)"
            R"("LastRefreshDay_TimeStap":1709596800000,"unLockGearNum":2,"LastUpdatePowerTime":1709600000000,)"
            R"("RecoverPowerTime":600,"ByteOnceCdkeyRecord":["A1"],"ByteDailyOnceCdkeyRecord":[],"skinChoose":1,)"
            R"("skinADTimes":[0,2,0,0,0,0],"mainSkinADTimes":3,"OverseaScoreRecord":true,)"
            R"("playerGuid":"0f8fad5b-d9cb-469f-a165-70867728950e","registerTime":"2024-03-01T00:00:00+08:00",)"
            R"("lastLoginTimeStamp":1709632800000,"totalLoginDay":5,"GuideRecord":1,"easyMode":true,)"
            R"("onlineRewardLastLoginTime":120,"GM_CarnivalDay":0,"playerLevel":4,"beforeExp":30,)"
            R"("_currencies":[{"type":0,"id":1,"lv":0,"count":700,"guid":-1}],)"
            R"("_instance":[{"2":{"type":1,"id":2,"lv":3,"count":4,"guid":-1}},{}]})");
    // A new record writes its absent identity as null.
    EXPECT_NE(ToText(GameSaveData{}).find(R"("playerGuid":null,"registerTime":"0001-01-01T00:00:00")"),
              std::string::npos);
}

TEST_F(SaveRecordsTest, SmallerRecords) {
    TempSaveData temp;
    temp.level = 2;
    // Enums are stored as their numbers, Boss as 8192, so renumbering one would change the meaning
    // of records already saved.
    temp.race = cfg::E_TagType::Boss;
    temp.wave = 3;
    temp.field = {FieldCardParam{0, 5, 1, 2, 0}};
    temp.hand = {7, 8};
    // Put in as 3 then 1, written as 1 then 3: the text follows key order, which keeps it the same
    // from one save to the next.
    temp.relic = {{3, 1}, {1, 2}};
    temp.playerHp = 50;
    temp.playerHpMax = 80;
    temp.buff.Set("atk", 2);
    // Halves are exact in binary floating point, so 1.5 comes back as 1.5 with no rounding in the
    // text.
    temp.var.Set("speed", 1.5F);
    // IsValid at the end of the text is the result of a method, not a stored member. It must be
    // true again for the record read back, which has its own level and hit points by then.
    ExpectStoredForm(
        temp, R"({"level":2,"race":8192,"wave":3,"field":[{"index":0,"id":5,"level":1,"exCount":2,)"
              R"("friendlyDeadNum":0}],"hand":[7,8],"relic":{"1":2,"3":1},"playerHp":50,"playerHpMax":80,)"
              R"("buff":{"atk":2},"var":{"speed":1.5},"IsValid":true})");

    SettingSaveData setting;
    setting.enableSound = false;
    setting.enableVibrate = false;
    setting.selectedLanguage = 10;
    // enableMusic is not touched above, so its true is the default of a new record.
    ExpectStoredForm(
        setting, R"({"enableSound":false,"enableMusic":true,"enableVibrate":false,"selectedLanguage":10})");

    TeachSaveData teach;
    teach.GetReward = 1;
    teach.GetTalent = 1;
    // Marks the second of 21 slots; the whole array is written, zeros included.
    teach.Guide[1] = 1;
    // Again given out of order, and written sorted with quoted keys.
    teach.states = {{3, 20}, {1, 100}};
    ExpectStoredForm(teach,
                     R"({"GetReward":1,"GetBag":0,"GetTalent":1,"Guide":[0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
                     R"(0,0,0,0,0],"states":{"1":100,"3":20}})");

    CardsDataSave cards;
    cards.carryCard = {1001, 1002};
    cards.otherCard = {1003};
    ExpectStoredForm(cards, R"({"carryCard":[1001,1002],"otherCard":[1003]})");

    SignInSaveData signIn;
    signIn.signInDays = 2;
    signIn.lastSgnInDay = 4;
    ExpectStoredForm(signIn, R"({"signInDays":2,"lastSgnInDay":4})");

    RewardWallSaveData wall;
    wall.displayQueue = {1, 2, 3};
    wall.claimRecord.Set(2, 1);
    wall.NextRefreshTime = 1709654400000;
    ExpectStoredForm(wall,
                     R"({"displayQueue":[1,2,3],"claimRecord":{"2":1},"NextRefreshTime":1709654400000})");

    TaskSaveData task;
    task.mainTaskRecord = TaskRecordData{"main_1", 0, 3, false};
    task.taskStartDay = 2;
    task.taskRecordDataDic.Set("d1", TaskRecordData{"d1", 1, 5, true});
    task.carnivalTaskRecordDataDic.Set(2, TaskRecordData{"c2", 2, 0, false});
    task.KillMonster = 40;
    task.KillBoss = 2;
    // Copies both dictionaries into the lists beside them. The text carries each task in both
    // forms, and without this call both lists would be written empty.
    task.BeforeSave();
    ExpectStoredForm(
        task, R"({"mainTaskRecord":{"TaskId":"main_1","TaskType":0,"CurrentProgress":3,"rewarded":false},)"
              R"("taskStartDay":2,"taskRecordDataDic":{"d1":{"TaskId":"d1","TaskType":1,"CurrentProgress":5,)"
              R"("rewarded":true}},"taskRecordDatas":[{"TaskId":"d1","TaskType":1,"CurrentProgress":5,)"
              R"("rewarded":true}],"carnivalTaskRecordDataDic":{"2":{"TaskId":"c2","TaskType":2,)"
              R"("CurrentProgress":0,"rewarded":false}},"carnivalTaskRecordDatas":[{"TaskId":"c2",)"
              R"("TaskType":2,"CurrentProgress":0,"rewarded":false}],"KillMonster":40,"KillBoss":2})");

    ShopSaveData shop;
    shop.BoxOpenCount = {ShopRecordData{"box1", 2}};
    // A count of 0 is a stored value with its own entry. GetFreeOpenCount, for one, reads a
    // missing entry as 1, so dropping zeros would change the answer.
    shop.AdsOpenCount = {ShopRecordData{"box2", 0}};
    shop.totalLotteryEquipTimes = 1;
    shop.totalShopBoxExp = 30;
    shop.curShopBoxExp = 10;
    shop.shopBoxLevel = 2;
    shop.SeeAdsUpdateShopRemainCount = 20;
    shop.SeeAdsDungeonRemainCount = {3};
    // Members not set below keep their defaults in the text: index 0, isAds and isGolden false,
    // and null for the texts nextShopId and ShopIcon.
    ShopItemData item;
    item.configId = "d_1";
    item.isSelled = true;
    item.resCount = 100;
    item.resType = cfg::E_ResType::Currency;
    item.rewardId = 1;
    // Made from a bare number, which has to come out as the same 3.
    item.dependCurrencyType = static_cast<cfg::E_Currency>(3);
    item.dependCount = 20;
    item.hasDiscount = true;
    // A whole number in a floating-point member is written with its decimal point, as 8.0, while
    // integer members such as dependCount are not.
    item.discountFactor = 8;
    item.isAvailable = true;
    item.ShopBgPath = "bg";
    item.ShopName = "Shop_Coin";
    shop.ShopDailyItemList = {item};
    shop.ResGetDirectBuyRecord = {IntInit{4, 1}};
    shop.ChapterBoxRecords = {1};
    ExpectStoredForm(
        shop,
        R"({"BoxOpenCount":[{"Id":"box1","IntValue":2}],"FreeOpenCount":[],)"
        R"("AdsOpenCount":[{"Id":"box2","IntValue":0}],"totalLotteryEquipTimes":1,"totalShopBoxExp":30,)"
        R"("curShopBoxExp":10,"shopBoxLevel":2,"SeeAdsUpdateShopRemainCount":20,)"
        R"("SeeAdsDungeonRemainCount":[3],"ShopDailyItemList":[{"configId":"d_1","index":0,)"
        R"("isSelled":true,"isAds":false,"resCount":100,"resType":0,"rewardId":1,)"
        R"("dependCurrencyType":3,"dependCount":20,"hasDiscount":true,"discountFactor":8.0,)"
        R"("nextShopId":null,"isGolden":false,"isAvailable":true,"ShopBgPath":"bg","ShopIcon":null,)"
        R"("ShopName":"Shop_Coin"}],"ShopGoldenItemList":[],"ResGetDirectBuyRecord":[{"Id":4,)"
        R"("Amount":1}],"ChapterBoxRecords":[1]})");

    LevelSaveData level;
    // The two marks used here are stored as 1 for CanReward and 2 for Rewarded.
    level.lvRewardDatas = {LvRewardData{3, E_LvRewardType::CanReward},
                           LvRewardData{5, E_LvRewardType::Rewarded}};
    ExpectStoredForm(level,
                     R"({"lvRewardDatas":[{"RewardId":3,"RewardType":1},{"RewardId":5,"RewardType":2}]})");

    ChannelSaveData channel;
    channel.guid = "6f9619ff-8b86-4011-b42d-00c04fc964ff";
    channel.userGroup = 3;
    channel.SideTime = "";
    channel.HasFirstSide = true;
    ExpectStoredForm(channel, R"({"guid":"6f9619ff-8b86-4011-b42d-00c04fc964ff","userGroup":3,"SideTime":"",)"
                              R"("HasFirstSide":true,"HasFirstCdkey":false})");
    // A record that InitData has not filled in: userGroup starts at -1 and both flags at false.
    EXPECT_EQ(ToText(ChannelSaveData{}),
              R"({"guid":"","userGroup":-1,"SideTime":null,"HasFirstSide":false,"HasFirstCdkey":false})");
}

// A stored guide array of another length than the record's 21 replaces it as it stands (no
// padding, nothing refused), and the tutorial states beside it are read.
TEST_F(SaveRecordsTest, TheStoredGuideArrayReplacesTheRecordsWhateverItsLength) {
    // One length below 21 and one above, so both padding and cutting would show.
    for (const std::size_t length : {std::size_t{3}, std::size_t{25}}) {
        SCOPED_TRACE(length);
        std::vector<int32_t> stored(length, 0);
        // Index 1 exists even in the shorter array, and one mark that is not zero proves that the
        // contents were read and not just the length.
        stored[1] = 1;
        std::string array;
        // Leaves the array open, as in "[0,1,0" for length 3. The closing bracket is the first
        // character of the piece added below.
        for (const int32_t mark : stored)
            array += (array.empty() ? "[" : ",") + std::to_string(mark);
        const std::string text = R"({"GetReward":1,"Guide":)" + array + R"(],"states":{"1":30}})";
        TeachSaveData teach;
        Read(text, teach);
        // Vector equality covers the length as well as each mark.
        EXPECT_EQ(teach.Guide, stored);
        EXPECT_EQ(teach.GetState(1), 30);
        EXPECT_EQ(teach.GetReward, 1);
    }
}

TEST_F(SaveRecordsTest, LevelRewardMarks) {
    LevelSaveData level;
    // SetRewardData returns the entry as it stands after the call. The next lines show what it
    // accepts: Rewarded does not fall back to CanReward, so a claimed reward cannot be claimed
    // twice, while CanReward may go back to None.
    level.SetRewardData(5, E_LvRewardType::CanReward);
    level.SetRewardData(9, E_LvRewardType::Rewarded);
    EXPECT_EQ(level.SetRewardData(9, E_LvRewardType::CanReward).RewardType, E_LvRewardType::Rewarded);
    EXPECT_EQ(level.SetRewardData(5, E_LvRewardType::None).RewardType, E_LvRewardType::None);
    level.SetRewardData(5, E_LvRewardType::CanReward);
    level.SetRewardData(12, E_LvRewardType::CanReward);
    // Six calls on three ids leave three entries, since setting a known id changes its entry
    // instead of adding another.
    EXPECT_EQ(level.lvRewardDatas.size(), 3U);
    EXPECT_EQ(level.HasRightReward(1), std::make_pair(false, 1));
    // The second value matches the gap to the claimable entry: 7 - 5 = 2 to the left here, and 12
    // - 7 = 5 to the right below, where 9 is passed over as already rewarded.
    EXPECT_EQ(level.HasLeftReward(7), std::make_pair(true, 2));
    EXPECT_EQ(level.HasRightReward(7), std::make_pair(true, 5));
    // Both false results in this test carry 1 as the second value, so it says nothing about a gap
    // unless the first is true.
    EXPECT_EQ(level.HasLeftReward(5), std::make_pair(false, 1));
    // An id without an entry gives a null pointer, which callers must check for before use.
    EXPECT_EQ(level.GetRewardData(4), nullptr);
    EXPECT_EQ(level.GetRewardData(12)->RewardType, E_LvRewardType::CanReward);
}

TEST_F(SaveRecordsTest, ShopCounters) {
    ShopSaveData shop;
    shop.InitData();
    EXPECT_EQ(shop.SeeAdsUpdateShopRemainCount, 20);
    // The defaults for an id without an entry differ: 0 for the shop count, but 1 for the free and
    // the ad count.
    EXPECT_EQ(shop.GetShopOpenCount("b"), 0);
    EXPECT_EQ(shop.GetFreeOpenCount("b"), 1);
    EXPECT_EQ(shop.GetAdsOpenCount("b"), 1);
    shop.SetShopOpenCount("b", 2);
    // Setting replaces and does not add: after 2 and then 5 there is one entry holding 5, not 7.
    shop.SetShopOpenCount("b", 5);
    ASSERT_EQ(shop.BoxOpenCount.size(), 1U);
    EXPECT_EQ(shop.GetShopOpenCount("b"), 5);
    // A stored 0 must win over the default of 1, or a used-up free opening would come back.
    shop.SetFreeOpenCount("b", 0);
    EXPECT_EQ(shop.GetFreeOpenCount("b"), 0);
    shop.SetResGetDirectBuyOnce(4);
    // This one does add: two calls for the same id make 2, and id 5, never bought, reads as 0.
    shop.SetResGetDirectBuyOnce(4);
    EXPECT_EQ(shop.GetResGetDirectBuyCount(4), 2);
    EXPECT_EQ(shop.GetResGetDirectBuyCount(5), 0);
    EXPECT_EQ(shop.GetShopBoxLevel(), 1);
    EXPECT_EQ(shop.shopBoxLevel, 1);
}

TEST_F(SaveRecordsTest, ARunIsValidOnlyWithItsHitPoints) {
    TempSaveData temp;
    Read(R"({"level":3,"wave":2,"playerHp":0,"playerHpMax":50,"hand":[1]})", temp);
    // The stored run has a level, a wave and a hand but 0 hit points. It is dropped as a whole:
    // the level becomes -1 and the hand is emptied.
    temp.AfterLoadData();
    EXPECT_FALSE(temp.IsValid());
    EXPECT_EQ(temp.level, -1);
    EXPECT_TRUE(temp.hand.empty());
    // Starting sets the level and wave 1 but gives no hit points, so the check right after it
    // fails.
    temp.StartLevel(4, cfg::E_TagType::Boss);
    EXPECT_EQ(temp.wave, 1);
    EXPECT_FALSE(temp.CheckValid());
    // Started anew after the failed check, and given its hit points before the next one.
    temp.StartLevel(4, cfg::E_TagType::Boss);
    temp.playerHp = temp.playerHpMax = 10;
    EXPECT_TRUE(temp.CheckValid());
    EXPECT_EQ(temp.level, 4);
}

TEST_F(SaveRecordsTest, ChannelRecordTimes) {
    ChannelSaveData channel;
    channel.InitData();
    EXPECT_EQ(channel.guid.size(), 36U);
    EXPECT_EQ(channel.SideTime, std::string());
    // With no time saved yet, the day counts as over.
    EXPECT_TRUE(channel.IsOverOneDay());
    channel.SaveCurrentTime();
    EXPECT_FALSE(channel.IsOverOneDay());
    // The clock moves only when told to, so the limit can be tested to the second: 23:59:59 is too
    // early, and one second more, exactly 24 hours, is enough.
    lang::Clock::Advance(lang::TimeSpan(23, 59, 59));
    EXPECT_FALSE(channel.IsOverOneDay());
    lang::Clock::Advance(lang::TimeSpan(0, 0, 1));
    EXPECT_TRUE(channel.IsOverOneDay());
    // Text that is no time counts as a day gone by and does not throw.
    channel.SideTime = "yesterday";
    EXPECT_TRUE(channel.IsOverOneDay());
}

TEST_F(SaveRecordsTest, TheLanguageOfANewSettingRecord) {
    // French is 14, the value expected wherever the stored language cannot be used.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::French);
    struct Case {
        std::optional<int32_t> stored;
        // Nothing stored gives the system's 14, a usable 10 is kept, and 99 and 43 are refused and
        // give 14 again.
        int32_t expected;
    } cases[] = {{std::nullopt, 14}, {10, 10}, {99, 14}, {43, 14}};
    for (const auto& c : cases) {
        // Without this, the value stored by the case before would still be there for the next one.
        engine::StoredSettings::DeleteKey(SettingSaveData::kLanguageKey);
        if (c.stored) engine::StoredSettings::SetInt(SettingSaveData::kLanguageKey, *c.stored);
        SettingSaveData setting;
        setting.InitData();
        EXPECT_EQ(setting.selectedLanguage, c.expected);
    }
    // A loaded record keeps what it holds.
    SettingSaveData loaded;
    Read(R"({"selectedLanguage":22})", loaded);
    // The system is still French here, so the 22 shows that loading does not consult it.
    loaded.AfterLoadData();
    EXPECT_EQ(loaded.selectedLanguage, 22);
    // The system language outlives the test, and SaveTest's TearDown resets only the data path of
    // Application, so it is put back here.
    engine::Application::ResetForTests();
}

TEST_F(SaveRecordsTest, ATaskStoredTwiceKeepsTheFirstEntry) {
    engine::LogCapture log;
    TaskSaveData task;
    // Task "a" comes twice, with progress 1 and then 9. The two carnival tasks have different ids
    // but the same type.
    Read(
        R"({"taskRecordDatas":[{"TaskId":"a","CurrentProgress":1},{"TaskId":"b"},{"TaskId":"a","CurrentProgress":9}],)"
        R"("carnivalTaskRecordDatas":[{"TaskId":"x","TaskType":1},{"TaskId":"y","TaskType":1}]})",
        task);
    task.AfterLoadData();
    EXPECT_EQ(task.taskRecordDataDic.Count(), 2);
    EXPECT_EQ(task.taskRecordDataDic["a"].CurrentProgress, 1);
    // Carnival tasks are keyed by type and not by id, so "x" and "y" collide on 1 and the first
    // stays.
    EXPECT_EQ(task.carnivalTaskRecordDataDic[1].TaskId, "x");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"a\""));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "carnival task type 1"));
    // Rebuilds the list from the dictionary: three entries read become two, in their first order,
    // so the duplicate is gone from the next save.
    task.BeforeSave();
    ASSERT_EQ(task.taskRecordDatas.size(), 2U);
    EXPECT_EQ(task.taskRecordDatas[0].TaskId, "a");
    EXPECT_EQ(task.taskRecordDatas[1].TaskId, "b");
}

}  // namespace
