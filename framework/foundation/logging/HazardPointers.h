#pragma once
// Safe memory reclamation for the lock-free queue: a thread publishes the nodes
// it is about to read in its hazard slots, and a node taken out of a queue is
// freed only once no thread's slot points at it. Records are shared by every
// lock-free queue of the process; each thread holds one record while it lives.

#include <atomic>

namespace KorvoCommon::detail {

class HazardPointers {
public:
    static constexpr int kSlots = 2;

    struct Record {
        std::atomic<void*> slots[kSlots] = {};
        std::atomic<bool> active{false};
        Record* next = nullptr;
    };

    // The calling thread's record; acquired on first use, given back when the
    // thread ends. Only the owning thread writes its slots.
    static Record& Mine();

    // Hands `node` over for deferred freeing: `deleter(node)` runs once no hazard
    // slot of any thread points at it. The node must already be unreachable for
    // threads that have not published it.
    static void Retire(void* node, void (*deleter)(void*));

    // Frees every node retired by the calling thread that no slot points at.
    // Returns how many are still waiting.
    static int ScanMine();
};

}  // namespace KorvoCommon::detail
