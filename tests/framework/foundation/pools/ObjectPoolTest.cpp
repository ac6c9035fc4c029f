/*
 * Checks the object pools: a plain pool held in a local variable, the typed pools reached through
 * static calls, and the registry and utility that find a pool from an object's type. Since the
 * static pools and the registry outlive a single test, the fixture resets them before and after
 * each one. A give-back that a pool refuses shows up as an error log line, so the tests flush the
 * logger and read a capture, which that reading also empties. The last two tests run the same
 * calls from eight threads at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/LogConsole.h"
#include "framework/foundation/logging/KorvoLogging.h"
#include "framework/foundation/pools/DictPool.h"
#include "framework/foundation/pools/FastListPool.h"
#include "framework/foundation/pools/GenericObjectPool.h"
#include "framework/foundation/pools/HashSetPool.h"
#include "framework/foundation/pools/ListPool.h"
#include "framework/foundation/pools/ObjectPoolBase.h"
#include "framework/foundation/pools/ObjectPoolUtility.h"

using namespace KorvoCommon;

namespace {

struct Item {
    int value = 0;
};

// Counts its pool callbacks so that a test can tell who called them. The pool's take action and
// the utility can both call GetFromPool, so one take may add 1 or 2.
struct Hooked : IPoolObject {
    int got = 0, released = 0;
    void GetFromPool() override { ++got; }
    void ReleaseToPool() override { ++released; }
    void CreateByPool() override {}
    void DisposeByPool() override {}
};
// Same counters under a separate type. The registry is keyed by typeid, so this type gets its own
// pool, which a test can create in another order than the pool of Hooked.
struct HookedShared : Hooked {};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalObjectPoolRegistry::ResetForTests();
        // Flush comes before Clear: messages still queued from earlier work must reach the capture
        // first, or they would arrive later and be counted as errors of this test.
        KorvoLogging::Instance().Flush();
        capture.Clear();
    }
    void TearDown() override { GlobalObjectPoolRegistry::ResetForTests(); }
    // Error messages written since the last call, without their stack blocks.
    std::vector<std::string> Errors() {
        KorvoLogging::Instance().Flush();
        std::vector<std::string> out;
        // A message without a line break is kept whole, since find then gives npos and substr
        // takes everything.
        for (auto& m : capture.Messages(engine::LogType::Error))
            out.push_back(m.substr(0, m.find('\n')));
        capture.Clear();
        return out;
    }
    engine::LogCapture capture;
};

TEST_F(ObjectPoolTest, TakeGiveBackTakeReusesAndCountsLastInFirstOut) {
    ObjectPoolBase<Item> pool;
    auto a = pool.Get();
    // countAll is the number of objects the pool created, countInPool the number lying idle in it,
    // so their difference, here 1 - 0, is what callers hold.
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countInPool(), 0);
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.countInPool(), 2);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 2);
    // No ownership check: a foreign object is accepted and countAll is unchanged.
    pool.Release(std::make_shared<Item>());
    // With the foreign object idle and both a and b taken, the difference is 2 - 1 = 1 although
    // two objects are out: it matches the objects in use only as long as nothing foreign is given
    // back.
    EXPECT_EQ(pool.countInPool(), 1);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ObjectPoolTest, SecondGiveBackRunsTheActionAgainAndIsRefusedOnce) {
    int releases = 0;
    // The first argument is the take action, left empty here, and the second is the give-back
    // action.
    ObjectPoolBase<std::vector<int>> pool(nullptr,
                                          lang::Action<std::vector<int>&>::Lambda([&](std::vector<int>& l) {
                                              ++releases;
                                              l.clear();
                                          }));
    auto list = pool.Get();
    list->push_back(1);
    pool.Release(list);
    // The caller's pointer still reaches the list after the give-back, so this changes an object
    // that is already idle in the pool.
    list->push_back(2);
    pool.Release(list);
    // The give-back action runs for the refused duplicate too. That is why the 2 pushed in between
    // is gone, while the pool still holds the list once.
    EXPECT_EQ(releases, 2);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(pool.countInPool(), 1);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 is a starts-with test. The name is matched only up to "vector<int",
    // which leaves open how the rest of the template arguments are spelled.
    EXPECT_EQ(errors[0].rfind("[ObjectPool]Release<vector<int", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(">: 禁止重复释放同一实例到池中。操作已被忽略。"), std::string::npos);
}

TEST_F(ObjectPoolTest, NullGiveBackAndUntypedMismatch) {
    ObjectPoolBase<Item> pool;
    pool.Release(nullptr);
    IObjectPoolBase& untyped = pool;
    // An empty PoolObject counts as null and gives the same message as the typed call, hence two
    // equal lines below.
    untyped.Release(PoolObject());
    EXPECT_EQ(Errors(),
              (std::vector<std::string>(2, "[ObjectPool]Release<Item>: 要释放的实例为null。操作已被忽略。")));
    // An object of the wrong type throws instead of being logged, and it is not stored: the count
    // after the next round trip is 1, not 2.
    EXPECT_THROW(untyped.Release(PoolObject::Of(std::make_shared<Hooked>())), lang::InvalidCastException);
    untyped.Release(untyped.GetObject());
    EXPECT_EQ(pool.countInPool(), 1);
}

TEST_F(ObjectPoolTest, ClearDestroysTheOthersWhenOneDestroyFails) {
    ObjectPoolBase<Item> pool;
    std::vector<int> destroyed;
    pool.SetInstanceCallbacks(nullptr, lang::Action<Item&>::Lambda([&](Item& i) {
                                  // Item 2 lies in the middle of the stack, so the order 3, 1
                                  // proves that Clear went on after the failure instead of
                                  // stopping at it.
                                  if (i.value == 2) throw lang::InvalidOperationException("cannot");
                                  destroyed.push_back(i.value);
                              }));
    std::vector<std::shared_ptr<Item>> items;
    // All three are taken before any is given back. Returning each one at once would hand out the
    // same object three times.
    for (int i = 1; i <= 3; ++i) {
        items.push_back(pool.Get());
        items.back()->value = i;
    }
    for (auto& i : items)
        pool.Release(i);
    pool.Clear();
    EXPECT_EQ(destroyed, (std::vector<int>{3, 1}));  // top of the stack first
    EXPECT_EQ(Errors(), (std::vector<std::string>{"[ObjectPool]Clear<Item>: cannot"}));
    EXPECT_EQ(pool.countInPool(), 0);
    // Clear empties the pool but does not lower countAll, so the three objects stay counted as
    // created.
    EXPECT_EQ(pool.countAll(), 3);
}

TEST_F(ObjectPoolTest, CreateCallbackAndSetPoolCallbacks) {
    ObjectPoolBase<Item> pool;
    // The create callback takes the place of plain construction: value is 7, not the default 0. It
    // can be set on an existing pool because objects are made on demand.
    pool.SetInstanceCallbacks(lang::Func<std::shared_ptr<Item>>::Lambda([] {
                                  auto i = std::make_shared<Item>();
                                  i->value = 7;
                                  return i;
                              }),
                              nullptr);
    int got = 0;
    pool.SetPoolCallbacks(lang::Action<Item&>::Lambda([&](Item&) { ++got; }), nullptr);
    EXPECT_EQ(pool.Get()->value, 7);
    // The take action also runs for an object that was created by this very call, not just for
    // reused ones.
    EXPECT_EQ(got, 1);
}

TEST_F(ObjectPoolTest, SafeReleaseAndHandles) {
    std::shared_ptr<std::vector<int>> list;
    // A null pointer is skipped without a message; the single error found at the end of the test
    // confirms it, as nothing reads the errors before that.
    ListPool<int>::SafeRelease(list);
    EXPECT_EQ(ListPool<int>::s_SingletonPool().countInPool(), 0);
    list = ListPool<int>::Get();
    list->push_back(3);
    // SafeRelease resets the caller's pointer, so the address is remembered here. It is used for
    // comparison and not dereferenced.
    auto* raw = list.get();
    ListPool<int>::SafeRelease(list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(ListPool<int>::s_SingletonPool().countInPool(), 1);

    {
        std::shared_ptr<std::vector<int>> scoped;
        // This form of Get fills the pointer and returns a handle, whose destructor gives the list
        // back at the closing brace.
        auto handle = ListPool<int>::Get(scoped);
        EXPECT_EQ(scoped.get(), raw);
        EXPECT_TRUE(scoped->empty());  // cleared when it was given back
        EXPECT_EQ(ListPool<int>::s_SingletonPool().countInPool(), 0);
    }
    EXPECT_EQ(ListPool<int>::s_SingletonPool().countInPool(), 1);

    std::shared_ptr<FastList<int>> fast;
    auto handle = FastListPool<int>::Get(fast);
    fast->Add(1);
    handle.Dispose();
    EXPECT_EQ(fast->Count(), 0);
    // Dispose does not make the handle forget its object: the second call reaches the pool again
    // and is refused there as a duplicate.
    handle.Dispose();
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("禁止重复释放同一实例到池中"), std::string::npos);
}

TEST_F(ObjectPoolTest, AHandleOutlivingItsPoolGivesNothingBack) {
    std::shared_ptr<Item> item;
    // The optional lets the handle be declared outside the block in which its pool lives and dies.
    std::optional<ObjectPoolBase<Item>::PoolObjectHandle> handle;
    {
        ObjectPoolBase<Item> pool;
        handle.emplace(pool.Get(item));
    }
    handle->Dispose();  // the pool's storage is gone: a give-back would write to freed memory
    // Destroying the handle is a second chance to give back, so it must cope with the missing pool
    // too. It also drops any reference the handle holds, leaving the test's own pointer as the one
    // owner.
    handle.reset();
    EXPECT_EQ(item.use_count(), 1);
}

TEST_F(ObjectPoolTest, RegistryKeepsTheFirstPool) {
    auto first = std::make_shared<ObjectPoolBase<Item>>();
    GlobalObjectPoolRegistry::Register(typeid(Item), first);
    // A second registration for the same type is refused and logged, not swapped in: callers may
    // already hold objects from the first pool.
    GlobalObjectPoolRegistry::Register(typeid(Item), std::make_shared<ObjectPoolBase<Item>>());
    EXPECT_EQ(GlobalObjectPoolRegistry::Get(typeid(Item)), first);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Register: 禁止重复注册对象池实例。t = ", 0), 0u);
    EXPECT_NE(errors[0].find("Item"), std::string::npos);
    EXPECT_EQ(GlobalObjectPoolRegistry::Get(typeid(int)), nullptr);
}

TEST_F(ObjectPoolTest, UtilityPoolIsAdoptedByTheGenericPoolWithoutHooks) {
    // Whoever touches a type first creates its pool. The utility creates one without hook actions,
    // and the generic pool then uses it as it is.
    auto viaUtility = ObjectPoolUtility::GetFromPool<Hooked>();
    EXPECT_EQ(viaUtility->got, 1);  // the utility calls the hook itself
    EXPECT_TRUE(ObjectPoolUtility::ReleaseToPool(viaUtility));
    EXPECT_EQ(viaUtility->released, 0);  // that pool has no give-back action

    auto viaGeneric = GenericObjectPool<Hooked>::Get();
    EXPECT_EQ(viaGeneric, viaUtility);  // the same pool
    // Still 1 after the second take: the adopted pool has no take action, and the generic pool
    // does not call the hook itself.
    EXPECT_EQ(viaGeneric->got, 1);

    // A generic pool made first installs the hooks.
    auto hooked = GenericObjectPool<HookedShared>::Get();
    EXPECT_EQ(hooked->got, 1);
    EXPECT_TRUE(ObjectPoolUtility::ReleaseToPool(hooked));
    EXPECT_EQ(hooked->released, 1);
    auto again = ObjectPoolUtility::GetFromPool<HookedShared>();
    EXPECT_EQ(again, hooked);
    // One from the first take, then two from this single take, which makes 3.
    EXPECT_EQ(again->got, 3);  // the pool's take action and the utility's own call
}

TEST_F(ObjectPoolTest, UtilityGiveBackByRunTimeType) {
    auto dict = DictPool<std::string, int>::Get();
    dict->Set("a", 1);
    EXPECT_TRUE(ObjectPoolUtility::ReleaseToPool(dict));
    EXPECT_EQ(dict->Count(), 0);
    EXPECT_EQ((DictPool<std::string, int>::s_SingletonPool().countInPool()), 1);
    auto set = HashSetPool<int>::Get();
    // The set and list pools are not found from the object's run-time type, unlike the dictionary
    // pool. The result is false without an error line, and the object stays with the caller.
    EXPECT_FALSE(ObjectPoolUtility::ReleaseToPool(set));
    auto list = ListPool<int>::Get();
    EXPECT_FALSE(ObjectPoolUtility::ReleaseToPool(list));
    EXPECT_FALSE(ObjectPoolUtility::ReleaseToPool(std::make_shared<Item>()));
    EXPECT_TRUE(Errors().empty());
    // A null pointer also returns false, but unlike an unknown type it is logged as an error.
    EXPECT_FALSE(ObjectPoolUtility::ReleaseToPool(std::shared_ptr<Item>()));
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"[ObjectPool]ReleaseToPool: 要释放的实例为null。操作已被忽略。"}));

    // A pool the game registers itself, found through the object's run-time type.
    GlobalObjectPoolRegistry::Register(typeid(HookedShared),
                                       std::make_shared<ObjectPoolBase<HookedShared>>());
    // The pointer's static type is Hooked, the object's real type HookedShared. A lookup by the
    // static type would miss the pool registered above.
    std::shared_ptr<Hooked> asBase = std::make_shared<HookedShared>();
    EXPECT_TRUE(ObjectPoolUtility::ReleaseToPool(asBase));
    EXPECT_EQ(GenericObjectPool<HookedShared>::Get(), asBase);
}

TEST_F(ObjectPoolTest, ClearAllPoolsKeepsRegistrations) {
    auto list = ListPool<std::string>::Get();
    ListPool<std::string>::Release(list);
    auto set = HashSetPool<int>::Get();
    set->Add(4);
    HashSetPool<int>::Release(set);
    EXPECT_EQ(set->Count(), 0);
    // Takes the one idle set and returns it at once, so the pool still holds a single set when it
    // is cleared.
    HashSetPool<int>::Release(HashSetPool<int>::Get());
    auto hooked = GenericObjectPool<Hooked>::Get();
    GenericObjectPool<Hooked>::Release(hooked);
    // Also empties the list and set pools, which a give-back by run-time type does not find.
    ObjectPoolUtility::ClearAllPools();
    EXPECT_EQ(ListPool<std::string>::s_SingletonPool().countInPool(), 0);
    EXPECT_EQ(HashSetPool<int>::s_SingletonPool().countInPool(), 0);
    EXPECT_EQ(GenericObjectPool<Hooked>::s_SingletonPool().countInPool(), 0);
    EXPECT_NE(GlobalObjectPoolRegistry::Get(typeid(Hooked)), nullptr);
}

// Many threads take and give back at once: every object is handed to one taker
// at a time, nothing is lost and no duplicate is reported.
TEST_F(ObjectPoolTest, ConcurrentTakesAndGiveBacks) {
    ObjectPoolBase<Item> pool;
    std::atomic<int> holders{0};
    std::atomic<bool> shared{false};
    pool.SetPoolCallbacks(lang::Action<Item&>::Lambda([&](Item& i) {
                              // An object carries 1 while it is held and 0 while idle. Finding 1
                              // on a take means that another thread still has it.
                              if (i.value != 0) shared = true;
                              i.value = 1;
                              holders.fetch_add(1);
                          }),
                          lang::Action<Item&>::Lambda([&](Item& i) {
                              i.value = 0;
                              holders.fetch_sub(1);
                          }));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 3000; ++i) {
                auto a = pool.Get();
                auto b = pool.Get();
                pool.Release(a);
                // Swaps the actions out while other threads are inside Get and Release. i % 7 runs
                // from 0 to 6, so threads 0 to 6 do this and thread 7 does not. Both actions go
                // together: without the give-back action alone, value would stay 1 and the next
                // take would raise the flag.
                if (i % 7 == t) pool.SetPoolCallbacks(nullptr, nullptr);
                pool.Release(b);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_FALSE(shared.load());
    EXPECT_EQ(pool.countInPool(), pool.countAll());
    // Eight threads hold at most two objects each, and a new one is created only when none is
    // idle, so 16 is the upper bound.
    EXPECT_LE(pool.countAll(), 16);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ObjectPoolTest, ConcurrentFirstUseOfStaticAndRegistryPools) {
    std::vector<std::thread> threads;
    std::atomic<int> nulls{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                auto h = ObjectPoolUtility::GetFromPool<Hooked>();
                auto l = ListPool<int>::Get();
                // Counted in an atomic and checked after the join, so that the threads themselves
                // make no test assertions.
                if (!h || !l) nulls.fetch_add(1);
                ObjectPoolUtility::ReleaseToPool(h);
                ListPool<int>::Release(l);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(nulls.load(), 0);
    // Two threads both creating the pool for Hooked would show up here, because a second
    // registration logs an error.
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
