#pragma once
// The process-wide registry of plain pools by run-time type. Entries are never
// removed (ResetForTests aside); Clear empties every registered pool, in
// registration order, and keeps the registrations. Every access holds the
// registry lock, which is never held while a pool's own lock is taken.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "framework/foundation/pools/IObjectPoolBase.h"

namespace KorvoCommon {

class GlobalObjectPoolRegistry {
public:
    GlobalObjectPoolRegistry() = delete;

    // Registers `pool` under `t`. A type already registered keeps its first pool
    // and the attempt is logged ("{0}: 禁止重复注册对象池实例。t = {1}", no tag).
    static void Register(const std::type_info& t, std::shared_ptr<IObjectPoolBase> pool);
    // The pool registered under `t`, or null.
    static std::shared_ptr<IObjectPoolBase> Get(const std::type_info& t);
    // The pool registered under `t`; when there is none, `create()` is registered
    // and returned (one atomic step, so racing callers share one pool).
    static std::shared_ptr<IObjectPoolBase> GetOrRegister(
        const std::type_info& t, const std::function<std::shared_ptr<IObjectPoolBase>()>& create);
    // Clear() on every registered pool, in registration order, outside the lock.
    static void Clear();

    // Forgets every registration (tests). The static pools notice the new
    // generation and make and register fresh pools on their next use. No other
    // thread may use the pools meanwhile.
    static void ResetForTests();
    // Advanced by every ResetForTests.
    static int32_t Generation() { return s_Generation.load(std::memory_order_acquire); }

private:
    static inline std::atomic<int32_t> s_Generation{0};
};

}  // namespace KorvoCommon
