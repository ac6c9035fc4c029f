// The shipped scripts: every text of "Config/Scripts" parses with the game's
// modules, and every script name a table row gives names one of them.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/TextAsset.h"
#include "script/GameScriptModules.h"
#include "tests/config/TableTestUtil.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/EngineTest.h"

using namespace scripttest;

namespace {

class ShippedScripts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScriptUtil::ResetForTests();
        cfg::Tables::Instance().Reset();
        ScriptUtil::InitScriptAssemblies(GameScriptModules());
    }
    void TearDown() override {
        ScriptUtil::ResetForTests();
        cfg::Tables::Instance().Reset();
        EngineTest::TearDown();
    }
};

TEST_F(ShippedScripts, EveryShippedScriptParses) {
    const auto* list =
        engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(ScriptUtil::ScriptsAddress);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Count(), 0);
    EXPECT_TRUE(ScriptUtil::Prewarm(*list).empty());
    EXPECT_EQ(ScriptUtil::ScriptConfigs().Count(), list->Count());
    for (const auto* asset : list->EntriesOf<engine::TextAsset>())  // one script per file, named like it
        EXPECT_NE(ScriptUtil::ScriptConfigs().Find(asset->name()), nullptr) << asset->name();
}

TEST_F(ShippedScripts, EveryScriptNameOfTheTablesNamesAShippedScript) {
    const auto* list =
        engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(ScriptUtil::ScriptsAddress);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ScriptUtil::Prewarm(*list).empty());
    for (const char* group : {"01", "02", "03"}) {
        cfg::Tables& t = cfg::Tables::Instance();
        t.InitTables(cfgtest::ContentSet(group));
        std::vector<std::string> missing;
        auto need = [&](const std::string& where, const std::string& name) {
            ScriptConfigPtr config;
            if (!ScriptUtil::TryGetConfig(name, config))
                missing.push_back(std::string(group) + " " + where + ": no script \"" + name + "\"");
        };
        for (std::size_t i = 0; i < t.TblTeach().DataList().size(); ++i)
            need("tblteach row " + std::to_string(i), t.TblTeach().DataList()[i]->Script);
        for (std::size_t i = 0; i < t.TblTrigger().DataList().size(); ++i)
            need("tbltrigger row " + std::to_string(i), t.TblTrigger().DataList()[i]->Script);
        for (std::size_t i = 0; i < t.TblSkill().DataList().size(); ++i)
            need("tblskill row " + std::to_string(i), t.TblSkill().DataList()[i]->SkillId);
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
        EXPECT_FALSE(t.TblTeach().DataList().empty());
        t.Reset();
    }
}

}  // namespace
