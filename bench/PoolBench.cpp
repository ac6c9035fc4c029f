// The object pools against std free lists doing the same get and release, in one
// run: each iteration takes a batch of objects from a warm pool and gives them all
// back (no object is made or destroyed in the steady state).
//   SimplePool<T>                 FIFO queue of unique_ptr, bound, release hook
//   StaticSimplePool<T>::Pool()   the same through the per-type static pool (bound 10)
//   StaticSimplePool<>::Release   give-back found by the object's run-time type
//   GenericObjectPool<T>          thread-safe LIFO of shared_ptr, refuses a second
//                                 give-back, take and give-back hooks
//   ListPool<T>                   the same for lists, cleared on give-back
// Target: at most 1.2 times the peer. Reports only.

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/foundation/pools/GenericObjectPool.h"
#include "framework/foundation/pools/IPoolObject.h"
#include "framework/foundation/pools/ListPool.h"
#include "library/IOnRelease.h"
#include "library/SimplePool.h"
#include "library/StaticSimplePool.h"

namespace {

// Objects held at once in the cycles whose pools are unbounded or grow to fit. One iteration is 64
// gets followed by 64 releases, so its time covers the whole batch, not one object.
constexpr int kBatch = 64;
// A larger batch would break the steady state: with 12 objects StdQueueFreeList(10) would destroy
// two on release and make two new ones in the next iteration.
constexpr int kStaticBatch = 8;  // within the static pools' bound of 10

// The virtual hook makes the type polymorphic, which typeid needs to see a Shell behind a Bullet
// pointer.
struct Bullet : Korvo::IOnRelease {
    int64_t hits = 0;
    float x = 0, y = 0;
    void OnRelease() override { hits = 0; }
};

// ---- the std peers ---------------------------------------------------------------

// FIFO free list of unique_ptr with a bound and the release hook: SimplePool's contract.
template <class T>
class StdQueueFreeList {
public:
    // Zero or a negative maxSize means no bound.
    explicit StdQueueFreeList(int32_t maxSize) : maxSize_(maxSize) {}
    std::unique_ptr<T> Get() {
        if (free_.empty()) return std::make_unique<T>();
        // The pointer is moved out first, so pop_front destroys only an empty unique_ptr and the
        // object lives on with the caller.
        std::unique_ptr<T> front = std::move(free_.front());
        free_.pop_front();
        return front;
    }
    void Release(std::unique_ptr<T> obj) {
        if (!obj) return;
        // The hook runs before the bound is checked, so an object that finds the list full is
        // reset too.
        static_cast<Korvo::IOnRelease&>(*obj).OnRelease();
        // When the list is full, obj is not moved and dies with the parameter. With a bound of 10,
        // the tenth waiting object is kept (9 < 10) and an eleventh is destroyed.
        if (maxSize_ <= 0 || static_cast<int32_t>(free_.size()) < maxSize_) free_.push_back(std::move(obj));
    }

private:
    int32_t maxSize_;
    std::deque<std::unique_ptr<T>> free_;
};

// Thread-safe LIFO free list of shared_ptr that refuses a second give-back of a
// waiting object and runs take and give-back callbacks: GenericObjectPool's contract.
template <class T>
class StdSharedFreeList {
public:
    // Either callback may be empty; Get and Release test it before the call.
    StdSharedFreeList(std::function<void(T&)> onGet, std::function<void(T&)> onRelease)
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> obj;
        {
            // The lock covers only the list and the set. Making a new object and running the
            // callback happen after it is released, so neither holds up other threads.
            std::lock_guard<std::mutex> guard(lock_);
            if (!free_.empty()) {
                obj = std::move(free_.back());
                free_.pop_back();
                // The address must leave the set with the object, or its next give-back would be
                // taken for a second one and refused.
                waiting_.erase(obj.get());
            }
        }
        if (!obj) obj = std::make_shared<T>();
        if (onGet_) onGet_(*obj);
        return obj;
    }
    void Release(std::shared_ptr<T> obj) {
        if (!obj) return;
        if (onRelease_) onRelease_(*obj);
        std::lock_guard<std::mutex> guard(lock_);
        // insert reports false when the address is already waiting; the extra handle is then
        // dropped and the list keeps one entry. This must precede the push, since obj is null once
        // moved from.
        if (!waiting_.insert(obj.get()).second) return;
        free_.push_back(std::move(obj));
    }

private:
    std::mutex lock_;
    std::vector<std::shared_ptr<T>> free_;
    // Holds the addresses of exactly the objects in free_; both change together under lock_.
    std::unordered_set<const T*> waiting_;
    std::function<void(T&)> onGet_, onRelease_;
};

// ---- SimplePool ------------------------------------------------------------------

template <class Pool>
void CycleUnique(benchmark::State& state, Pool& pool, int batch) {
    // The handles start out null. The two loops before the timed one take and return a full batch,
    // so the objects are made outside the measurement.
    std::vector<std::unique_ptr<Bullet>> held(static_cast<std::size_t>(batch));
    for (auto& h : held)
        h = pool.Get();
    for (auto& h : held)
        pool.Release(std::move(h));
    for (auto _ : state) {
        for (auto& h : held)
            h = pool.Get();
        // Makes the handles count as used, so the compiler cannot drop the work between taking and
        // returning them.
        benchmark::DoNotOptimize(held.data());
        for (auto& h : held)
            pool.Release(std::move(h));
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void SimplePoolCycle(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Korvo::SimplePool<Bullet> pool(0);
    CycleUnique(state, pool, kBatch);
}
void StdQueueFreeListCycle(benchmark::State& state) {
    korvo_bench::Stamp(state);
    // Bound 0 lets all 64 objects wait at once, so none is freed between iterations.
    StdQueueFreeList<Bullet> pool(0);
    CycleUnique(state, pool, kBatch);
}

// ---- StaticSimplePool --------------------------------------------------------------

void StaticSimplePoolCycle(benchmark::State& state) {
    korvo_bench::Stamp(state);
    CycleUnique(state, Korvo::StaticSimplePool<Bullet>::Pool(), kStaticBatch);
}
void StdStaticFreeListCycle(benchmark::State& state) {
    korvo_bench::Stamp(state);
    // Static, so the objects stay waiting between calls of this function, as they do in a per-type
    // static pool.
    static StdQueueFreeList<Bullet> pool(10);
    CycleUnique(state, pool, kStaticBatch);
}

// Give-back by run-time type: the registry finds the pool of the object's type.
struct Shell : Bullet {};
void StaticSimplePoolReleaseByType(benchmark::State& state) {
    korvo_bench::Stamp(state);
    auto& pool = Korvo::StaticSimplePool<Shell>::Pool();
    // Held as Bullet although the pool hands out Shell: the static type no longer names the pool,
    // so the release has to look it up. There is no warm-up loop here; the first iteration fills
    // the handles.
    std::vector<std::unique_ptr<Bullet>> held(kStaticBatch);
    for (auto _ : state) {
        for (auto& h : held)
            h = pool.Get();
        benchmark::DoNotOptimize(held.data());
        for (auto& h : held)
            Korvo::StaticSimplePool<>::Release(std::move(h));
    }
    state.SetItemsProcessed(state.iterations() * kStaticBatch);
}
void StdFreeListReleaseByType(benchmark::State& state) {
    korvo_bench::Stamp(state);
    static StdQueueFreeList<Shell> shells(10);
    // Must come after shells, whose address it stores.
    static std::unordered_map<std::type_index, StdQueueFreeList<Shell>*> byType{{typeid(Shell), &shells}};
    std::vector<std::unique_ptr<Bullet>> held(kStaticBatch);
    for (auto _ : state) {
        for (auto& h : held)
            h = shells.Get();
        benchmark::DoNotOptimize(held.data());
        for (auto& h : held) {
            Bullet* raw = h.get();
            auto it = byType.find(std::type_index(typeid(*raw)));
            // Ownership leaves h only when the type is found, and the match on Shell is what makes
            // the downcast valid.
            if (it != byType.end())
                it->second->Release(std::unique_ptr<Shell>(static_cast<Shell*>(h.release())));
        }
    }
    state.SetItemsProcessed(state.iterations() * kStaticBatch);
}

// ---- framework pools ---------------------------------------------------------------

struct Particle : KorvoCommon::IPoolObject {
    int64_t frames = 0;
    void GetFromPool() override { frames = 0; }
    // Differs from the 0 set on taking, so both hooks write a new value in each cycle.
    void ReleaseToPool() override { frames = -1; }
    void CreateByPool() override {}
    void DisposeByPool() override {}
};

// Takes the pool as two callables, so that static pool functions and a local pool object run
// through the same loop. The size of held sets the batch.
template <class Get, class Release, class Ptr>
void CycleShared(benchmark::State& state, Get get, Release release, std::vector<Ptr>& held) {
    for (auto& h : held)
        h = get();
    for (auto& h : held)
        release(std::move(h));
    for (auto _ : state) {
        for (auto& h : held)
            h = get();
        benchmark::DoNotOptimize(held.data());
        for (auto& h : held)
            release(std::move(h));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(held.size()));
}

void GenericObjectPoolCycle(benchmark::State& state) {
    korvo_bench::Stamp(state);
    using Pool = KorvoCommon::GenericObjectPool<Particle>;
    std::vector<std::shared_ptr<Particle>> held(kBatch);
    CycleShared(
        state, [] { return Pool::Get(); }, [](std::shared_ptr<Particle> p) { Pool::Release(std::move(p)); },
        held);
}
void StdSharedFreeListCycle(benchmark::State& state) {
    korvo_bench::Stamp(state);
    // Forwards to the object's own virtual hooks, so the peer pays for those calls as well as for
    // the std::function around them.
    StdSharedFreeList<Particle> pool([](Particle& p) { p.GetFromPool(); },
                                     [](Particle& p) { p.ReleaseToPool(); });
    std::vector<std::shared_ptr<Particle>> held(kBatch);
    CycleShared(
        state, [&] { return pool.Get(); }, [&](std::shared_ptr<Particle> p) { pool.Release(std::move(p)); },
        held);
}

void ListPoolCycle(benchmark::State& state) {
    korvo_bench::Stamp(state);
    using Pool = KorvoCommon::ListPool<int32_t>;
    std::vector<std::shared_ptr<std::vector<int32_t>>> held(kBatch);
    CycleShared(
        state,
        [] {
            auto list = Pool::Get();
            // Gives the release something to clear.
            list->push_back(1);
            return list;
        },
        [](std::shared_ptr<std::vector<int32_t>> l) { Pool::Release(std::move(l)); }, held);
}
void StdSharedListFreeListCycle(benchmark::State& state) {
    korvo_bench::Stamp(state);
    // No take callback is needed, as lists are emptied on give-back. clear keeps the vector's
    // capacity, so the push after a warm get does not allocate.
    StdSharedFreeList<std::vector<int32_t>> pool(nullptr, [](std::vector<int32_t>& l) { l.clear(); });
    std::vector<std::shared_ptr<std::vector<int32_t>>> held(kBatch);
    CycleShared(
        state,
        [&] {
            auto list = pool.Get();
            list->push_back(1);
            return list;
        },
        [&](std::shared_ptr<std::vector<int32_t>> l) { pool.Release(std::move(l)); }, held);
}

// The reporter finds results by these function names; renaming one without its string in main
// makes that ratio line vanish silently.
BENCHMARK(SimplePoolCycle);
BENCHMARK(StdQueueFreeListCycle);
BENCHMARK(StaticSimplePoolCycle);
BENCHMARK(StdStaticFreeListCycle);
BENCHMARK(StaticSimplePoolReleaseByType);
BENCHMARK(StdFreeListReleaseByType);
BENCHMARK(GenericObjectPoolCycle);
BENCHMARK(StdSharedFreeListCycle);
BENCHMARK(ListPoolCycle);
BENCHMARK(StdSharedListFreeListCycle);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        // Each entry is ours, peer, label, target. The target is text printed beside the ratio and
        // is not compared with it. A pair with a side that did not run, for example through a
        // filter, prints nothing.
        reporter.PrintRatios({
            {"SimplePoolCycle", "StdQueueFreeListCycle", "SimplePool get+release vs std FIFO free list",
             "1.2"},
            {"StaticSimplePoolCycle", "StdStaticFreeListCycle",
             "StaticSimplePool get+release vs std FIFO free list", "1.2"},
            {"StaticSimplePoolReleaseByType", "StdFreeListReleaseByType",
             "StaticSimplePool release by type vs std free list + type map", "1.2"},
            {"GenericObjectPoolCycle", "StdSharedFreeListCycle",
             "GenericObjectPool get+release vs locked std free list", "1.2"},
            {"ListPoolCycle", "StdSharedListFreeListCycle", "ListPool get+release vs locked std free list",
             "1.2"},
        });
    });
}
