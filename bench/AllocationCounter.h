#pragma once
// Counts the heap allocations of a benchmark program, to show that a steady-state
// frame or a save allocates what it should. It replaces the global operators new and
// delete, so include it from exactly one source file of a program (each bench/*.cpp
// is its own program).

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace korvo_bench {

inline std::atomic<long long> g_allocations{0};

// Allocations made by operator new since the program started.
inline long long Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace korvo_bench

// The replaced functions pair malloc with free; GCC cannot see that the pair is ours
// and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    korvo_bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
