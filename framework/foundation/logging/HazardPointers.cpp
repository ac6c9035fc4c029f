/*
 * Keeps one shared list of hazard records and, for each thread, a private list of retired nodes.
 * Retire adds to the private list and now and then triggers a scan, which compares it with the
 * published slots of all records and deletes what nobody points at. A thread claims a record on
 * first use and returns it when it ends.
 */
#include "framework/foundation/logging/HazardPointers.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace KorvoCommon::detail {
namespace {

// Records are never freed: a thread that ends gives its record back for reuse.
std::atomic<HazardPointers::Record*> g_records{nullptr};
std::atomic<int> g_recordCount{0};

struct Retired {
    void* node;
    void (*deleter)(void*);
};

HazardPointers::Record* AcquireRecord() {
    for (auto* r = g_records.load(); r; r = r->next) {
        bool expected = false;
        if (!r->active.load() && r->active.compare_exchange_strong(expected, true)) return r;
    }
    auto* r = new HazardPointers::Record();
    // Marked as taken before it is linked in, otherwise another thread could claim it too.
    r->active.store(true);
    HazardPointers::Record* head = g_records.load();
    do {
        r->next = head;
    } while (!g_records.compare_exchange_weak(head, r));
    g_recordCount.fetch_add(1);
    return r;
}

struct ThreadState {
    HazardPointers::Record* record = nullptr;
    std::vector<Retired> retired;

    ~ThreadState() {
        if (!record) return;
        // Cleared first, since a node still published here would keep the loop below running
        // forever.
        for (auto& s : record->slots)
            s.store(nullptr);
        // Hazards are held only for the length of one queue operation, so the
        // nodes still protected by other threads are released within moments.
        while (!retired.empty()) {
            Scan();
            if (!retired.empty()) std::this_thread::yield();
        }
        record->active.store(false);
    }

    void Scan() {
        std::vector<void*> hazards;
        for (auto* r = g_records.load(); r; r = r->next)
            for (auto& s : r->slots)
                if (void* p = s.load()) hazards.push_back(p);
        std::sort(hazards.begin(), hazards.end());
        std::vector<Retired> keep;
        for (const Retired& item : retired) {
            if (std::binary_search(hazards.begin(), hazards.end(), item.node)) {
                keep.push_back(item);
            } else {
                item.deleter(item.node);
            }
        }
        retired.swap(keep);
    }
};

ThreadState& Mine() {
    thread_local ThreadState state;
    if (!state.record) state.record = AcquireRecord();
    return state;
}

}  // namespace

HazardPointers::Record& HazardPointers::Mine() {
    return *detail::Mine().record;
}

void HazardPointers::Retire(void* node, void (*deleter)(void*)) {
    ThreadState& state = detail::Mine();
    state.retired.push_back({node, deleter});
    // With 3 records the threshold is 3 * 2 * 2 + 16 = 28, while their slots can hold back at most
    // 6 nodes, so a scan then frees at least 22.
    const std::size_t threshold = static_cast<std::size_t>(g_recordCount.load()) * kSlots * 2 + 16;
    if (state.retired.size() >= threshold) state.Scan();
}

int HazardPointers::ScanMine() {
    ThreadState& state = detail::Mine();
    state.Scan();
    return static_cast<int>(state.retired.size());
}

}  // namespace KorvoCommon::detail
