// The shipped scripts: every text of "Config/Scripts" parses with the game's
// modules, every script name a table row gives names one of them, and every row a
// script's instruction names (effects, buffs, triggers, auras, units) exists.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/TextAsset.h"
#include "game/script/GameScriptModules.h"
#include "script/NormalVarSystem.h"
#include "tests/config/TableTestUtil.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/EngineTest.h"

using namespace scripttest;

namespace {

// Fixture that gives each test the game's script modules and an empty table store. Both live in
// process-wide state, so they are reset before and after each test. The fixture loads neither
// scripts nor tables: a test calls Prewarm on the asset list itself, and calls InitTables for each
// table set it wants to check.
class ShippedScripts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScriptUtil::ResetForTests();
        cfg::Tables::Instance().Reset();
        // The modules have to be registered before a test calls Prewarm, because parsing resolves
        // instruction and variable names against them.
        ScriptUtil::InitScriptAssemblies(GameScriptModules());
    }
    // Reverse of SetUp: scripts and tables are cleared while the engine fixture is still up.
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
    // Equal counts show that no list entry was lost on the way into the store. They would also
    // match if a script's key differed from its file name, which the loop below rules out.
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
        // Collects misses instead of failing at the first, so one run reports every bad row of the
        // table set.
        auto need = [&](const std::string& where, const std::string& name) {
            ScriptConfigPtr config;
            if (!ScriptUtil::TryGetConfig(name, config))
                missing.push_back(std::string(group) + " " + where + ": no script \"" + name + "\"");
        };
        for (std::size_t i = 0; i < t.TblTeach().DataList().size(); ++i)
            need("tblteach row " + std::to_string(i), t.TblTeach().DataList()[i]->Script);
        for (std::size_t i = 0; i < t.TblTrigger().DataList().size(); ++i)
            need("tbltrigger row " + std::to_string(i), t.TblTrigger().DataList()[i]->Script);
        // A skill row has no separate script column here: its SkillId doubles as the script name.
        for (std::size_t i = 0; i < t.TblSkill().DataList().size(); ++i)
            need("tblskill row " + std::to_string(i), t.TblSkill().DataList()[i]->SkillId);
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
        // With an empty teach table the loop above would pass without checking anything.
        EXPECT_FALSE(t.TblTeach().DataList().empty());
        t.Reset();
    }
}

// The row that a constant argument of a battle instruction names, in every table set.
TEST_F(ShippedScripts, EveryRowAShippedScriptNamesExists) {
    // The scripts are parsed once and stay loaded while the table sets are swapped underneath
    // them.
    const auto* list =
        engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(ScriptUtil::ScriptsAddress);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ScriptUtil::Prewarm(*list).empty());
    // The ParseResultExtension getters need a data object even for a constant, so this empty one
    // is passed.
    struct Constants : ISimpleVar<Constants> {
    } constants;  // constants read no variable
    using Check = bool (*)(cfg::Tables&, const ParseResult&, Constants&);
    // Maps an instruction name to the lookup for its first parameter. The lambdas capture nothing,
    // which lets them convert to the plain function pointer type.
    const std::map<std::string, Check> checks = {
        {"SpawnFx",
         [](cfg::Tables& t, const ParseResult& p, Constants& c) {
             return t.TblVFX().GetOrDefault(ParseResultExtension::GetString(p, c)) != nullptr;
         }},
        {"AddBuff",
         [](cfg::Tables& t, const ParseResult& p, Constants& c) {
             return t.TblBuff().GetByKey(ParseResultExtension::GetString(p, c)) != nullptr;
         }},
        {"AddTrigger",
         [](cfg::Tables& t, const ParseResult& p, Constants& c) {
             return t.TblTrigger().GetOrDefault(ParseResultExtension::GetString(p, c)) != nullptr;
         }},
        {"AddAura",
         [](cfg::Tables& t, const ParseResult& p, Constants& c) {
             // An aura may be named by key or by id. The number 12 is tried as the key "12" first,
             // then as the id 12.
             return t.TblAura().GetByKey(ParseResultExtension::GetString(p, c)) ||
                    t.TblAura().GetById(ParseResultExtension::GetInt(p, c));
         }},
        {"CreateUnitInUnitPosition",
         [](cfg::Tables& t, const ParseResult& p, Constants& c) {
             return t.TblUnit().GetById(ParseResultExtension::GetInt(p, c)) != nullptr;
         }},
    };
    std::vector<std::string> missing;
    int32_t checked = 0;
    for (const char* group : {"01", "02", "03"}) {
        cfg::Tables& t = cfg::Tables::Instance();
        t.InitTables(cfgtest::ContentSet(group));
        for (const auto& [name, config] : ScriptUtil::ScriptConfigs())
            for (const Instruction& instruction : config->Action()) {
                std::string instructionName = instruction.KeyString();
                // Instructions whose first parameter names the same kind of row share one check.
                // Only this local copy is renamed; the failure message still prints the
                // instruction's own name.
                if (instructionName == "RemoveAura") instructionName = "AddAura";
                if (instructionName == "SummonUnitInGear" || instructionName == "CreateUnitInBulletPosition")
                    instructionName = "CreateUnitInUnitPosition";
                const auto check = checks.find(instructionName);
                // The emptiness test must come before Params[0] is read.
                if (check == checks.end() || instruction.Params.empty()) continue;
                const ParseResult& arg = instruction.Params[0];
                // Any operator makes an argument an Expression, so even "1+2" is skipped here
                // although it reads no variable.
                if (arg.type == ParseResult::Type::FloatVariable || arg.type == ParseResult::Type::Expression)
                    continue;  // computed while the script runs
                // Counted per table set, so one argument adds three over the whole run.
                ++checked;
                if (!check->second(t, arg, constants))
                    missing.push_back(std::string(group) + " " + name + ": " + instruction.KeyString() + " " +
                                      ParseResultExtension::GetString(arg, constants));
            }
        t.Reset();
    }
    // Checked after the loop, so misses from all three table sets appear together, each prefixed
    // with its group.
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_GT(checked, 0);  // the shipped scripts do name rows
}

}  // namespace
