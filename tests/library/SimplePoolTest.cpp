#include "library/SimplePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "library/StaticSimplePool.h"

using Korvo::SimplePool;
using Korvo::StaticSimplePool;

namespace {

struct Thing {
    int id = 0;
};

struct State {
    virtual ~State() = default;
};
struct WalkState : State {};
struct JumpState : State, Korvo::IOnRelease {
    bool reset = false;
    void OnRelease() override { reset = true; }
};
struct UnpooledState : State {};
template <int N>
struct KindState : State {};
struct LateState : State {};

}  // namespace

TEST(SimplePool, FirstInFirstOut) {
    SimplePool<Thing> pool(0);
    auto fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    auto a = std::make_unique<Thing>();
    auto b = std::make_unique<Thing>();
    Thing* pa = a.get();
    Thing* pb = b.get();
    pool.Release(std::move(a));
    pool.Release(std::move(b));
    pool.Release(std::unique_ptr<Thing>());  // null is ignored
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.Get().get(), pa);
    EXPECT_EQ(pool.Get().get(), pb);
    EXPECT_NE(pool.Get(), nullptr);
}

TEST(SimplePool, BoundKeepsTheOldestAndTrimmingDropsTheOldest) {
    SimplePool<Thing> pool(2);
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_unique<Thing>();
        t->id = i;
        pool.Release(std::move(t));
    }
    EXPECT_EQ(pool.Count(), 2);
    pool.SetMaxSize(1);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Get()->id, 1);  // the newer of the two kept
    pool.Release(std::make_unique<Thing>());
    pool.SetMaxSize(0);  // a new bound of 0 discards every queued object
    EXPECT_EQ(pool.Count(), 0);
}

TEST(SimplePool, ReleaseHookRunsEvenWhenThePoolIsFull) {
    struct Probe : Korvo::IOnRelease {
        explicit Probe(int* s = nullptr) : seen(s) {}
        void OnRelease() override {
            if (seen) ++*seen;
        }
        int* seen;
    };
    int seen = 0;
    SimplePool<Probe> full(1);
    full.Release(std::make_unique<Probe>(&seen));
    full.Release(std::make_unique<Probe>(&seen));  // dropped, but reset first
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(full.Count(), 1);

    Korvo::SimpleObjPool<Probe> objPool([&] { return std::make_unique<Probe>(&seen); }, 0);
    objPool.Release(objPool.Get());
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(objPool.Count(), 1);
    EXPECT_THROW(Korvo::SimpleObjPool<Probe>(nullptr, 1), lang::ArgumentNullException);
}

TEST(StaticSimplePool, ReleaseGoesToThePoolOfTheExactType) {
    auto* walkPool = StaticSimplePool<>::GetPool<WalkState>();
    EXPECT_EQ(walkPool, &StaticSimplePool<WalkState>::Pool());
    EXPECT_EQ(StaticSimplePool<WalkState>::Pool().MaxSize(), 10);
    auto& jumpPool = StaticSimplePool<JumpState>::Pool();
    auto& basePool = StaticSimplePool<State>::Pool();
    StaticSimplePool<>::ClearAll();

    std::unique_ptr<State> walk = std::make_unique<WalkState>();
    std::unique_ptr<State> jump = std::make_unique<JumpState>();
    auto* jumpRaw = static_cast<JumpState*>(jump.get());
    StaticSimplePool<>::Release(std::move(walk));
    StaticSimplePool<>::Release(std::move(jump));
    StaticSimplePool<>::Release(std::unique_ptr<State>());
    EXPECT_EQ(walkPool->Count(), 1);
    EXPECT_EQ(jumpPool.Count(), 1);
    EXPECT_EQ(basePool.Count(), 0);
    EXPECT_TRUE(jumpRaw->reset);
    EXPECT_EQ(jumpPool.Get().get(), jumpRaw);

    // A type without a registered pool: the object is dropped.
    EXPECT_FALSE(StaticSimplePool<>::IsRegistered(typeid(UnpooledState)));
    StaticSimplePool<>::Release(std::unique_ptr<State>(std::make_unique<UnpooledState>()));
    EXPECT_FALSE(StaticSimplePool<>::IsRegistered(typeid(UnpooledState)));
    StaticSimplePool<>::ClearAll();
}

// The registry remembers the types it handed back lately: with more kinds in turn
// than it remembers, each object still reaches its own pool, and a type released
// before its pool exists is dropped then and pooled once the pool is made.
TEST(StaticSimplePool, ManyKindsInTurnAndALateRegistrationEachReachTheirOwnPool) {
    StaticSimplePool<>::ClearAll();
    auto releaseKinds = [](auto... kinds) {
        (StaticSimplePool<>::Release(std::unique_ptr<State>(std::make_unique<decltype(kinds)>())), ...);
    };
    auto counts = [](auto... kinds) {
        return std::vector<int>{static_cast<int>(StaticSimplePool<decltype(kinds)>::Pool().Count())...};
    };
    using K0 = KindState<0>;
    using K1 = KindState<1>;
    using K2 = KindState<2>;
    using K3 = KindState<3>;
    using K4 = KindState<4>;
    using K5 = KindState<5>;
    using K6 = KindState<6>;
    using K7 = KindState<7>;
    using K8 = KindState<8>;
    using K9 = KindState<9>;
    counts(K0{}, K1{}, K2{}, K3{}, K4{}, K5{}, K6{}, K7{}, K8{}, K9{});  // registers them
    for (int round = 0; round < 3; ++round)
        releaseKinds(K0{}, K1{}, K2{}, K3{}, K4{}, K5{}, K6{}, K7{}, K8{}, K9{});
    EXPECT_EQ(counts(K0{}, K1{}, K2{}, K3{}, K4{}, K5{}, K6{}, K7{}, K8{}, K9{}), std::vector<int>(10, 3));

    ASSERT_FALSE(StaticSimplePool<>::IsRegistered(typeid(LateState)));
    StaticSimplePool<>::Release(std::unique_ptr<State>(std::make_unique<LateState>()));
    EXPECT_EQ(StaticSimplePool<LateState>::Pool().Count(), 0);  // made now: nothing reached it
    StaticSimplePool<>::Release(std::unique_ptr<State>(std::make_unique<LateState>()));
    EXPECT_EQ(StaticSimplePool<LateState>::Pool().Count(), 1);
    StaticSimplePool<>::ClearAll();
}
