// Hot paths of the core library against their standard-library peers: RawList add
// and iterate against std::vector, the keyed priority queue against
// std::priority_queue on the same keys, and the timer manager with 10,000 timers
// against a plain heap of due times. After the run each pair's time ratio is
// printed (library / standard; the target is within 1.2 where the operations match).

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "lang/Delegate.h"
#include "library/PriorityQueue.h"
#include "library/RawList.h"
#include "library/TimerManager.h"

namespace {

constexpr int kElements = 10000;
constexpr int kTimers = 10000;

// Fixed pseudo-random priorities, the same for both queues.
std::vector<float> Priorities(int n) {
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(n));
    uint32_t x = 2463534242u;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out.push_back(static_cast<float>(x % 100000u) / 10.0f);
    }
    return out;
}

// ---- RawList vs std::vector --------------------------------------------------------

void RawListAdd(benchmark::State& state) {
    for (auto _ : state) {
        Korvo::RawList<int32_t> list(0);
        for (int32_t i = 0; i < kElements; ++i)
            list.Add(i);
        benchmark::DoNotOptimize(list.ReadOnlySpan().data());
    }
}
void VectorAdd(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<int32_t> list;
        for (int32_t i = 0; i < kElements; ++i)
            list.push_back(i);
        benchmark::DoNotOptimize(list.data());
    }
}

Korvo::RawList<int32_t>& FilledRawList() {
    static Korvo::RawList<int32_t> list = [] {
        Korvo::RawList<int32_t> l(0);
        for (int32_t i = 0; i < kElements; ++i)
            l.Add(i);
        return l;
    }();
    return list;
}
const std::vector<int32_t>& FilledVector() {
    static const std::vector<int32_t> list = [] {
        std::vector<int32_t> v;
        for (int32_t i = 0; i < kElements; ++i)
            v.push_back(i);
        return v;
    }();
    return list;
}

// The versioned walk (what range-for over a RawList does).
void RawListIterate(benchmark::State& state) {
    const auto& list = FilledRawList();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t v : list)
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
}
// The unchecked walk over the live span.
void RawListIterateSpan(benchmark::State& state) {
    const auto& list = FilledRawList();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t v : list.ReadOnlySpan())
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
}
void VectorIterate(benchmark::State& state) {
    const auto& list = FilledVector();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t v : list)
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
}

// ---- PriorityQueue vs std::priority_queue ------------------------------------------

void KeyedQueueAddPop(benchmark::State& state) {
    const auto priorities = Priorities(kElements);
    for (auto _ : state) {
        Korvo::PriorityQueue<uint32_t, int32_t> q(kElements);
        for (uint32_t i = 0; i < priorities.size(); ++i)
            q.TryAdd(priorities[i], i, static_cast<int32_t>(i));
        int64_t sum = 0;
        while (auto item = q.Pop())
            sum += item->key;
        benchmark::DoNotOptimize(sum);
    }
}
void StdQueueAddPop(benchmark::State& state) {
    const auto priorities = Priorities(kElements);
    using Entry = std::pair<float, uint32_t>;
    for (auto _ : state) {
        std::vector<Entry> storage;
        storage.reserve(kElements);
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> q(std::greater<>(),
                                                                         std::move(storage));
        for (uint32_t i = 0; i < priorities.size(); ++i)
            q.emplace(priorities[i], i);
        int64_t sum = 0;
        while (!q.empty()) {
            sum += q.top().second;
            q.pop();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// ---- Timer manager vs a plain heap of due times ------------------------------------

struct Target {
    int64_t runs = 0;
    void Tick() { ++runs; }
};

// 10,000 repeating timers with intervals of 0.1 ... 1.0 s, advanced in 100 steps of
// 16 ms: each step fires the timers that came due.
void TimerManagerRun(benchmark::State& state) {
    std::vector<Target> targets(kTimers);
    for (auto _ : state) {
        state.PauseTiming();
        Korvo::ActionTimerManager timers;
        for (int i = 0; i < kTimers; ++i)
            timers.AddTimer(lang::Action<>(&targets[static_cast<std::size_t>(i)], &Target::Tick),
                            0.1f + 0.9f * static_cast<float>(i % 97) / 96.0f, 0);
        state.ResumeTiming();
        for (int step = 0; step < 100; ++step)
            timers.RunTime(0.016f);
        benchmark::DoNotOptimize(targets[0].runs);
    }
}
void StdTimerHeapRun(benchmark::State& state) {
    std::vector<Target> targets(kTimers);
    struct Timer {
        std::function<void()> action;
        float interval;
    };
    using Entry = std::pair<float, uint32_t>;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Timer> timers;
        timers.reserve(kTimers);
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> due;
        for (int i = 0; i < kTimers; ++i) {
            Target* t = &targets[static_cast<std::size_t>(i)];
            timers.push_back({[t] { t->Tick(); }, 0.1f + 0.9f * static_cast<float>(i % 97) / 96.0f});
            due.emplace(timers.back().interval, static_cast<uint32_t>(i));
        }
        float clock = 0.0f;
        state.ResumeTiming();
        for (int step = 0; step < 100; ++step) {
            clock += 0.016f;
            while (!due.empty() && due.top().first <= clock) {
                const uint32_t id = due.top().second;
                due.pop();
                due.emplace(clock + timers[id].interval, id);
                timers[id].action();
            }
        }
        benchmark::DoNotOptimize(targets[0].runs);
    }
}

BENCHMARK(RawListAdd);
BENCHMARK(VectorAdd);
BENCHMARK(RawListIterate);
BENCHMARK(RawListIterateSpan);
BENCHMARK(VectorIterate);
BENCHMARK(KeyedQueueAddPop);
BENCHMARK(StdQueueAddPop);
BENCHMARK(TimerManagerRun);
BENCHMARK(StdTimerHeapRun);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    korvo_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::pair<const char*, const char*> pairs[] = {
        {"RawListAdd", "VectorAdd"},
        {"RawListIterate", "VectorIterate"},
        {"RawListIterateSpan", "VectorIterate"},
        {"KeyedQueueAddPop", "StdQueueAddPop"},
        {"TimerManagerRun", "StdTimerHeapRun"},
    };
    std::printf("\nRatios (library / standard peer, same run):\n");
    for (const auto& [ours, peer] : pairs) {
        const double a = reporter.Time(ours), b = reporter.Time(peer);
        if (a < 0 || b <= 0) continue;
        std::printf("  %-20s / %-16s %6.2fx\n", ours, peer, a / b);
    }
    return 0;
}
