// Script engine: evaluating a 10-operator condition for a data object against the
// same arithmetic written as plain C++ on the object's plain fields (and, for reference,
// the same C++ reading the fields through the variable system's virtual calls, the
// condition with variable classes that do not name their member, and the condition
// through the tree of nodes instead of its flat program), and parsing every shipped
// script (reported per kilobyte of script text). The variable classes name the member
// they are (IFloat<T>::Field), so the compiled condition reads the members straight.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "config/Json.h"
#include "script/CoreInstructions.h"
#include "game/script/GameScriptModules.h"
#include "script/NormalVarSystem.h"
#include "script/ParseResultExtension.h"
#include "script/ScriptUtil.h"
#include "script/VarUtil.h"

namespace {

using namespace Korvo::Script;

constexpr int kEvaluations = 1'000'000;
constexpr const char* kCondition = "Level>=2&&Wave<5||Time*2+1>Hp/3&&Shield!=0";

// A data object with its own variable system, as the tutorial module has.
class BenchData final : public IVar<> {
public:
    float level = 0, wave = 0, time = 0, hp = 0, shield = 0;

    using DirectScriptVariables = NormalVarSystem<BenchData>;  // as the tutorial module declares
    float GetFloat(int32_t key) override { return vars_.GetFloat(*this, key); }
    void SetFloat(int32_t key, float value) override { vars_.SetFloat(*this, key, value); }
    float GetArrFloat(int32_t key, int32_t index) override { return vars_.GetArrFloat(*this, key, index); }
    void SetArrFloat(int32_t key, int32_t index, float value) override {
        vars_.SetArrFloat(*this, key, index, value);
    }

private:
    NormalVarSystem<BenchData> vars_;
};

// Whether the variable classes say which member they are (Field), so that the compiled
// condition reads the members straight; off, it reads them through the classes' virtual calls.
bool g_members = true;

template <float BenchData::*Member>
class FieldVar final : public IFloat<BenchData> {
public:
    float GetFloat(BenchData& t) override { return t.*Member; }
    void SetFloat(BenchData& t, float v) override { t.*Member = v; }
    float BenchData::*Field() const override { return g_members ? Member : nullptr; }
};

// The condition as the parser groups it: ((L>=2 && W<5) || (T*2+1 > Hp/3)) && (S != 0).
float Plain(const BenchData& d) {
    const float lw = (d.level >= 2.0F && d.wave < 5.0F) ? 1.0F : 0.0F;
    const float any = (lw != 0.0F || d.time * 2.0F + 1.0F > d.hp / 3.0F) ? 1.0F : 0.0F;
    return (any != 0.0F && d.shield != 0.0F) ? 1.0F : 0.0F;
}

// The same over the same variables, read through the data object's variable system.
float PlainOverVariables(BenchData& d, const int32_t (&k)[5]) {
    const float lw = (d.GetFloat(k[0]) >= 2.0F && d.GetFloat(k[1]) < 5.0F) ? 1.0F : 0.0F;
    const float any = (lw != 0.0F || d.GetFloat(k[2]) * 2.0F + 1.0F > d.GetFloat(k[3]) / 3.0F) ? 1.0F : 0.0F;
    return (any != 0.0F && d.GetFloat(k[4]) != 0.0F) ? 1.0F : 0.0F;
}

std::array<BenchData, 16>& Objects() {
    static std::array<BenchData, 16> objects = [] {
        std::array<BenchData, 16> o;
        for (int i = 0; i < 16; ++i) {
            o[i].level = static_cast<float>(i % 4);
            o[i].wave = static_cast<float>(i % 7);
            o[i].time = static_cast<float>(i) * 0.75F;
            o[i].hp = static_cast<float>(30 - i);
            o[i].shield = static_cast<float>(i % 3);
        }
        return o;
    }();
    return objects;
}

void SetUpScripts() {
    ScriptUtil::ResetForTests();
    auto module = std::make_shared<ScriptModule>("Bench");
    module->Variable<FieldVar<&BenchData::level>>("Level")
        .Variable<FieldVar<&BenchData::wave>>("Wave")
        .Variable<FieldVar<&BenchData::time>>("Time")
        .Variable<FieldVar<&BenchData::hp>>("Hp")
        .Variable<FieldVar<&BenchData::shield>>("Shield");
    ScriptModuleList modules = GameScriptModules();
    modules.push_back(module);
    ScriptUtil::InitScriptAssemblies(modules);
}

void RunCondition(benchmark::State& state, bool members) {
    korvo_bench::Stamp(state);
    g_members = members;
    SetUpScripts();
    const ParseResult condition = ParseResult::Parse(kCondition);
    Expression::FinishPrewarm();
    auto& objects = Objects();
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kEvaluations; ++i)
            sum += ParseResultExtension::GetFloat(condition, objects[static_cast<std::size_t>(i) & 15u]);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns_per_eval"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kEvaluations,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    g_members = true;
}
void ConditionScript(benchmark::State& state) { RunCondition(state, true); }
BENCHMARK(ConditionScript)->Unit(benchmark::kMicrosecond);

// For reference: the same flat program with variable classes that do not say which member
// they are, read through their virtual calls (the "&&" and "||" then jump past a right side
// they decide without, since its reads could be told apart).
void ConditionScriptVirtualReads(benchmark::State& state) { RunCondition(state, false); }
BENCHMARK(ConditionScriptVirtualReads)->Unit(benchmark::kMicrosecond);

// For reference: the same condition through the tree of nodes (one call per node), the path
// the evaluation took before the flat programs and still takes for expressions too deep for them.
void ConditionTree(benchmark::State& state) {
    korvo_bench::Stamp(state);
    SetUpScripts();
    const ParseResult condition = ParseResult::Parse(kCondition);
    Expression::FinishPrewarm();
    auto& objects = Objects();
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kEvaluations; ++i)
            sum += CompiledExpressions<BenchData>::EvalTree(condition.i(),
                                                            objects[static_cast<std::size_t>(i) & 15u]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ConditionTree)->Unit(benchmark::kMicrosecond);

void ConditionPlain(benchmark::State& state) {
    korvo_bench::Stamp(state);
    auto& objects = Objects();
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kEvaluations; ++i) {
            const BenchData& d = objects[static_cast<std::size_t>(i) & 15u];
            benchmark::DoNotOptimize(&d);
            sum += Plain(d);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ConditionPlain)->Unit(benchmark::kMicrosecond);

void ConditionPlainVariables(benchmark::State& state) {
    korvo_bench::Stamp(state);
    SetUpScripts();
    const int32_t keys[5] = {VarUtil::IndexOf("Level"), VarUtil::IndexOf("Wave"), VarUtil::IndexOf("Time"),
                             VarUtil::IndexOf("Hp"), VarUtil::IndexOf("Shield")};
    auto& objects = Objects();
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kEvaluations; ++i)
            sum += PlainOverVariables(objects[static_cast<std::size_t>(i) & 15u], keys);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ConditionPlainVariables)->Unit(benchmark::kMicrosecond);

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped script texts, as the data asset "Config/Scripts" lists them.
const std::vector<std::string>& ShippedScripts() {
    static const std::vector<std::string> texts = [] {
        const std::string root = std::string(KORVO_SOURCE_DIR) + "/assets/";
        std::vector<std::string> out;
        for (const auto& address :
             cfg::Json::parse(ReadFile(root + std::string(ScriptUtil::ScriptsAddress) + ".json")))
            out.push_back(ReadFile(root + address.get<std::string>() + ".txt"));
        return out;
    }();
    return texts;
}

std::size_t ShippedBytes() {
    std::size_t bytes = 0;
    for (const auto& t : ShippedScripts())
        bytes += t.size();
    return bytes;
}

void ParseShippedScripts(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const auto& texts = ShippedScripts();
    for (auto _ : state) {
        state.PauseTiming();
        ScriptUtil::ResetForTests();
        ScriptUtil::InitScriptAssemblies(GameScriptModules());
        state.ResumeTiming();
        for (const auto& text : texts)
            benchmark::DoNotOptimize(ScriptConfig::Parse(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ShippedBytes()));
}
BENCHMARK(ParseShippedScripts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("ConditionScript", "ConditionPlain",
                            "10-operator condition x 1,000,000 / plain C++ arithmetic on plain fields",
                            "at most 5");
        reporter.PrintRatio("ConditionScript", "ConditionScriptVirtualReads",
                            "10-operator condition x 1,000,000 / the same with the variables' virtual reads",
                            "-");
        reporter.PrintRatio("ConditionScript", "ConditionTree",
                            "10-operator condition x 1,000,000 / the same through the tree of nodes", "-");
        reporter.PrintRatio("ConditionScript", "ConditionPlainVariables",
                            "10-operator condition x 1,000,000 / plain C++ through the variable system",
                            "-");
        const double parse = reporter.Time("ParseShippedScripts");
        if (parse >= 0)
            std::printf("parsing the %zu shipped scripts (%.1f KB): %.1f us, %.1f us per KB (median of %lld)\n",
                        ShippedScripts().size(), static_cast<double>(ShippedBytes()) / 1024.0, parse,
                        parse / (static_cast<double>(ShippedBytes()) / 1024.0),
                        static_cast<long long>(reporter.Repetitions("ParseShippedScripts")));
    });
}
