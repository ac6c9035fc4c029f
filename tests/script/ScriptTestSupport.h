#pragma once
// Shared pieces of the script engine tests: a fixture that starts and ends every
// test with an empty script engine (store, pools, texts, modules, event bus), a
// data object with variables, and handlers that record what the runner does.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/foundation/KorvoEventSystem.h"
#include "script/CoreInstructions.h"
#include "script/KorvoScript.h"
#include "script/NormalVarSystem.h"
#include "script/ParseResultExtension.h"
#include "script/ScriptParseException.h"
#include "script/ScriptUtil.h"

namespace scripttest {

using namespace Korvo::Script;

// The data object of the tests: two plain variables, an array variable and a log.
struct TestData : ISimpleVar<TestData> {
    float level = 0;
    float wave = 0;
    std::map<int32_t, float> states;
    std::vector<std::string> log;
    int32_t reads = 0;  // reads of Level
};

// A second data type, to show what serves one type only.
struct OtherData : ISimpleVar<OtherData> {
    float level = 0;
};

class Level final : public IFloat<TestData> {
public:
    float GetFloat(TestData& t) override {
        ++t.reads;
        return t.level;
    }
    void SetFloat(TestData& t, float v) override { t.level = v; }
};
// A member of the data object: compiled expressions read it straight.
class Wave final : public IFloat<TestData> {
public:
    float GetFloat(TestData& t) override { return t.wave; }
    void SetFloat(TestData& t, float v) override { t.wave = v; }
    float TestData::*Field() const override { return &TestData::wave; }
};
// An array variable of every data type (a global table).
class Global final : public IArrayFloat<> {
public:
    static inline std::map<int32_t, float> values;
    float GetArrFloat(IVar<>&, int32_t index) override { return values[index]; }
    void SetArrFloat(IVar<>&, int32_t index, float v) override { values[index] = v; }
};
// A plain and an array variable in one class.
class States final : public IFloat<TestData>, public IArrayFloat<TestData> {
public:
    float GetFloat(TestData& t) override { return static_cast<float>(t.states.size()); }
    void SetFloat(TestData&, float) override {}
    float GetArrFloat(TestData& t, int32_t i) override { return t.states[i]; }
    void SetArrFloat(TestData& t, int32_t i, float v) override { t.states[i] = v; }
};
class OtherLevel final : public IFloat<OtherData> {
public:
    float GetFloat(OtherData& t) override { return t.level; }
    void SetFloat(OtherData& t, float v) override { t.level = v; }
};

// Instant: logs "Mark <arg 0>".
class Mark final : public IInstructionHandler<TestData> {
public:
    void Start(InstructionData<TestData>& d) override {
        d.Data().log.push_back("Mark " + d.GetString(0));
        d.SetEnd(true);
    }
    void OnEnd(InstructionData<TestData>& d) override { d.Data().log.push_back("OnEnd " + d.GetString(0)); }
};
// Lasting until a suspend tag: logs its start and every update.
class Hold final : public IInstructionHandler<TestData> {
public:
    void Start(InstructionData<TestData>& d) override {
        d.Data().log.push_back("Hold");
        d.StartSuspend(d.GetString(0));
    }
    void Update(InstructionData<TestData>& d, float) override { d.Data().log.push_back("Hold update"); }
    void OnEnd(InstructionData<TestData>& d) override { d.Data().log.push_back("Hold end"); }
};
// Starts the named script on its own runner, from its start.
class Restart final : public IInstructionHandler<TestData> {
public:
    void Start(InstructionData<TestData>& d) override {
        d.Data().log.push_back("Restart");
        d.Script().Init(ScriptUtil::GetConfig(d.GetString(0)), d.Data(), UpdateType::Sync);
        d.SetEnd(true);
    }
};
// A handler for the other data type only.
class OtherOnly final : public IInstructionHandler<OtherData> {
public:
    void Start(InstructionData<OtherData>& d) override { d.SetEnd(true); }
};

inline std::shared_ptr<const ScriptModule> TestModule() {
    auto m = std::make_shared<ScriptModule>("Tests");
    m->Variable<Level>("Level")
        .Variable<Wave>("Wave")
        .Variable<Global>("Global")
        .Variable<States>("States")
        .Variable<OtherLevel>("OtherLevel")
        .Handler<Mark>("Mark")
        .Handler<Hold>("Hold")
        .Handler<Restart>("Restart")
        .Handler<OtherOnly>("OtherOnly");
    return m;
}

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        ScriptUtil::InitScriptAssemblies({CoreScriptModule(), TestModule()});
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        ScriptUtil::ResetForTests();
        KorvoEventSystem::Clear();
        Global::values.clear();
        Korvo::SimpleInstanceClass<KorvoScript<TestData>>::ResetInstance();
    }

    // Parses `text` as one expression, freezes the pools and evaluates it for `data`.
    static float Eval(const std::string& text, TestData& data) {
        const ParseResult r = ParseResult::Parse(text);
        Expression::FinishPrewarm();
        return ParseResultExtension::GetFloat(r, data);
    }
    static float Eval(const std::string& text) {
        TestData data;
        return Eval(text, data);
    }
    // The message of the failure of `f`, or "" when it does not fail.
    template <class F>
    static std::string FailureOf(F&& f) {
        try {
            f();
        } catch (const ScriptParseException& e) {
            return e.Reason();
        }
        return "";
    }
    // Loads scripts into the store (each text is one script); fails the test on an error.
    static void Load(const std::vector<std::string>& texts) {
        std::vector<ScriptUtil::ScriptText> list;
        for (std::size_t i = 0; i < texts.size(); ++i)
            list.push_back({"asset" + std::to_string(i), texts[i]});
        const auto errors = ScriptUtil::Prewarm(list);
        for (const auto& e : errors)
            ADD_FAILURE() << e;
    }
};

}  // namespace scripttest
