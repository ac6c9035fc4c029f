/*
 * Checks object pools and the scopes that give objects back to them. Spawn hands ownership of an
 * object to the caller, Despawn takes it back, and the spawn overload with a pointer argument
 * returns a scope that does the giving back itself. Specialised pools reset what is returned,
 * while the plain ones keep its contents. Several tests use global pools shared by the whole
 * program, so they clear them or rely on the last object returned being the next one handed out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/ArrayPool.h"
#include "extensions/CommonPool.h"
#include "extensions/LinkedListNodePool.h"

using namespace EngineExtensions;

namespace {

struct Item {
    int id = 0;
};

// A pool that numbers what it makes, so tests can tell objects apart.
class NumberingPool final : public ObjectPool<Item> {
public:
    explicit NumberingPool(int quantity) : ObjectPool<Item>(quantity) {}
    // Counts the factory calls, so it also shows when an object was reused instead of made.
    int made = 0;

protected:
    std::unique_ptr<Item> Create() override {
        auto item = std::make_unique<Item>();
        item->id = ++made;
        return item;
    }
};

}  // namespace

TEST(ObjectPool, SpawnOnEmptyMakesNewAndReuseIsLastInFirstOut) {
    NumberingPool pool(0);
    auto a = pool.Spawn();
    auto b = pool.Spawn();
    EXPECT_EQ(pool.count(), 0);
    Item* pa = a.get();
    Item* pb = b.get();
    pool.Despawn(std::move(a));
    pool.Despawn(std::move(b));
    EXPECT_EQ(pool.count(), 2);
    // The result is a temporary that owns the object, so it is deleted at the end of this
    // statement and the next Spawn reaches the object below it.
    EXPECT_EQ(pool.Spawn().get(), pb);
    EXPECT_EQ(pool.Spawn().get(), pa);
    EXPECT_EQ(pool.made, 2);
}

TEST(ObjectPool, StartingQuantityIsPreparedWithTheDerivedFactory) {
    NumberingPool pool(3);
    // A base constructor can't reach the derived Create, so the three objects have to be made
    // after construction. Reading the count here, before looking at made, makes sure that has
    // happened.
    EXPECT_EQ(pool.count(), 3);
    EXPECT_EQ(pool.made, 3);
    EXPECT_EQ(pool.Spawn()->id, 3);
}

TEST(ObjectPool, SetCountGrowsAndDropsMostRecentFirst) {
    NumberingPool pool(0);
    pool.SetCount(5);
    EXPECT_EQ(pool.count(), 5);
    pool.SetCount(2);
    EXPECT_EQ(pool.count(), 2);
    // Objects 3, 4 and 5 were pushed last and are the ones dropped.
    EXPECT_EQ(pool.Spawn()->id, 2);
    EXPECT_EQ(pool.Spawn()->id, 1);
    EXPECT_THROW(pool.SetCount(-1), lang::Exception);
    EXPECT_EQ(pool.count(), 0);
}

TEST(ObjectPool, ClearAndDispose) {
    NumberingPool pool(4);
    pool.Clear();
    EXPECT_EQ(pool.count(), 0);
    // Spawning from the emptied pool makes an object and returns it at once, so Dispose has
    // something to drop.
    pool.Despawn(pool.Spawn());
    pool.Dispose();
    pool.Dispose();
    EXPECT_EQ(pool.count(), 0);
    pool.Despawn(std::make_unique<Item>());  // after Dispose the object is simply deleted
    EXPECT_EQ(pool.count(), 0);
    // Null is accepted and ignored.
    pool.Despawn(nullptr);
}

TEST(ObjectScope, DisposedTwiceGivesBackOnce) {
    NumberingPool pool(0);
    Item* item = nullptr;
    {
        // This overload fills in the raw pointer for use in the block, while the scope keeps the
        // duty of returning the object. The pointer must not be used as if still owned once the
        // scope is disposed.
        auto scope = pool.Spawn(item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(scope.value(), item);
        scope.Dispose();
        scope.Dispose();
        EXPECT_EQ(scope.value(), nullptr);
        EXPECT_EQ(pool.count(), 1);
    }  // going out of scope after Dispose returns nothing more
    EXPECT_EQ(pool.count(), 1);

    // A scope made without a pool has nothing to return, and disposing it leaves this pool's count
    // alone.
    ObjectScope<Item> never;
    never.Dispose();
    EXPECT_EQ(pool.count(), 1);
}

TEST(ObjectScope, MovedScopeGivesBackOnceAndOnEveryWayOut) {
    NumberingPool pool(0);
    Item* item = nullptr;
    try {
        auto scope = pool.Spawn(item);
        // The move empties the first scope. When the exception unwinds both, only the second
        // returns the object, so the count is 1 and not 2.
        auto moved = std::move(scope);
        throw std::runtime_error("block fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(pool.count(), 1);
}

TEST(ObjectScope, OutlivingItsPoolDeletesTheObject) {
    Item* item = nullptr;
    // Declared outside the block so that it is still holding its object when the pool is
    // destroyed.
    ObjectScope<Item> scope;
    {
        NumberingPool pool(0);
        scope = pool.Spawn(item);
    }
    scope.Dispose();  // no use of the dead pool (ASan would tell)
    EXPECT_EQ(scope.value(), nullptr);
}

TEST(CommonPools, ContainersComeBackEmptyAndAreReused) {
    ListPool<int>::global().Clear();
    auto list = ListPool<int>::global().Spawn();
    list->assign({1, 2, 3});
    auto* raw = list.get();
    ListPool<int>::global().Despawn(std::move(list));
    auto again = ListPool<int>::global().Spawn();
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->empty());

    std::string* builder = nullptr;
    {
        auto scope = StringBuilderPool::global().Spawn(builder);
        *builder += "text";
    }
    std::string* next = nullptr;
    auto scope = StringBuilderPool::global().Spawn(next);
    // The first builder went back when its block ended, so the same address with empty text shows
    // both reuse and reset.
    EXPECT_EQ(next, builder);
    EXPECT_TRUE(next->empty());

    auto stack = StackPool<int>::global().Spawn();
    stack->push(1);
    StackPool<int>::global().Despawn(std::move(stack));
    EXPECT_TRUE(StackPool<int>::global().Spawn()->empty());
}

TEST(CommonPools, PlainCommonPoolDoesNotReset) {
    CommonPool<std::vector<int>>::global().Clear();
    auto v = CommonPool<std::vector<int>>::global().Spawn();
    v->push_back(7);
    CommonPool<std::vector<int>>::global().Despawn(std::move(v));
    // The 7 is still there, so users of the plain pool must clear containers themselves.
    EXPECT_EQ(CommonPool<std::vector<int>>::global().Spawn()->size(), 1u);
    CommonPool<std::vector<int>>::global().SetCount(5);
    EXPECT_EQ(CommonPool<std::vector<int>>::global().count(), 5);
    // Empties the shared pool so that later users don't inherit these vectors.
    CommonPool<std::vector<int>>::global().Clear();
}

TEST(ArrayPool, DespawnClearsAndNoClearKeeps) {
    auto& pool = ArrayPool<int>::global16();
    pool.Clear();
    // Taken by reference because the accessor returns one shared pool, not a new one per call.
    EXPECT_EQ(&pool, &ArrayPool<int>::global16());
    auto array = pool.Spawn();
    ASSERT_EQ(array->size(), 16u);
    for (int i = 0; i < 16; ++i)
        (*array)[i] = i + 1;
    pool.Despawn(std::move(array));
    auto cleared = pool.Spawn();
    EXPECT_EQ(*cleared, std::vector<int>(16, 0));

    (*cleared)[3] = 9;
    pool.DespawnNoClear(std::move(cleared));
    // The array is spawned into a temporary and deleted after the check, so the pool is empty
    // again. The zero count expected further down depends on this.
    EXPECT_EQ((*pool.Spawn())[3], 9);

    std::vector<int>* item = nullptr;
    {
        auto scope = pool.SpawnNoClear(item);
        (*item)[0] = 5;
    }
    EXPECT_EQ((*pool.Spawn())[0], 5);

    // Too short: refused before anything is cleared or stored; longer is accepted.
    auto shortArray = std::make_unique<std::vector<int>>(4, 1);
    EXPECT_THROW(pool.Despawn(std::move(shortArray)), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(pool.count(), 0);
    // The move is merely an offer: the pool checks the length before taking ownership, so a
    // refused array stays with the caller, contents included.
    ASSERT_NE(shortArray, nullptr);  // still the caller's
    EXPECT_EQ(*shortArray, std::vector<int>(4, 1));
    auto longArray = std::make_unique<std::vector<int>>(20, 1);
    pool.Despawn(std::move(longArray));
    auto back = pool.Spawn();
    // Clearing covers the pool's own length of 16, so index 15 is zeroed and index 16 of the
    // longer array keeps its 1.
    EXPECT_EQ((*back)[15], 0);
    EXPECT_EQ((*back)[16], 1);
    EXPECT_EQ(ArrayPool<int>::global256().Spawn()->size(), 256u);
}

// A no-clear scope keeps its way of giving back when it is moved, and gives back once.
TEST(ArrayPool, MovedNoClearScopeStillKeepsTheArray) {
    // The argument is the array length, not a starting quantity: after one array is returned the
    // count is 1.
    ArrayPool<int> pool(4);
    std::vector<int>* item = nullptr;
    {
        auto scope = pool.SpawnNoClear(item);
        (*item)[0] = 5;
        ArrayScopeNoClear<int> moved;
        // Assigning into an empty scope must carry over the no-clear behaviour as well as the
        // array; otherwise the 5 would be gone below.
        moved = std::move(scope);
        EXPECT_EQ(scope.value(), nullptr);
        EXPECT_EQ(moved.value(), item);
    }
    EXPECT_EQ(pool.count(), 1);
    EXPECT_EQ((*pool.Spawn())[0], 5);
}

TEST(LinkedListNodePool, DespawnRemovesFromListAndResetsValue) {
    // Declared before the nodes, so it is destroyed after them. The nodes are owned by their
    // unique pointers, the list just links them, and a dying node still has to unlink itself.
    LinkedList<std::string> list;
    auto a = LinkedListNodePool<std::string>::global().Spawn(std::string("a"));
    auto b = LinkedListNodePool<std::string>::global().Spawn(std::string("b"));
    list.AddLast(a.get());
    list.AddLast(b.get());
    auto* raw = a.get();
    LinkedListNodePool<std::string>::global().Despawn(std::move(a));
    EXPECT_EQ(list.Count(), 1);
    // Removing the head makes b the first node, with no previous link to the pooled one.
    EXPECT_EQ(list.First(), b.get());
    EXPECT_EQ(b->Previous(), nullptr);
    auto again = LinkedListNodePool<std::string>::global().Spawn();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->List(), nullptr);
    EXPECT_TRUE(again->Value().empty());
    b.reset();  // a destroyed node leaves its list
    EXPECT_EQ(list.Count(), 0);
}

TEST(CommonPools, MaterialPropertyBlocksComeBackCleared) {
    auto block = MaterialPropertyBlockPool::global().Spawn();
    // Setting a property makes the block non-empty, so the check below fails if returning it does
    // not clear it.
    block->SetFloat("_Progress", 1.f);
    MaterialPropertyBlockPool::global().Despawn(std::move(block));
    EXPECT_TRUE(MaterialPropertyBlockPool::global().Spawn()->isEmpty());
}
