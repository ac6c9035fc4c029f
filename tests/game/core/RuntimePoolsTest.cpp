// The game layer's stack pools, the engine-object pool, and the manager and sub-system bases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/BaseManager.h"
#include "game/core/BaseSubSystem.h"
#include "game/core/EngineObjectPool.h"
#include "game/core/Pool.h"
#include "tests/support/EngineTest.h"

namespace {

using RuntimeDataStructure::Pool::EngineObjectPool;
using RuntimeDataStructure::Pool::SimpleObjectPool;

// Checks the order and callbacks of a value pool, the life of pooled engine objects, and when two
// base classes publish and drop their single instance. Callbacks append to lists, so order is
// tested as well as counts. The engine pool fills itself up front, hands copies out active and
// takes them back inactive under its parent. The manager makes its instance on first use, whereas
// the sub-system is made by its owner and can be reached only after InitSystem.
TEST(SimpleObjectPoolTest, AllocatesNewestFirstAndRunsTheCallbacks) {
    int made = 0;
    std::vector<std::string> calls;
    // The last argument fills the pool with 1 and 2 during construction without running the
    // allocate callback, so the first logged call is "get 2".
    SimpleObjectPool<int> pool([&] { return ++made; },
                               [&](int& i) { calls.push_back("get " + std::to_string(i)); },
                               [&](int& i) { calls.push_back("reset " + std::to_string(i)); }, 2);
    EXPECT_EQ(pool.CurCount(), 2);
    EXPECT_EQ(pool.Allocate(), 2);  // the most recently cached
    EXPECT_EQ(pool.Allocate(), 1);
    EXPECT_EQ(pool.Allocate(), 3);  // empty: a new one, and the allocate callback still runs
    EXPECT_EQ(calls, (std::vector<std::string>{"get 2", "get 1", "get 3"}));

    // The pool never handed out a 7, so it takes back values without checking where they came
    // from.
    EXPECT_TRUE(pool.Recycle(7));
    EXPECT_TRUE(pool.Recycle(7));  // no duplicate test: cached twice
    EXPECT_EQ(pool.CurCount(), 2);
    pool.Recycle(8);
    std::vector<int> cleared;
    pool.Clear([&](int& i) { cleared.push_back(i); });
    EXPECT_EQ(cleared, (std::vector<int>{8, 7, 7}));
    EXPECT_EQ(pool.CurCount(), 0);
}

class Item : public engine::MonoBehaviour {
public:
    // Has to be spelled out: declaring the copy constructor below removes the implicit default
    // one, which AddComponent needs.
    Item() = default;
    Item(const Item& other) : engine::MonoBehaviour(other) {}
};

class EngineObjectPoolTest : public EngineTest {};

TEST_F(EngineObjectPoolTest, CopiesWaitInactiveUnderTheParent) {
    engine::GameObject* prefab = engine::GameObject::CreateTemplate("Item");
    Item* prefabItem = prefab->AddComponent<Item>();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // Declared before the pool because the pool's callbacks write to it by reference.
    std::vector<std::string> calls;
    EngineObjectPool<Item> pool(
        prefabItem, parent->transform(), 3,
        lang::Action<Item*>::Lambda([&](Item*) { calls.push_back("create"); }),
        lang::Action<Item*>::Lambda([&](Item*) { calls.push_back("recycle"); }),
        lang::Action<Item*>::Lambda([&](Item*) { calls.push_back("get"); }),
        lang::Action<Item*>::Lambda([&](Item* item) { engine::Object::Destroy(item->gameObject()); }));
    ASSERT_EQ(parent->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(parent->transform()->GetChild(i)->gameObject()->activeSelf());
    // Filling the pool runs the create callback alone; the copies become inactive without a
    // "recycle" entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "create", "create"}));

    Item* item = pool.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    // Moved away and shifted on purpose, so the parent and position checks after Recycle fail
    // unless the pool really resets both.
    item->transform()->SetParent(elsewhere->transform(), false);
    item->transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
    pool.Recycle(item);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->transform()->parent(), parent->transform());
    EXPECT_EQ(item->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(calls.back(), "recycle");

    // A copy destroyed from outside while idle is passed over.
    engine::Object::DestroyImmediate(item->gameObject());
    Item* next = pool.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    // Of three copies one was destroyed and one is in use, which leaves one idle.
    EXPECT_EQ(pool.CurCount(), 1);

    pool.Clear();
    // The pool's destroy callback uses the deferred Destroy, so a frame must pass before the child
    // count drops.
    Step();
    EXPECT_EQ(pool.CurCount(), 0);
    EXPECT_EQ(parent->transform()->childCount(), 1);  // the copy still in use stays
}

class Counter : public BaseManager<Counter> {
    friend class KorvoCommon::SingletonCSharp<Counter>;
    // Private, with the singleton base as a friend, so other code cannot construct a Counter and
    // disturb the count.
    Counter() { ++made; }

public:
    static inline int made = 0;
};

TEST(BaseManagerTest, MakesOneInstanceOnFirstUse) {
    // The instance is static and may outlive a test, so it is dropped before the count starts and
    // again at the end.
    Counter::ResetInstanceForTests();
    Counter::made = 0;
    // Must come before the first Instance() call: it shows that this accessor reports null instead
    // of creating the object.
    EXPECT_EQ(Counter::InsanceNonAlloc(), nullptr);
    Counter& first = Counter::Instance();
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::made, 1);
    Counter::ResetInstanceForTests();
}

class ShopLike : public BaseSubSystem<ShopLike> {
public:
    // Forwards to the base, which publishes the instance; an override that left this out would
    // keep Instance() null.
    void InitSystem() override { BaseSubSystem<ShopLike>::InitSystem(); }
    void ReleaseSystem() override {}
    void OnDataTableLoaded() override {}
};

TEST(BaseSubSystemTest, InitSystemSetsTheInstanceAndDestructionClearsIt) {
    auto system = std::make_unique<ShopLike>();
    EXPECT_EQ(ShopLike::Instance(), nullptr);
    system->InitSystem();
    EXPECT_EQ(ShopLike::Instance(), system.get());
    system->OnNewDayReset();  // does nothing by default
    system.reset();
    EXPECT_EQ(ShopLike::Instance(), nullptr);
}

}  // namespace
