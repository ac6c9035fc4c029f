/*
 * Drives the static language service with small tables parsed from inline JSON and checks texts,
 * number formats, placeholders, labels and a dictionary of assets by name. SetCurLanguage is the
 * centre of it: a call stores the language, builds the matching text system and raises
 * LanguageChange, which the fixture counts and enabled labels follow. The stored language and the
 * active text system are separate states, and several tests depend on the difference. Since
 * settings, events and tables are shared by the whole process, the fixture resets them before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/Json.h"
#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/Text.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/language/SoCfgDict.h"
#include "framework/runtime/language/SoCfgList.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/support/EngineTest.h"

using engine::SystemLanguage;

namespace {

class LanguageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The path points into this fixture's scratch directory before anything is stored.
        engine::Application::SetPersistentDataPath(dir.path());
        engine::StoredSettings::ResetForTests();
        LanguageUtil::ResetForTests();
        KorvoEventSystem::Clear();
        cfg::Tables::Instance().Reset();
        // The "Empty" row is there to tell a text that is empty from a key that is missing, which
        // comes back as the key itself.
        cfg::Tables::Instance().InitTableJson("tbllanguage", cfg::Json::parse(R"([
            {"Id": "Tips_Gold", "ZH_CN": "金币不足", "ZH_HK": "金幣不足", "EN": "Not enough gold"},
            {"Id": "Progress", "ZH_CN": "{0}/{1}", "ZH_HK": "{0}/{1}", "EN": "{0}/{1}"},
            {"Id": "Empty", "ZH_CN": "", "ZH_HK": "", "EN": ""}])"));
        // Each numList entry pairs with the textList entry at the same position: from 10000 on the
        // unit is "万". There is deliberately no "ZH_HK" row, since one test needs it to be absent.
        cfg::Tables::Instance().InitTableJson("tbllangnum", cfg::Json::parse(R"([
            {"lang": "ZH_CN", "numList": [10000, 100000000], "textList": ["万", "亿"]},
            {"lang": "EN", "numList": [1000, 1000000, 1000000000], "textList": ["K", "M", "B"]}])"));
        // Registered after the Clear above, which would otherwise remove it. The lambda captures
        // this fixture, so TearDown clears the events again.
        KorvoEventSystem::On(FrameEvent::LanguageChange, lang::Action<>::Lambda([this] { ++changes; }));
    }
    void TearDown() override {
        LanguageUtil::ResetForTests();
        KorvoEventSystem::Clear();
        cfg::Tables::Instance().Reset();
        engine::StoredSettings::ResetForTests();
        engine::Application::ResetForTests();
        EngineTest::TearDown();
    }
    // A fresh start: the settings store reopened from its file, nothing determined yet.
    static void Restart() {
        // Drops what both keep in memory, so that the next read has to come from what was saved.
        engine::StoredSettings::ResetForTests();
        LanguageUtil::ResetForTests();
    }
    platformtest::ScratchDir dir;
    int changes = 0;
};

}  // namespace

TEST_F(LanguageTest, CurLanguageComesFromTheStoreOrTheDevice) {
    engine::Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(LanguageUtil::CurLanguage(), SystemLanguage::French);  // nothing stored: the device
    // Asking for the current language does not build a text system. Until the first write, GetText
    // hands back the key.
    EXPECT_EQ(LanguageUtil::GetText("Tips_Gold"), "Tips_Gold");      // nothing written yet

    LanguageUtil::SetCurLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageUtil::GetText("Tips_Gold"), "金币不足");
    Restart();
    EXPECT_EQ(LanguageUtil::CurLanguage(), SystemLanguage::ChineseSimplified);  // from the store
    EXPECT_EQ(LanguageUtil::GetText("Tips_Gold"), "Tips_Gold");  // reading never switches the system

    // 43 is stored, but reads as the device's language while English stays active.
    LanguageUtil::SetCurLanguage(SystemLanguage::Unknown);
    EXPECT_EQ(engine::StoredSettings::GetInt(LanguageUtil::CURRENT_LANGUAGE), 43);
    EXPECT_EQ(LanguageUtil::GetText("Tips_Gold"), "Not enough gold");
    EXPECT_EQ(LanguageUtil::CurLanguage(), SystemLanguage::French);

    // A stored value outside the enumeration is ignored.
    engine::StoredSettings::SetInt(LanguageUtil::CURRENT_LANGUAGE, 99);
    LanguageUtil::ResetForTests();
    EXPECT_EQ(LanguageUtil::CurLanguage(), SystemLanguage::French);
}

TEST_F(LanguageTest, EachLanguageChoosesItsSystemAndEveryWriteRebuildsAndAnnounces) {
    struct Case {
        SystemLanguage language;
        const char* text;
    };
    // The two simplified entries share one column, the traditional one has its own, and French,
    // which has no column, gets English.
    const Case cases[] = {{SystemLanguage::Chinese, "金币不足"},
                          {SystemLanguage::ChineseSimplified, "金币不足"},
                          {SystemLanguage::ChineseTraditional, "金幣不足"},
                          {SystemLanguage::English, "Not enough gold"},
                          {SystemLanguage::French, "Not enough gold"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        LanguageUtil::SetCurLanguage(c.language);
        EXPECT_EQ(LanguageUtil::GetText("Tips_Gold"), c.text);
    }
    // One announcement for each of the five writes, even where Chinese and ChineseSimplified lead
    // to the same texts.
    EXPECT_EQ(changes, 5);
    // Kept for comparing addresses only. After the next write it must not be followed, because the
    // system it points to may no longer exist.
    const LanguageSystem* before = &LanguageUtil::System();
    LanguageUtil::SetCurLanguage(SystemLanguage::French);  // the same again
    EXPECT_EQ(changes, 6);
    EXPECT_NE(&LanguageUtil::System(), before);
    EXPECT_EQ(LanguageUtil::GetText("Missing_Key"), "Missing_Key");
    EXPECT_EQ(LanguageUtil::GetText("Empty"), "");
}

TEST_F(LanguageTest, NumbersAreCutToOneDecimalTowardMinusInfinity) {
    struct Case {
        int32_t num;
        const char* defaultText;
        const char* english;
        const char* chinese;
    };
    // Two rows traced: −12345 takes its unit by size, and −12.345 is cut downward to −12.4, not to
    // −12.3; 2147483647 / 100000000 = 21.47… is cut to 21.4 where rounding would give 21.5. A
    // whole result such as 250 shows no decimal.
    const Case cases[] = {
        {0, "0", "0", "0"},
        {999, "999", "999", "999"},
        {1000, "1K", "1K", "1000"},
        {12345, "12.3K", "12.3K", "1.2万"},
        {-12345, "-12.4K", "-12.4K", "-1.3万"},
        {2500000, "2.5M", "2.5M", "250万"},
        {2147483647, "2.1B", "2.1B", "21.4亿"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        // Returns to the state in which no language has been written, so the first check sees the
        // default format and not the one left by the previous pass.
        LanguageUtil::ResetForTests();
        EXPECT_EQ(LanguageUtil::GetFormatNum(c.num), c.defaultText);
        LanguageUtil::SetCurLanguage(SystemLanguage::English);
        EXPECT_EQ(LanguageUtil::GetFormatNum(c.num), c.english);
        LanguageUtil::SetCurLanguage(SystemLanguage::ChineseSimplified);
        EXPECT_EQ(LanguageUtil::GetFormatNum(c.num), c.chinese);
    }
}

TEST_F(LanguageTest, AMissingNumberFormatRowFallsBackToTheDefaultAndIsLogged) {
    // The capture has to exist before the switch, because the error is logged while the language
    // is being set.
    engine::LogCapture capture;
    LanguageUtil::SetCurLanguage(SystemLanguage::ChineseTraditional);  // no "ZH_HK" row
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "tbllangnum has no row \"ZH_HK\""));
    // The fallback covers the number format alone; the texts below still come from the ZH_HK
    // column.
    EXPECT_EQ(LanguageUtil::GetFormatNum(12345), "12.3K");
    EXPECT_EQ(LanguageUtil::GetText("Tips_Gold"), "金幣不足");
}

TEST_F(LanguageTest, PlaceholdersTakeTheArgumentsAndDoubledBracesAreLiteral) {
    LanguageUtil::SetCurLanguage(SystemLanguage::English);
    EXPECT_EQ(LanguageUtil::GetFormatText("Progress", 3, 10), "3/10");
    // The float is written in its short form, 1.5, without trailing zeros.
    EXPECT_EQ(LanguageUtil::GetFormatText("Progress", 1.5f, std::string("x")), "1.5/x");

    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
        bool logged;
    };
    // In "{{{0}}}" the outer pairs become single braces around the argument. A width pads to that
    // many characters, on the left when positive and on the right when negative. A placeholder
    // that cannot be filled stays in the text as written.
    const Case cases[] = {
        {"{{{0}}}", {"a"}, "{a}", false},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b", false},
        {"{0,3}|{0,-3}|", {"a"}, "  a|a  |", false},
        {"{0} and {2}", {"a", "b"}, "a and {2}", true},
        {"lone } and {x}", {"a"}, "lone } and {x}", true},
        {"open {0", {"a"}, "open {0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture capture;
        EXPECT_EQ(LanguageUtil::FormatWith("k", c.text, c.args), c.expected);
        // At most one error per call: the fifth text has both a lone brace and an unknown
        // placeholder, yet logs once.
        EXPECT_EQ(capture.Count(engine::LogType::Error), c.logged ? 1 : 0);
    }
}

TEST_F(LanguageTest, ALabelFollowsSwitchesWhileEnabledAndCatchesUpWhenEnabledAgain) {
    auto* go = engine::GameObject::Create("label");
    auto* text = go->AddComponent<engine::Text>();
    // Adding the label to an inactive object leaves time to set its key; activation then fills the
    // text with that key already known.
    go->SetActive(false);
    auto* label = go->AddComponent<UILanguageLabel>();
    label->key = "Tips_Gold";
    go->SetActive(true);
    EXPECT_EQ(text->text(), "Tips_Gold");
    LanguageUtil::SetCurLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(text->text(), "金币不足");

    // While disabled the label misses the switch to English, so it has to read its text again when
    // enabled and cannot rely on the event alone.
    label->SetEnabled(false);
    LanguageUtil::SetCurLanguage(SystemLanguage::English);
    EXPECT_EQ(text->text(), "金币不足");  // no events while disabled
    label->SetEnabled(true);
    EXPECT_EQ(text->text(), "Not enough gold");

    // Without a text label it does nothing.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<UILanguageLabel>();
    bare->key = "Tips_Gold";
    // This switch reaches a label with no Text beside it. There is nothing to compare; the test
    // passes if the call returns normally.
    LanguageUtil::SetCurLanguage(SystemLanguage::ChineseSimplified);
}

TEST_F(LanguageTest, PrewarmIndexesAListByNameAndTheLaterOfTwoNamesakesWins) {
    engine::AssetDatabase::AddCatalogEntry("Texts/A1", "TextAsset", {{"text", "first"}});
    engine::AssetDatabase::AddCatalogEntry("Other/A", "TextAsset", {{"text", "second"}});
    engine::AssetDatabase::AddCatalogEntry("Texts/B", "TextAsset", {{"text", "b"}});
    const auto dir2 = dir / "assets";
    std::filesystem::create_directories(dir2 / "Config");
    {
        std::ofstream out(dir2 / "Config" / "List.json");
        out << R"(["Texts/A1", "Texts/B"])";
    }
    engine::Application::SetDataPath(dir2);
    SoCfgDict<engine::TextAsset> dict;
    int completed = 0;
    // The address is given without the ".json" of the file. Completion is checked after a step and
    // must come exactly once.
    dict.Prewarm("Config/List", lang::Action<>::Lambda([&completed] { ++completed; }));
    Step();
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(dict.GetConfigSO("A1")->text(), "first");
    EXPECT_EQ(dict.GetConfigSO("B")->text(), "b");
    // An unknown name gives null, so callers have to check before using the result.
    EXPECT_EQ(dict.GetConfigSO("missing"), nullptr);
    EXPECT_FALSE(engine::AssetDatabase::IsLoaded("Config/List"));  // the list itself is unloaded

    // Two entries of one name: the later replaces the earlier.
    {
        std::ofstream out(dir2 / "Config" / "Twins.json");
        out << R"(["Texts/A1", "Other/A"])";
    }
    // An empty callback is allowed when the caller does not need to hear of completion.
    dict.Prewarm("Config/Twins", {});
    Step();
    EXPECT_EQ(dict.GetConfigSO("A")->text(), "second");
    EXPECT_EQ(dict.GetConfigSO("A1")->text(), "first");  // kept from the first call

    // The list type is made known before the asset is loaded as one; the loaded list keeps the
    // order of the file.
    TextAssetList::RegisterAssetKind();
    auto* list = engine::AssetDatabase::LoadAssetImmediate<TextAssetList>("Config/List");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list.size(), 2u);
    EXPECT_EQ(list->list[1]->text(), "b");
}
