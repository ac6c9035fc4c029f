// The analytics manager: what each event carries, the common parameters and the guide marks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "channel/AnalyticsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/platform/StoredSettings.h"
#include "game/core/SaveDataModule.h"
#include "game/ui/AnalyticsManager.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using Korvo::Analytics::Manager;
using Json = nlohmann::ordered_json;

// Captures what the analytics manager sends and checks it against exact expectations. A sink
// installed in SetUp appends each event's name and parameters to `sent`, so a test calls the
// manager and then reads that list in sending order. The manager's state is class-level and is
// reset on both sides of a test. Start() is left to the test body, because the first test needs a
// stretch with no save-data module.
class AnalyticsManagerTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Manager::ResetForTests();
        Korvo::Channel::Analytics::TessalyDataAdapter::SetSink(
            [this](const std::string& name, const Json& params) { sent.emplace_back(name, params); });
    }
    void TearDown() override {
        // The sink's lambda holds `this`, so it has to go before the fixture and its `sent` list
        // are destroyed.
        Korvo::Channel::Analytics::TessalyDataAdapter::SetSink({});
        Manager::ResetForTests();
        SaveTest::TearDown();
    }
    void Start() {
        engine::GameObject::Create("Save")->AddComponent<SaveDataModule>()->InitGameModule();
        SaveDataModule::Instance()->LoadAllData();
    }

    savetest::SpyPlatform platform;
    std::vector<std::pair<std::string, Json>> sent;
};

TEST_F(AnalyticsManagerTest, EachEventCarriesOnlyWhatWasAddedSinceTheLastOne) {
    Manager::AddCommonParams();  // no save-data module yet: nothing
    Manager::SendSwitchEvent("Music_Switch", false);
    Start();
    SaveDataModule::GameSave()->playerUnlockedLv = 4;
    Manager::AddParam("buy_type", "ads");
    Manager::AddParam("box_level", 2);
    Manager::AddCommonParams();
    // Overwriting keeps the key's position: box_level goes out as 3 but still second, ahead of the
    // common parameters added in between.
    Manager::AddParam("box_level", 3);  // replaced in place
    Manager::SendCustomEvent("shop_towen_open");
    // Sent with nothing added since the previous event, so it must carry an empty object.
    Manager::SendCustomEvent("shop_buy_item");
    // No AddCommonParams() call precedes this one, yet the common parameters are expected: the
    // view event brings them itself.
    Manager::ShowViewEvent("Shop");

    const Json common = {{"login_day", 1}, {"player_unlock_lv", 4}, {"player_select_lv", 1}};
    Json open = {{"buy_type", "ads"}, {"box_level", 3}};
    open.update(common);
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0], (std::pair<std::string, Json>{"Music_Switch", {{"on", "False"}}}));
    EXPECT_EQ(sent[1], (std::pair<std::string, Json>{"shop_towen_open", open}));
    EXPECT_EQ(sent[1].second.dump(), open.dump());  // in the order added
    EXPECT_EQ(sent[2], (std::pair<std::string, Json>{"shop_buy_item", Json::object()}));
    EXPECT_EQ(sent[3], (std::pair<std::string, Json>{"AfterShow_Shop", common}));
}

TEST_F(AnalyticsManagerTest, AGuideStepMarksItsEntryOnce) {
    Start();
    TeachSaveData* teach = SaveDataModule::TeachSave();
    // Drops anything written during Start(), so that the list below holds only the guide's own
    // writes.
    platform.system.written.clear();
    for (int32_t id : {10005, 10005, 9999, 11000, 10999})  // 10999: past the 21 entries
        Manager::ShowTeachEvent(id);
    std::vector<int32_t> expected(21, 0);
    // Step 10005 lands on element 6 (10005 - 9999). The repeated 10005 adds no second write.
    expected[6] = 1;
    EXPECT_EQ(teach->Guide, expected);
    EXPECT_EQ(platform.system.written, (std::vector<std::string>{"TeachData"}));  // stored at once
    // 7 is neither the unset 0 nor the mark 1, so an overwrite would show.
    teach->Guide[6] = 7;
    Manager::ShowTeachEvent(10005);  // set already: left alone
    EXPECT_EQ(teach->Guide[6], 7);
    // A stored array shorter than the step's element: no mark, nothing grown.
    teach->Guide = {0, 0, 0};
    Manager::ShowTeachEvent(10005);
    EXPECT_EQ(teach->Guide, (std::vector<int32_t>{0, 0, 0}));
}

}  // namespace
