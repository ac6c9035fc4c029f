// Hot paths of the core library against standard-library peers that keep the same
// contract: RawList add and iterate against std::vector, the keyed priority queue
// against a std heap with an index map (and, for reference, against a plain
// std::priority_queue that has no keys), MinHeap against std::priority_queue, and
// the timer managers with 10,000 timers against a keyed std heap of timers. The keyed
// std peer keeps our layout (8-byte heap entries, positions kept in the item slots), so
// the pair compares the code, not the layout. After
// the run each pair's time ratio is printed (ours / peer; target 1.2). Reports only.

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/Delegate.h"
#include "library/MinHeap.h"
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
    korvo_bench::Stamp(state);
    for (auto _ : state) {
        Korvo::RawList<int32_t> list(0);
        for (int32_t i = 0; i < kElements; ++i)
            list.Add(i);
        benchmark::DoNotOptimize(list.ReadOnlySpan().data());
    }
}
void VectorAdd(benchmark::State& state) {
    korvo_bench::Stamp(state);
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
    korvo_bench::Stamp(state);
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
    korvo_bench::Stamp(state);
    const auto& list = FilledRawList();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t v : list.ReadOnlySpan())
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
}
void VectorIterate(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const auto& list = FilledVector();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t v : list)
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
}

// ---- Keyed queue: PriorityQueue against a std heap with an index map --------------

// The std peer of the keyed queue's contract, in the queue's own layout: a 1-based
// binary heap of 8-byte (priority, slot) entries with the same comparisons, the items
// in a std::vector of slots that keep their heap position (freed slots are reused), and
// a std::unordered_map from key to slot; unique keys, removal by key.
template <class Value>
class StdKeyedHeap {
public:
    struct Entry {
        float priority;
        uint32_t key;
        Value value;
    };
    explicit StdKeyedHeap(std::size_t capacity) {
        heap_.reserve(capacity + 1);
        heap_.push_back(HeapEntry{0.0f, -1});
        slots_.reserve(capacity);
        where_.reserve(capacity);
    }
    std::size_t Count() const { return heap_.size() - 1; }
    bool TryAdd(float priority, uint32_t key, Value value) {
        const int32_t slot = free_.empty() ? static_cast<int32_t>(slots_.size()) : free_.back();
        if (!where_.emplace(key, slot).second) return false;
        if (free_.empty())
            slots_.push_back(Slot{key, std::move(value), 0, priority});
        else {
            free_.pop_back();
            slots_[static_cast<std::size_t>(slot)] = Slot{key, std::move(value), 0, priority};
        }
        heap_.push_back(HeapEntry{priority, slot});
        Up(heap_.size() - 1);
        return true;
    }
    float TopPriority() const { return heap_[1].priority; }
    Entry Pop() { return TakeAt(1); }
    void Remove(uint32_t key) {
        auto it = where_.find(key);
        if (it == where_.end()) return;
        TakeAt(static_cast<std::size_t>(slots_[static_cast<std::size_t>(it->second)].position));
    }

private:
    struct HeapEntry {
        float priority;
        int32_t slot;
    };
    struct Slot {
        uint32_t key;
        Value value;
        int32_t position;
        float priority;
    };
    Entry TakeAt(std::size_t at) {
        const int32_t slot = heap_[at].slot;
        Slot& s = slots_[static_cast<std::size_t>(slot)];
        Entry out{s.priority, s.key, std::move(s.value)};
        where_.erase(s.key);
        free_.push_back(slot);
        const std::size_t last = heap_.size() - 1;
        if (at < last) {
            Set(at, heap_[last]);
            heap_.pop_back();
            Up(at);
            Down(at);
        } else {
            heap_.pop_back();
        }
        return out;
    }
    void Set(std::size_t position, const HeapEntry& entry) {
        heap_[position] = entry;
        slots_[static_cast<std::size_t>(entry.slot)].position = static_cast<int32_t>(position);
    }
    void Up(std::size_t p) {
        const HeapEntry moving = heap_[p];
        while (p > 1 && heap_[p / 2].priority > moving.priority) {
            Set(p, heap_[p / 2]);
            p /= 2;
        }
        Set(p, moving);
    }
    void Down(std::size_t p) {
        const std::size_t n = heap_.size();
        const HeapEntry moving = heap_[p];
        while (true) {
            std::size_t c = 2 * p;
            if (c >= n) break;
            if (c + 1 < n && heap_[c].priority > heap_[c + 1].priority) ++c;
            if (heap_[c].priority >= moving.priority) break;
            Set(p, heap_[c]);
            p = c;
        }
        Set(p, moving);
    }
    std::vector<HeapEntry> heap_;
    std::vector<Slot> slots_;
    std::vector<int32_t> free_;
    std::unordered_map<uint32_t, int32_t> where_;
};

using OurKeyedQueue = Korvo::PriorityQueue<uint32_t, int32_t>;

int64_t DrainKeys(OurKeyedQueue& q) {
    int64_t sum = 0;
    while (auto item = q.Pop())
        sum += item->key;
    return sum;
}
int64_t DrainKeys(StdKeyedHeap<int32_t>& q) {
    int64_t sum = 0;
    while (q.Count() > 0)
        sum += q.Pop().key;
    return sum;
}

// 10,000 additions, every `removeEvery`-th removed by key (none for 0), the rest
// popped in order.
template <class Queue>
void KeyedRun(benchmark::State& state, uint32_t removeEvery) {
    const auto priorities = Priorities(kElements);
    Queue q(kElements);
    for (auto _ : state) {
        for (uint32_t i = 0; i < priorities.size(); ++i)
            q.TryAdd(priorities[i], i, static_cast<int32_t>(i));
        if (removeEvery > 0)
            for (uint32_t i = 0; i < priorities.size(); i += removeEvery)
                q.Remove(i);
        benchmark::DoNotOptimize(DrainKeys(q));
    }
}
void KeyedQueueAddPop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    KeyedRun<OurKeyedQueue>(state, 0);
}
void StdKeyedHeapAddPop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    KeyedRun<StdKeyedHeap<int32_t>>(state, 0);
}
void KeyedQueueAddRemove(benchmark::State& state) {
    korvo_bench::Stamp(state);
    KeyedRun<OurKeyedQueue>(state, 3);
}
void StdKeyedHeapAddRemove(benchmark::State& state) {
    korvo_bench::Stamp(state);
    KeyedRun<StdKeyedHeap<int32_t>>(state, 3);
}

// The plain std::priority_queue on the same priorities: no keys, so less work than
// the keyed contract (shown for reference).
void StdPriorityQueueAddPop(benchmark::State& state) {
    korvo_bench::Stamp(state);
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

// ---- MinHeap against std::priority_queue (the same contract: pairs by value) -------

// A std::priority_queue ordered by the key alone, as the heap is.
struct KeyGreater {
    bool operator()(const std::pair<float, int32_t>& a, const std::pair<float, int32_t>& b) const {
        return a.first > b.first;
    }
};

void MinHeapAddPop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const auto priorities = Priorities(kElements);
    Korvo::MinHeap<int32_t> heap(kElements);
    for (auto _ : state) {
        for (int32_t i = 0; i < kElements; ++i)
            heap.Add(priorities[static_cast<std::size_t>(i)], i);
        int64_t sum = 0;
        while (heap.Count() > 0)
            sum += heap.Pop();
        benchmark::DoNotOptimize(sum);
    }
}
void StdHeapAddPop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const auto priorities = Priorities(kElements);
    using Entry = std::pair<float, int32_t>;
    std::vector<Entry> storage;
    storage.reserve(kElements);
    std::priority_queue<Entry, std::vector<Entry>, KeyGreater> heap(KeyGreater(), std::move(storage));
    for (auto _ : state) {
        for (int32_t i = 0; i < kElements; ++i)
            heap.emplace(priorities[static_cast<std::size_t>(i)], i);
        int64_t sum = 0;
        while (!heap.empty()) {
            sum += heap.top().second;
            heap.pop();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// ---- Timer manager against a keyed std heap of timers --------------------------------

struct Target {
    int64_t runs = 0;
    void Tick() { ++runs; }
};

float IntervalOf(int i) {
    return 0.1f + 0.9f * static_cast<float>(i % 97) / 96.0f;
}

// The std peer of the timer manager's contract: timers keyed by id in a
// StdKeyedHeap (due time as priority), std::function callbacks; a due repeating
// timer is taken out and added again (from the current clock) before it runs, at
// most once per pass; a one-shot timer is taken out and run.
class StdTimerHeap {
public:
    struct Timer {
        std::function<void()> action;
        float interval = 0.0f;
        int32_t loop = 0;
        uint64_t firedInPass = 0;
    };
    explicit StdTimerHeap(std::size_t capacity) : heap_(capacity) {}
    bool AddTimer(uint32_t key, std::function<void()> action, float interval, int32_t loop) {
        return heap_.TryAdd(clock_ + interval, key, Timer{std::move(action), interval, loop, 0});
    }
    void RunTime(float delta) {
        clock_ += delta;
        const uint64_t pass = ++pass_;
        deferred_.clear();
        while (heap_.Count() > 0 && heap_.TopPriority() <= clock_) {
            auto entry = heap_.Pop();
            Timer& timer = entry.value;
            if (timer.firedInPass == pass) {
                deferred_.push_back(std::move(entry));
                continue;
            }
            if (!timer.action) continue;
            if (timer.loop != 1) {
                if (timer.loop > 0) --timer.loop;
                timer.firedInPass = pass;
                std::function<void()> run = timer.action;
                heap_.TryAdd(clock_ + timer.interval, entry.key, std::move(timer));
                run();
            } else {
                timer.action();
            }
        }
        for (auto& entry : deferred_)
            heap_.TryAdd(entry.priority, entry.key, std::move(entry.value));
    }

private:
    StdKeyedHeap<Timer> heap_;
    std::vector<StdKeyedHeap<Timer>::Entry> deferred_;
    float clock_ = 0.0f;
    uint64_t pass_ = 0;
};

// 10,000 repeating timers with intervals of 0.1 ... 1.0 s, advanced in 100 steps of
// 16 ms: each step fires the timers that came due. `make` builds and fills a manager
// (outside the timing).
template <class Make>
void RunTimerSteps(benchmark::State& state, Make make) {
    std::vector<Target> targets(kTimers);
    for (auto _ : state) {
        state.PauseTiming();
        auto timers = make(targets);
        state.ResumeTiming();
        for (int step = 0; step < 100; ++step)
            timers->RunTime(0.016f);
        state.PauseTiming();
        timers.reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(targets[0].runs);
    }
}

template <class Manager>
std::unique_ptr<Manager> FilledManager(std::vector<Target>& targets) {
    auto timers = std::make_unique<Manager>();
    for (int i = 0; i < kTimers; ++i)
        timers->AddTimer(lang::Action<>(&targets[static_cast<std::size_t>(i)], &Target::Tick), IntervalOf(i),
                         0);
    return timers;
}

void TimerManagerRun(benchmark::State& state) {
    korvo_bench::Stamp(state);
    RunTimerSteps(state, FilledManager<Korvo::TimerManager<>>);
}
// The same with the callbacks as keys.
void ActionTimerManagerRun(benchmark::State& state) {
    korvo_bench::Stamp(state);
    RunTimerSteps(state, FilledManager<Korvo::ActionTimerManager>);
}
// For reference: timers keyed by the whole callback, as ActionTimerManager was (the callback
// copied into the key of the timer, of the queue's item and of its dictionary).
class WholeCallbackTimers : public Korvo::TimerManager<lang::Action<>> {
public:
    using Korvo::TimerManager<lang::Action<>>::AddTimer;
    bool AddTimer(lang::Action<> action, float interval, int32_t loop) {
        lang::Action<> key = action;
        return AddTimer(TimerParam(std::move(key), std::move(action), interval, loop));
    }
};
void WholeCallbackTimersRun(benchmark::State& state) {
    korvo_bench::Stamp(state);
    RunTimerSteps(state, FilledManager<WholeCallbackTimers>);
}
void StdTimerHeapRun(benchmark::State& state) {
    korvo_bench::Stamp(state);
    RunTimerSteps(state, [](std::vector<Target>& targets) {
        auto timers = std::make_unique<StdTimerHeap>(kTimers);
        for (int i = 0; i < kTimers; ++i) {
            Target* t = &targets[static_cast<std::size_t>(i)];
            timers->AddTimer(
                static_cast<uint32_t>(i), [t] { t->Tick(); }, IntervalOf(i), 0);
        }
        return timers;
    });
}

BENCHMARK(RawListAdd);
BENCHMARK(VectorAdd);
BENCHMARK(RawListIterate);
BENCHMARK(RawListIterateSpan);
BENCHMARK(VectorIterate);
BENCHMARK(KeyedQueueAddPop);
BENCHMARK(StdKeyedHeapAddPop);
BENCHMARK(KeyedQueueAddRemove);
BENCHMARK(StdKeyedHeapAddRemove);
BENCHMARK(StdPriorityQueueAddPop);
BENCHMARK(MinHeapAddPop);
BENCHMARK(StdHeapAddPop);
BENCHMARK(TimerManagerRun);
BENCHMARK(ActionTimerManagerRun);
BENCHMARK(WholeCallbackTimersRun);
BENCHMARK(StdTimerHeapRun);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatios({
            {"RawListAdd", "VectorAdd", "RawList add vs std::vector", "1.2"},
            {"RawListIterate", "VectorIterate", "RawList versioned walk vs std::vector", "1.2"},
            {"RawListIterateSpan", "VectorIterate", "RawList span walk vs std::vector", "1.2"},
            {"KeyedQueueAddPop", "StdKeyedHeapAddPop", "PriorityQueue add+pop vs keyed std heap", "1.2"},
            {"KeyedQueueAddRemove", "StdKeyedHeapAddRemove", "PriorityQueue add+remove vs keyed std heap",
             "1.2"},
            {"KeyedQueueAddPop", "StdPriorityQueueAddPop",
             "PriorityQueue add+pop vs std::priority_queue (no keys)", "-"},
            {"MinHeapAddPop", "StdHeapAddPop", "MinHeap add+pop vs std::priority_queue", "1.2"},
            {"TimerManagerRun", "StdTimerHeapRun", "TimerManager<> run vs keyed std timer heap", "1.2"},
            {"ActionTimerManagerRun", "StdTimerHeapRun", "ActionTimerManager run vs keyed std timer heap",
             "1.2"},
            {"ActionTimerManagerRun", "WholeCallbackTimersRun",
             "ActionTimerManager run vs the same keyed by the whole callback", "-"},
        });
    });
}
