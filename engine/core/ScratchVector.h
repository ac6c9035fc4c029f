#pragma once

// A vector borrowed for the length of a scope, for walks that take a list first
// and then make calls that may start another such walk. Each nesting depth has a
// list of its own, kept for its capacity, so a warm walk does not allocate.
// Borrow and return in strict nesting (as scopes do); one pool per thread.

#include <cstddef>
#include <deque>
#include <vector>

namespace engine::detail {

template <class T>
class ScratchVector {
public:
    ScratchVector() {
        Pool& pool = ThePool();
        if (pool.depth == pool.lists.size()) pool.lists.emplace_back();  // a deque keeps references
        list_ = &pool.lists[pool.depth++];
        list_->clear();
    }
    ~ScratchVector() {
        list_->clear();
        --ThePool().depth;
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return *list_; }
    std::vector<T>* operator->() { return list_; }

private:
    struct Pool {
        std::deque<std::vector<T>> lists;
        std::size_t depth = 0;
    };
    static Pool& ThePool() {
        thread_local Pool pool;
        return pool;
    }
    std::vector<T>* list_;
};

}  // namespace engine::detail
