// The script catalogue: every handler and variable the game's modules list has its entry
// (or is stated to have none), the entries hold what the editing tool shows, the debug tool
// lists them; Cmpt_ScriptInit sets the modules its scene names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GMTool.h"
#include "game/script/Cmpt_ScriptInit.h"
#include "game/script/GameScriptModules.h"
#include "script/CoreInstructions.h"
#include "script/ScriptCatalogue.h"
#include "script/ScriptModule.h"
#include "tests/support/EngineTest.h"

namespace {

using Korvo::Script::EditorInstructionHandlerAttribute;
using Korvo::Script::ScriptCatalogue;
using Korvo::Script::ScriptModules;

// Walks each module's entries, looks each one up by module and name, then compares the text
// listing with the counts gathered on the way.
TEST(ScriptCatalogue, EveryListedHandlerAndVariableHasItsEntry) {
    const auto modules = Korvo::Script::GameScriptModules();
    int32_t handlers = 0;
    int32_t variables = 0;
    for (const auto& module : modules)
        for (const auto& entry : module->Entries()) {
            // A record can be stated and still have no entry, as IfNotGoTo below, so `stated` is
            // required of all while the path checks depend on the kind.
            const ScriptCatalogue::Record r = ScriptCatalogue::Find(*module, entry.name);
            EXPECT_TRUE(r.stated) << module->Name() << " " << entry.name;
            EXPECT_EQ(r.handler, entry.handler) << module->Name() << " " << entry.name;
            // Variables are held to more than handlers: they must have an entry with a path,
            // whereas a handler may lack one but may not have an empty path.
            if (!entry.handler) {
                EXPECT_TRUE(r.varEntry && !r.varEntry->path.empty()) << entry.name;
            }
            if (r.handlerEntry) {
                EXPECT_FALSE(r.handlerEntry->path.empty()) << entry.name;
            }
            (entry.handler ? handlers : variables) += 1;
        }
    // Without these two checks an empty module list would pass the loop above without testing
    // anything.
    EXPECT_GT(handlers, 0);
    EXPECT_GT(variables, 0);

    const std::vector<std::string> listing = ScriptCatalogue::Listing(modules);
    // One line per entry, with none dropped or doubled.
    EXPECT_EQ(listing.size(), static_cast<std::size_t>(handlers + variables));
    for (const std::string& line : listing)
        EXPECT_EQ(line.find("not catalogued"), std::string::npos) << line;
    // The samples cover the line formats: a handler with parameters, one without, one stated to
    // have no entry, and a variable.
    for (const char* expected :
         {"Korvo.Script handler WaitTime: 通用/等待一段时间 (等待时长: float)", "Korvo.Script handler IfNotGoTo: no entry",
          "Korvo.Script handler SetArrFloat: 变量/设置数组变量 (键: text, 索引: int, 值: float)",
          "Korvo.Script.Teach handler SetTeachState: 教学/设置当前教学存档状态 (存档状态: int)",
          "Korvo.Script.Teach variable TeachState: 通用/教学存档状态", "Korvo.Script.Page handler ShowTeachDrag: no entry",
          "Korvo.Script.Page handler OpenPage: 通用/打开界面 (界面ID: E_UIPageType)",
          "Korvo.Script.Game variable CurLevel: 通用/当前关卡",
          "Korvo.Script.Battle handler CreateWoGua: 触发器/齿轮/生成窝瓜"})
        EXPECT_NE(std::find(listing.begin(), listing.end(), expected), listing.end()) << expected;
    // The debug tool takes no module list, so equality shows that it reports on the same modules
    // in the same order.
    EXPECT_EQ(GMTool::ScriptCatalogueListing(), listing);
}

// A class registered without its facts is reported, not hidden.
TEST(ScriptCatalogue, AClassListedWithoutItsFactsIsNotCatalogued) {
    Korvo::Script::ScriptModule bare("Test.Bare");
    const auto modules = Korvo::Script::GameScriptModules();
    // Relies on the core module, which holds WaitTime, coming first in the game's list.
    const auto& core = *modules.front();
    bare.Handler<Korvo::Script::WaitTime>("WaitTime");
    // The same class under the same name is stated in the core module but not here, so the lookup
    // depends on the module and not on the handler alone.
    EXPECT_FALSE(ScriptCatalogue::Find(bare, "WaitTime").stated);
    EXPECT_TRUE(ScriptCatalogue::Find(core, "WaitTime").stated);
    // The copy is made after the handler is registered, so the shared module carries it into the
    // listing.
    auto shared = std::make_shared<const Korvo::Script::ScriptModule>(bare);
    EXPECT_EQ(ScriptCatalogue::Listing({shared}), std::vector<std::string>{"Test.Bare handler WaitTime: not catalogued"});
}

// Names and types are paired by position and the surplus is dropped: three names with two types
// give (a, float) and (b, int), and no names with one type give nothing.
TEST(ScriptCatalogue, ParametersAreAsManyAsTheShorterList) {
    const EditorInstructionHandlerAttribute a("p", {"a", "b", "c"}, {"float", "int"});
    ASSERT_EQ(a.paramInfos.size(), 2U);
    EXPECT_EQ(a.paramInfos[1], (EditorInstructionHandlerAttribute::ParamInfo{"b", "int"}));
    EXPECT_TRUE(EditorInstructionHandlerAttribute("p", {}, {"float"}).paramInfos.empty());
}

// The set modules are global state, so they are reset on both sides of a test; otherwise an
// earlier test's modules would make the scene component's request come too late.
class ScriptInitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScriptModules::ResetForTests();
    }
    void TearDown() override {
        ScriptModules::ResetForTests();
        EngineTest::TearDown();
    }
};

// The scene's component sets the modules it names, in load order, and removes itself; a later
// one changes nothing.
TEST_F(ScriptInitTest, TheSceneComponentSetsTheNamedModulesOnce) {
    auto add = [](std::vector<std::string> names) {
        engine::GameObject* host = engine::GameObject::Create("ScriptInit");
        // The host stays inactive until the names are assigned, so the component has its list by
        // the time it is activated.
        host->SetActive(false);
        host->AddComponent<Korvo::Script::Cmpt_ScriptInit>()->assemblyNames = std::move(names);
        host->SetActive(true);
        return host;
    };
    // Given out of order and with an unknown name, to show that the result follows load order and
    // leaves out what does not exist.
    engine::GameObject* host = add({"Korvo.Script.Teach", "Korvo.Script", "Not.A.Module"});
    Step();
    // Only the component goes; its host object is still there to be asked.
    EXPECT_EQ(host->GetComponent<Korvo::Script::Cmpt_ScriptInit>(), nullptr);
    ASSERT_TRUE(ScriptModules::IsSet());
    std::vector<std::string> names;
    for (const auto& module : ScriptModules::Modules())
        names.push_back(module->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Korvo.Script", "Korvo.Script.Teach"}));
    add({"Korvo.Script.Battle"});
    Step();
    // Still the first two modules: the later request neither replaced them, which would give 1,
    // nor added to them, which would give 3.
    EXPECT_EQ(ScriptModules::Modules().size(), 2U);
}

}  // namespace
