/*
 * Runs a table of configuration texts through two readers and checks that both give the same
 * description or the same error. Read takes a text as it stands, ReadFully forces the full reader,
 * and the results are compared as strings. Each row also says whether reading must fail, so the
 * readers cannot pass by agreeing on the wrong outcome.
 */
#include "framework/runtime/ui/UIConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "tests/support/UIConfigText.h"

namespace {

std::string Read(const std::string& text) {
    return korvo_test::DescribeUIConfig(text);
}

// A text opening with a byte-order mark is read by the full JSON reader, whatever its form.
std::string ReadFully(const std::string& text) {
    return Read("\xEF\xBB\xBF" + text);
}

// Two layers, so the valid indexes are 0 and 1. The text is a member without outer braces, which
// lets a case put it before or after the pages.
const std::string kLayers =
    R"("m_layerDef": [{"m_layerName": "BaseLayer"}, {"m_layerName": "PopLayer", "m_multiPages": false, "m_ignoreLowLayerManage": true}])";

// The page text is pasted in as it is, so a case can pass something that is not an object or break
// the list around it.
std::string WithPage(const std::string& page) {
    return "{" + kLayers + R"(, "m_configs": [)" + page + "]}";
}

}  // namespace

// The configuration reads the same, and fails with the same message, whichever reader takes
// its text: the shipped file, the plain form's variations and every form it leaves to the full
// reader (escapes, a key given twice, numbers that are not plain integers, null).
TEST(UIConfigTest, EveryFormReadsAsTheFullReaderReadsIt) {
    const std::string shipped =
        engine::FileSystem::ReadAllText(engine::Application::dataPath() / "Config" / "UIConfig.json");
    // The closing brace is left out so that cases can append members and close the object
    // themselves. Appending "m_layer" gives that key twice.
    const std::string page = R"({"m_uiPageType": "UI_SkinPage", "m_pageReference": "Skin", "m_layer": "PopLayer")";
    // The z-index rows probe the range 0 to 1000 from several sides: -1 and 1001 lie just outside,
    // 999999999 fits 32 bits but not the range, and 99999999999 is beyond 2147483647. The same
    // kind of oversized number in an unknown member must not fail.
    const struct {
        const char* name;
        std::string text;
        bool fails;
    } cases[] = {
        {"the shipped file", shipped, false},
        {"defaults and a layer by index", WithPage(R"({"m_uiPageType": 103, "m_pageReference": "A", "m_layer": 1})"),
         false},
        {"the pages before the layers, unknown members of every kind",
         R"({"m_configs": [)" + page + R"(, "extra": {"a": [1, {"b": true}], "c": []}, "m_zIndex": 0}], "note": "x", )" +
             kLayers + "}",
         false},
        {"an escaped text", WithPage(R"({"m_uiPageType": "UI_\u0053kinPage", "m_pageReference": "S\/k", "m_layer": 0})"),
         false},
        {"a key given twice", WithPage(page + R"(, "m_layer": 0, "m_cache": true, "m_cache": false})"), false},
        {"empty lists", R"({"m_layerDef": [], "m_configs": []})", false},
        {"a float z-index", WithPage(page + R"(, "m_zIndex": 1.0})"), true},
        {"a negative z-index", WithPage(page + R"(, "m_zIndex": -1})"), true},
        {"a z-index above 1000", WithPage(page + R"(, "m_zIndex": 1001})"), true},
        {"a z-index of nine digits", WithPage(page + R"(, "m_zIndex": 999999999})"), true},
        {"a z-index past 32 bits", WithPage(page + R"(, "m_zIndex": 99999999999})"), true},
        {"a long number in an unknown member", WithPage(page + R"(, "x": 123456789012345678901234})"), false},
        {"a null flag", WithPage(page + R"(, "m_cache": null})"), true},
        {"a flag as a number", WithPage(page + R"(, "m_isPage": 1})"), true},
        {"an unknown page type", WithPage(R"({"m_uiPageType": "UI_None", "m_pageReference": "A", "m_layer": 0})"), true},
        {"an unknown page number", WithPage(R"({"m_uiPageType": 7, "m_pageReference": "A", "m_layer": 0})"), true},
        {"an unknown layer", WithPage(R"({"m_uiPageType": 103, "m_pageReference": "A", "m_layer": "Top"})"), true},
        {"a layer index out of range", WithPage(R"({"m_uiPageType": 103, "m_pageReference": "A", "m_layer": 2})"),
         true},
        {"no reference", WithPage(R"({"m_uiPageType": 103, "m_layer": 0})"), true},
        {"no layer", WithPage(R"({"m_uiPageType": 103, "m_pageReference": "A"})"), true},
        {"a page that is not an object", WithPage("[]"), true},
        {"a layer without its name", R"({"m_layerDef": [{}], "m_configs": []})", true},
        {"no pages", "{" + kLayers + "}", true},
        {"a root that is a list", "[]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string read = Read(c.text);
        // Error messages are part of the compared text, so a reworded message in one reader breaks
        // this too.
        EXPECT_EQ(read, ReadFully(c.text));
        // A find limited to position 0 tests for the prefix alone.
        EXPECT_EQ(read.rfind("error: UI configuration UIConfig", 0) == 0, c.fails) << read;
    }
    // Text that is not JSON is the full reader's to describe.
    for (const std::string& broken : {WithPage(page + "},"), WithPage(page + "}") + " x", std::string("{\"m_layerDef\": [")})
        EXPECT_EQ(Read(broken).rfind("error: UI configuration UIConfig is not JSON: ", 0), 0u) << broken;
}
