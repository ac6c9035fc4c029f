// Loading the table set from memory: the JSON library's parse alone, our reading of
// the parsed texts alone, and the whole load (parse and read), each reported as
// time per megabyte of JSON so that they compare within one run. Besides the
// shipped set, a scaled set repeats every row (with fresh ids and keys) so that
// the figures are not dominated by the small tables.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/Json.h"
#include "config/gen/Tables.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Pairs ShippedSet() {
    const std::string root = std::string(KORVO_SOURCE_DIR) + "/assets/";
    const cfg::Json listing = cfg::Json::parse(ReadFile(root + "Config/Tables/01.json"));
    Pairs pairs;
    for (const auto& address : listing) {
        const std::string a = address.get<std::string>();
        pairs.emplace_back(a.substr(a.rfind('/') + 1), ReadFile(root + a + ".json"));
    }
    return pairs;
}

// Every multi-row table repeated `times` times, the key and index fields made unique per
// copy (numbers shifted, texts suffixed).
Pairs ScaledSet(int times) {
    static const char* const keyFields[] = {"id", "ID", "Id", "key", "hash", "lang", "type", "lv", "level"};
    Pairs pairs = ShippedSet();
    for (auto& [name, text] : pairs) {
        const cfg::Json rows = cfg::Json::parse(text);
        if (name == "tblglobal" || name == "tblholediggameconfig" || rows.empty()) continue;
        cfg::Json scaled = cfg::Json::array();
        for (int k = 0; k < times; ++k) {
            for (cfg::Json row : rows) {
                for (const char* field : keyFields) {
                    if (!row.contains(field)) continue;
                    cfg::Json& value = row[field];
                    if (value.is_number())
                        value = value.get<int>() + k * 100000;
                    else if (value.is_string())
                        value = value.get<std::string>() + "_" + std::to_string(k);
                }
                scaled.push_back(std::move(row));
            }
        }
        text = scaled.dump();
    }
    return pairs;
}

std::size_t Bytes(const Pairs& pairs) {
    std::size_t n = 0;
    for (const auto& p : pairs)
        n += p.second.size();
    return n;
}

const Pairs& Set(int which) {
    static const Pairs shipped = ShippedSet();
    static const Pairs scaled = ScaledSet(200);
    return which == 0 ? shipped : scaled;
}

void Report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["s_per_MB"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(bytes) / (1024.0 * 1024.0),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ParseOnly(benchmark::State& state) {
    const Pairs& pairs = Set(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& [name, text] : pairs) {
            cfg::Json root = cfg::Json::parse(text);
            benchmark::DoNotOptimize(root);
        }
    }
    Report(state, Bytes(pairs));
}

void BM_ReadOnly(benchmark::State& state) {
    const Pairs& pairs = Set(static_cast<int>(state.range(0)));
    std::vector<std::pair<std::string, cfg::Json>> parsed;
    for (const auto& [name, text] : pairs)
        parsed.emplace_back(name, cfg::Json::parse(text));
    auto& tables = cfg::Tables::Instance();
    for (auto _ : state) {
        for (const auto& [name, root] : parsed)
            tables.InitTableJson(name, root);
    }
    tables.Reset();
    Report(state, Bytes(pairs));
}

void BM_LoadAll(benchmark::State& state) {
    const Pairs& pairs = Set(static_cast<int>(state.range(0)));
    auto& tables = cfg::Tables::Instance();
    for (auto _ : state)
        tables.InitTables(pairs);
    tables.Reset();
    Report(state, Bytes(pairs));
}

// range 0: the shipped set; 1: the scaled set.
BENCHMARK(BM_ParseOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
