// The save-data module: which records load when, the save of all records on the frame after
// a change, the quit subset, unreadable records, and the owners' own saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "game/core/SaveDataModule.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

// Eleven keys. InitGameModule asks the store for nine of them; GameData and CardsData wait for
// LoadAllData, as the first test checks. A record added to the module needs its key here, or the
// loops below pass without looking at it.
const std::vector<std::string> kAllKeys = {"GameData",  "TempData",       "SettingData",        "TeachData",
                                           "CardsData", "SignInSaveData", "RewardWallSaveData", "TaskData",
                                           "shopData",  "LevelData",      "ChannelData"};

class SaveDataModuleTest : public savetest::SaveTest {
protected:
    // The component lives on a GameObject of its own, so a test that needs to be rid of the module
    // destroys that object, not the component.
    SaveDataModule* MakeModule() {
        engine::GameObject* go = engine::GameObject::Create("SaveDataModule");
        return go->AddComponent<SaveDataModule>();
    }
    // Being a member, the platform is built with the fixture, before SetUp and before a module
    // asks the store for anything. GoogleTest makes a new fixture for each test, so both of its
    // counters start empty.
    savetest::SpyPlatform platform;
};

TEST_F(SaveDataModuleTest, AFirstStartMakesEveryRecordFreshAndLoadsEachOnce) {
    engine::LogCapture log;
    SaveDataModule* module = MakeModule();
    module->InitGameModule();
    EXPECT_EQ(SaveDataModule::GameSave(), nullptr);  // loaded later, by the loading sequence
    EXPECT_EQ(SaveDataModule::CardsSave(), nullptr);
    EXPECT_NE(SaveDataModule::SettingSave(), nullptr);
    // The map holds one entry per key, so its size counts different keys, not calls: eleven less
    // GameData and CardsData is 9.
    EXPECT_EQ(platform.system.asked.size(), 9U);

    module->LoadAllData();
    module->LoadAllData();  // loads nothing again
    for (const std::string& key : kAllKeys) {
        // One request over InitGameModule and both LoadAllData calls together. A second load would
        // make it 2, and a key that was never asked for reads as 0 here, so both mistakes fail.
        EXPECT_EQ(platform.system.asked[key], 1) << key;
        EXPECT_TRUE(log.Contains(engine::LogType::Info, "LoadLocalDataStrategy: Data Is Null. Key is " + key))
            << key;
    }
    ASSERT_NE(SaveDataModule::GameSave(), nullptr);
    EXPECT_EQ(SaveDataModule::GameSave()->GetCurrency(8).count, 30);  // InitData ran
    EXPECT_EQ(SaveDataModule::GameSave()->totalLoginDay, 1);          // then AfterLoadData
    EXPECT_EQ(SaveDataModule::ShopSave()->SeeAdsUpdateShopRemainCount, 20);
    // The text form of a GUID: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(SaveDataModule::ChannelSave()->guid.size(), 36U);
    // The records have unrelated types; the casts to a plain pointer let them share one list.
    for (auto* record : {static_cast<const void*>(SaveDataModule::TempSave()),
                         static_cast<const void*>(SaveDataModule::TeachSave()),
                         static_cast<const void*>(SaveDataModule::SignInSave()),
                         static_cast<const void*>(SaveDataModule::RewardWallSave()),
                         static_cast<const void*>(SaveDataModule::TaskSave()),
                         static_cast<const void*>(SaveDataModule::LevelSave()),
                         static_cast<const void*>(SaveDataModule::CardsSave())})
        EXPECT_NE(record, nullptr);
}

TEST_F(SaveDataModuleTest, ChangesInOneFrameCauseOneSaveOfAllRecords) {
    SaveDataModule* module = MakeModule();
    module->InitGameModule();
    module->LoadAllData();
    // Forgets the writes made up to here, so the list compared below holds just what the changes
    // cause.
    platform.system.written.clear();
    GameSaveData* game = SaveDataModule::GameSave();
    game->AddCurrency(1, 5);
    game->AddCurrency(1, 5);
    game->TryReduceCurrency(1, 3);
    EXPECT_TRUE(platform.system.written.empty());  // nothing before the module's update
    module->OnUpdate(0.02F);
    // The first update saves and clears the dirty flag, so this one must write nothing. If the
    // flag stayed set, each key would appear twice in the list.
    module->OnUpdate(0.02F);
    // Order counts as well as content. Ten of the eleven records are here; CardsData is absent
    // because its owner saves it, as the last test in this file shows.
    EXPECT_EQ(platform.system.written,
              (std::vector<std::string>{"GameData", "TempData", "ChannelData", "SettingData", "TeachData",
                                        "SignInSaveData", "RewardWallSaveData", "TaskData", "shopData",
                                        "LevelData"}));
    // Reopening without a save means that the text read next comes from the device and not from
    // memory.
    Restart();
    // The three changes add up to 5 + 5 - 3 = 7, so a stored count of 207 stands for 200 before
    // them. A lost change would give another number.
    EXPECT_NE(engine::StoredSettings::GetString("GameData")
                  .find(R"({"type":0,"id":1,"lv":0,"count":207,"guid":-1})"),
              std::string::npos);
}

TEST_F(SaveDataModuleTest, QuittingSavesItsSubset) {
    SaveDataModule* module = MakeModule();
    module->InitGameModule();
    module->LoadAllData();
    platform.system.written.clear();
    // The flag chooses what a quit writes: clear, the six records below; set, the same ten as an
    // update. Loading may leave it set, so it is cleared by hand to reach the short list.
    SaveDataModule::dirty = false;
    module->OnGameQuit();
    EXPECT_EQ(platform.system.written,
              (std::vector<std::string>{"GameData", "TeachData", "SignInSaveData", "RewardWallSaveData",
                                        "LevelData", "ChannelData"}));
    // Changes still waiting for the next update (the first start's grants, a task's progress)
    // are not lost: every record the update would save is saved.
    platform.system.written.clear();
    SaveDataModule::dirty = true;
    module->OnGameQuit();
    // The quit save also clears the flag, so a later update has no reason to write the same
    // records again.
    EXPECT_FALSE(SaveDataModule::dirty);
    EXPECT_EQ(platform.system.written,
              (std::vector<std::string>{"GameData", "TempData", "ChannelData", "SettingData", "TeachData",
                                        "SignInSaveData", "RewardWallSaveData", "TaskData", "shopData",
                                        "LevelData"}));
}

TEST_F(SaveDataModuleTest, AnUnreadableRecordOfEachKindIsKeptAsideAndStartsFresh) {
    // Cut short; and nested far beyond the reader's depth, with members after the nested one.
    const std::string texts[] = {R"({"broken":)", R"({"deep":)" + std::string(50000, '[') +
                                                      std::string(50000, ']') + R"(,"after":1})"};
    // Two texts times eleven keys make 22 rounds. Each damages a single record and leaves the
    // other ten missing, so whatever goes wrong belongs to the key of that round.
    for (const std::string& text : texts)
    for (const std::string& key : kAllKeys) {
        // Clears what the round before left behind, its backup copy included, so the backup found
        // below was made in this round.
        engine::StoredSettings::DeleteAll();
        engine::StoredSettings::SetString(key, text);
        engine::StoredSettings::Save();
        // A new capture for each round starts the count of errors at zero.
        engine::LogCapture log;
        SaveDataModule* module = MakeModule();
        module->InitGameModule();
        module->LoadAllData();
        // The ten missing records do not count: an absent record is reported as Info, an
        // unreadable one as Error.
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << key;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"" + key + "\"")) << key;
        Restart();  // the backup is on the device before anything else is written
        // The backup's key is the record's key with a suffix, such as "GameData.corrupt", and it
        // holds the damaged text unchanged.
        EXPECT_EQ(engine::StoredSettings::GetString(key + ".corrupt"), text) << key;
        EXPECT_NE(SaveDataModule::GameSave(), nullptr) << key;
        EXPECT_NE(SaveDataModule::ChannelSave(), nullptr) << key;
        // The next round makes its own module, so this one goes first and two never stand side by
        // side.
        engine::Object::DestroyImmediate(module->gameObject());
    }
}

// Values a record cannot hold are raised to the least it can, with a warning naming the record
// and the member; the rest of the record is read as stored.
TEST_F(SaveDataModuleTest, ValuesARecordCannotHoldAreMendedOnRead) {
    // Four members are out of range and gameTimes_Win is not. The levels -4, 0 and -1 are raised
    // to 1, the currency count -30 to 0, and the 6 must come through untouched.
    engine::StoredSettings::SetString(
        "GameData", R"({"playerUnlockedLv":-4,"playerSelectedLv":0,"gameTimes_Win":6,"playerLevel":-1,)"
                    R"("_currencies":[{"type":1,"id":8,"lv":0,"count":-30,"guid":-1}]})");
    engine::StoredSettings::SetString("SettingData", R"({"enableMusic":false,"selectedLanguage":900})");
    engine::StoredSettings::Save();
    engine::LogCapture log;
    SaveDataModule* module = MakeModule();
    module->InitGameModule();
    module->LoadAllData();
    const GameSaveData& game = *SaveDataModule::GameSave();
    EXPECT_EQ(game.playerUnlockedLv, 1);
    EXPECT_EQ(game.playerSelectedLv, 1);
    EXPECT_EQ(game.playerLevel, 1);
    EXPECT_EQ(game.gameTimes_Win, 6);
    ASSERT_EQ(game._currencies.size(), 1U);
    EXPECT_EQ(game._currencies[0].count, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameData: playerUnlockedLv -4"));
    // The warning gives the path to the member, list index included, and the value found before
    // mending.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameData: _currencies[0].count -30"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "SettingData: selectedLanguage 900"));
    // Asks for some defined language without naming which one takes the place of 900.
    EXPECT_TRUE(engine::IsDefinedSystemLanguage(SaveDataModule::SettingSave()->selectedLanguage));
    EXPECT_FALSE(SaveDataModule::SettingSave()->enableMusic);
    // A record that parses but holds bad values is mended with warnings. It is not treated as
    // unreadable.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(SaveDataModuleTest, OwnersSaveTheRecordsTheSaveOfAllLeavesOut) {
    SaveDataModule* module = MakeModule();
    module->InitGameModule();
    module->LoadAllData();
    // StartLevel, SetShopOpenCount and SetCards store their records themselves. The setting and
    // task members are changed directly, so those two need a SaveData call.
    SaveDataModule::TempSave()->StartLevel(3, cfg::E_TagType::None);
    SaveDataModule::SettingSave()->enableMusic = false;
    SaveDataModule::SettingSave()->SaveData();
    SaveDataModule::TaskSave()->taskRecordDataDic.Set("d1", TaskRecordData{"d1", 1, 4, false});
    SaveDataModule::TaskSave()->SaveData();
    SaveDataModule::ShopSave()->SetShopOpenCount("box", 2);
    SaveDataModule::CardsSave()->SetCards({11}, {12});
    Restart();  // killed: no save of all records, no quit save
    EXPECT_NE(engine::StoredSettings::GetString("TempData").find(R"("level":3,"race":0,"wave":1)"),
              std::string::npos);
    EXPECT_NE(engine::StoredSettings::GetString("SettingData").find(R"("enableMusic":false)"),
              std::string::npos);
    // The change went into the dictionary, yet the list is what is looked for: SaveData has to
    // copy the one into the other before it writes.
    EXPECT_NE(engine::StoredSettings::GetString("TaskData").find(R"("taskRecordDatas":[{"TaskId":"d1")"),
              std::string::npos);
    EXPECT_NE(engine::StoredSettings::GetString("shopData").find(R"({"Id":"box","IntValue":2})"),
              std::string::npos);
    EXPECT_EQ(engine::StoredSettings::GetString("CardsData"), R"({"carryCard":[11],"otherCard":[12]})");
}

}  // namespace
