#pragma once
// The data object the script fuzz targets run scripts for: two plain variables (one a
// member that compiled expressions read straight) and an array variable (a module of its own, beside the game's modules), so that
// fuzzed texts reach variable reads, writes and indexing.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/LogConsole.h"
#include "framework/runtime/TeachBlock.h"
#include "framework/runtime/TopBlock.h"
#include "game/script/GameScriptModules.h"
#include "script/NormalVarSystem.h"
#include "script/ScriptUtil.h"

namespace korvo_fuzz {

using namespace Korvo::Script;

struct FuzzData : ISimpleVar<FuzzData> {
    float a = 1;
    float b = 0;
    std::map<int32_t, float> array;
};

class A final : public IFloat<FuzzData> {
public:
    float GetFloat(FuzzData& t) override { return t.a; }
    void SetFloat(FuzzData& t, float v) override { t.a = v; }
    float FuzzData::*Field() const override { return &FuzzData::a; }
};
class B final : public IFloat<> {
public:
    float GetFloat(IVar<>&) override { return 2; }
    void SetFloat(IVar<>&, float) override {}
};
class Arr final : public IArrayFloat<FuzzData> {
public:
    float GetArrFloat(FuzzData& t, int32_t i) override { return t.array[i]; }
    void SetArrFloat(FuzzData& t, int32_t i, float v) override {
        if (t.array.size() < 64) t.array[i] = v;
    }
};

// A fresh script engine with the game's modules and the fuzz variables. The block
// reasons that fuzzed ShowTeachBlock and ShowTopBlock lines left go too (they name
// the handler objects of the previous run).
inline void ResetScripts() {
    ScriptUtil::ResetForTests();
    TeachBlock::ClearBlockReasons();
    TopBlock::ClearBlockReasons();
    auto module = std::make_shared<ScriptModule>("Fuzz");
    module->Variable<A>("A").Variable<B>("B").Variable<Arr>("Arr");
    ScriptModuleList modules = GameScriptModules();
    modules.push_back(module);
    ScriptUtil::InitScriptAssemblies(modules);
}

}  // namespace korvo_fuzz

// Logs go nowhere while fuzzing (sanitizer reports are written by the sanitizers).
// Each fuzz target is one translation unit, so this definition is its only one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogConsole::SetEchoToStderr(false);
    return 0;
}
