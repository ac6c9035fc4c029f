// The channel configuration: the lookup, the version text, extra data and the show rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "channel/ChannelConfig.h"
#include "channel/ChannelShow.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "framework/runtime/redpoint/Cmpt_Show.h"
#include "lang/Exceptions.h"
#include "tests/channel/ChannelTestSupport.h"

namespace {

using Korvo::Channel::ChannelConfig;
using Korvo::Channel::E_PlatformType;

// Adds nothing to the base, which drops the looked-up configuration around each test. Within a
// test the first Instance() call fixes the result, so assets have to be written before it.
class ChannelConfigTest : public channeltest::ChannelTest {};

// Writes no asset, so this reads the content that ships. The Debug platform shows that a record
// was really found, because the built-in default in the next test is Editor.
TEST_F(ChannelConfigTest, TheShippedBuildIsTheEditorChannelOnTheDebugPlatform) {
    const ChannelConfig& config = ChannelConfig::Instance();
    EXPECT_EQ(config.channel, "editor");
    EXPECT_EQ(config.platformType, E_PlatformType::Debug);
    EXPECT_FALSE(config.GM);
    EXPECT_FALSE(config.FreeAd);
    EXPECT_EQ(config.VersionString(), "0.1.0");
    EXPECT_TRUE(config.extraData.empty());
}

TEST_F(ChannelConfigTest, WithoutAssetsTheConfigurationIsAFreshDefault) {
    // The first write also moves the engine's data path to the test's folder, which puts the
    // shipped channel assets out of reach.
    WriteAsset("unrelated", "{}");  // an asset folder without channel assets
    engine::LogCapture log;
    const ChannelConfig& config = ChannelConfig::Instance();
    EXPECT_EQ(config.channel, "editor");
    EXPECT_EQ(config.platformType, E_PlatformType::Editor);
    EXPECT_EQ(config.adConfig.reward, (std::vector<std::string>{"test"}));
    EXPECT_EQ(config.adConfig.insert, "test");
    EXPECT_FALSE(config.GM);
    EXPECT_FALSE(config.FreeAd);
    // Having no channel assets is a normal case and falls back silently, unlike a broken list,
    // which is logged.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(&ChannelConfig::Instance(), &config);  // kept for the run
}

TEST_F(ChannelConfigTest, TheSelectorsChannelIsTheFirstMatchInLoadOrder) {
    // The selector's text is matched with its case: "editor" and "Google" are passed over, version
    // 3 is the first "google", and version 4 comes too late.
    WriteAsset("Korvo/ChannelConfig/ChannelConfigTable", R"({"editorChannel":"google"})");
    WriteAsset(
        "Korvo/ChannelConfig/ChannelConfig",
        R"([{"channel":"editor","version":1},{"channel":"Google","version":2},)"
        R"({"channel":"google","version":3,"GM":true,"platformType":3},{"channel":"google","version":4}])");
    const ChannelConfig& config = ChannelConfig::Instance();
    EXPECT_EQ(config.version, 3);
    EXPECT_TRUE(config.GM);
    EXPECT_EQ(config.platformType, E_PlatformType::Google);
}

TEST_F(ChannelConfigTest, ABrokenListIsLoggedAndReadAsNone) {
    // A text where a number belongs makes the list unreadable, so even the matching channel is
    // lost and version stays at its default of 0. The log names both the asset and the field.
    WriteAsset("Korvo/ChannelConfig/ChannelConfig", R"([{"channel":"editor","version":"one"}])");
    engine::LogCapture log;
    EXPECT_EQ(ChannelConfig::Instance().version, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Korvo/ChannelConfig/ChannelConfig"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "version"));
}

TEST_F(ChannelConfigTest, VersionTextHasThreeParts) {
    struct Case {
        int32_t version;
        const char* text;
    } cases[] = {{10203, "1.2.3"}, {10020, "1.0.20"}, {5, "0.0.5"}, {0, "0.0.0"}, {1234567, "23.45.67"}};
    // The number is read in pairs of digits from the right: 10203 is 1, 02, 03 and gives "1.2.3".
    // Each part keeps two digits, so 1234567 gives "23.45.67" and the leading 1 is dropped.
    for (const auto& c : cases) {
        ChannelConfig config;
        config.version = c.version;
        EXPECT_EQ(config.VersionString(), c.text) << c.version;
        // A change of version after the first read must not show, because the text is kept with
        // the configuration object.
        config.version = 99;  // made on the first read and kept
        EXPECT_EQ(config.VersionString(), c.text);
    }
}

struct PublisherData : Korvo::Channel::IChExData {
    std::string key;
};
// Neither registered nor present in the record, so that looking it up shows the null result for a
// missing kind.
struct OtherData : Korvo::Channel::IChExData {};

TEST_F(ChannelConfigTest, ExtraDataIsReadOnlyAsRegisteredKindsAndFoundByKind) {
    // Has to run before the configuration is first looked up: the "$type" text in the record
    // selects this function, and an unregistered name makes the load fail.
    Korvo::Channel::ChannelExtraDataKinds::Register("PublisherData", [](const nlohmann::ordered_json& node) {
        auto data = std::make_shared<PublisherData>();
        data->key = node.at("key").get<std::string>();
        return data;
    });
    WriteAsset("Korvo/ChannelConfig/ChannelConfig",
               R"([{"channel":"editor","extraData":[{"$type":"PublisherData","key":"a"},)"
               R"({"$type":"PublisherData","key":"b"}]}])");
    const ChannelConfig& config = ChannelConfig::Instance();
    ASSERT_NE(config.GetExtraData<PublisherData>(), nullptr);
    // Both entries are of this kind, and the lookup returns the first in list order.
    EXPECT_EQ(config.GetExtraData<PublisherData>()->key, "a");
    EXPECT_EQ(config.GetExtraData<OtherData>(), nullptr);

    // A kind nobody registered is never made: the record does not load.
    try {
        // Called directly, so that the exception reaches the test; ADD_FAILURE runs only if
        // nothing was thrown.
        ChannelConfig::FromJson(nlohmann::ordered_json::parse(R"({"extraData":[{"$type":"System.Evil"}]})"));
        ADD_FAILURE();
    } catch (const lang::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("System.Evil"), std::string::npos);
    }
}

TEST_F(ChannelConfigTest, ShowRulesShowOnlyOnListedChannels) {
    Korvo::Channel::ChannelShow rule;
    EXPECT_TRUE(rule.Show());
    rule.showChannel = {"google"};
    EXPECT_FALSE(rule.Show());
    // An empty list means no channel, not every channel. A new rule shows here because its default
    // list is not empty and covers the current channel.
    rule.showChannel.clear();
    EXPECT_FALSE(rule.Show());

    engine::GameObject* shown = engine::GameObject::Create("Shown");
    shown->AddComponent<Korvo::Channel::ChannelShowOnEnable>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    // Kept inactive while the list is emptied, so that the component first judges the object with
    // the final list, when SetActive(true) enables it.
    hidden->SetActive(false);
    hidden->AddComponent<Korvo::Channel::ChannelShowOnEnable>()->showChannel.clear();
    hidden->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
    // The object was activated just above, so being inactive now means that the component switched
    // it off while being enabled.
    EXPECT_FALSE(hidden->activeSelf());

    // The rule stands in a Cmpt_Show's list: an object whose list names another channel hides.
    for (const bool listed : {true, false}) {
        auto channelRule = std::make_shared<Korvo::Channel::ChannelShow>();
        if (!listed) channelRule->showChannel = {"google"};
        engine::GameObject* item = engine::GameObject::Create("Item");
        item->SetActive(false);
        // The rule is put in the list while the object is inactive, for the same reason as above;
        // activating it then makes the component judge.
        item->AddComponent<Cmpt_Show>()->rules = {channelRule};
        item->SetActive(true);
        EXPECT_EQ(item->activeSelf(), listed);
    }
}

}  // namespace
