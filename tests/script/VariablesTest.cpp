// Script variables: the name list, the slots of each data type, and the modules
// being set once before any use.

#include "script/VarUtil.h"
#include "tests/script/ScriptTestSupport.h"

using namespace scripttest;

namespace {

using Variables = ScriptTest;

TEST_F(Variables, PlainNamesComeBeforeArrayNamesAndKeepTheirFirstPosition) {
    const auto& names = VarUtil::FloatVarList();
    ASSERT_EQ(names.Count(), 5);
    EXPECT_EQ(names[0], "Level");
    EXPECT_EQ(names[1], "Wave");
    EXPECT_EQ(names[2], "States");  // plain and array: one name, listed with the plain ones
    EXPECT_EQ(names[3], "OtherLevel");
    EXPECT_EQ(names[4], "Global");
}

TEST_F(Variables, EachDataTypeSeesTheVariablesThatServeIt) {
    TestData d;
    OtherData o;
    const int32_t level = VarUtil::IndexOf("Level"), other = VarUtil::IndexOf("OtherLevel");
    const int32_t states = VarUtil::IndexOf("States"), global = VarUtil::IndexOf("Global");
    d.SetFloat(level, 4);
    EXPECT_EQ(d.level, 4);
    d.SetFloat(other, 9);  // serves OtherData only: ignored
    EXPECT_EQ(d.GetFloat(other), 0);
    o.SetFloat(other, 9);
    EXPECT_EQ(o.level, 9);
    EXPECT_EQ(o.GetFloat(level), 0);

    d.SetArrFloat(states, 3, 2);  // both slots of one class
    EXPECT_EQ(d.GetArrFloat(states, 3), 2);
    EXPECT_EQ(d.GetFloat(states), 1);
    EXPECT_EQ(d.GetArrFloat(level, 0), 0);  // a plain variable through the array operations
    o.SetArrFloat(global, 1, 5);            // every data type
    EXPECT_EQ(d.GetArrFloat(global, 1), 5);

    EXPECT_THROW(d.GetFloat(5), lang::IndexOutOfRangeException);
    EXPECT_THROW(d.SetArrFloat(-1, 0, 1), lang::IndexOutOfRangeException);
}

TEST_F(Variables, ModulesAreSetOnceAndBeforeAnyUse) {
    EXPECT_FALSE(ScriptUtil::InitScriptAssemblies({CoreScriptModule()}));  // the first set stays
    EXPECT_EQ(VarUtil::FloatVarList().Count(), 5);

    ScriptUtil::ResetForTests();
    try {
        ParseResult::Parse("Level");
        ADD_FAILURE() << "parsed without modules";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("InitScriptAssemblies"), std::string::npos);
    }
    ScriptUtil::InitScriptAssemblies({TestModule()});  // a new set builds the slots again
    TestData d;
    d.SetFloat(0, 2);
    EXPECT_EQ(d.level, 2);
}

}  // namespace
