#pragma once
// StructureChanges: one engine-wide count that moves whenever the scene's structure
// may have changed under a cached lookup over it: a transform reparented
// (Transform::SetParent), a component attached (GameObject's attach path) or an object
// retagged (GameObject::SetTag). A cache that keeps what a walk up the hierarchy, a
// component search or a tag compare found can tell with one compare that none of it
// may differ now. A component's removal is not counted: a removed component is
// destroyed, which every Ref to it sees (keep a Ref to what was found). Activation
// is not counted either: a cache that depends on it reads the flags it needs.

#include <atomic>
#include <cstdint>

namespace engine {

class StructureChanges {
public:
    static uint64_t Count() { return count_.load(std::memory_order_relaxed); }
    // A load and a store rather than a locked add, as Transform::WorldChanges: the count
    // need only move for the main thread's caches, and a frame that spawns and reparents
    // many objects keeps its paths free of locked instructions. A template built on another
    // thread moves it too, which only makes a cache look again.
    static void Note() {
        count_.store(count_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }

private:
    static inline std::atomic<uint64_t> count_{0};
};

}  // namespace engine
