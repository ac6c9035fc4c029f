/*
 * Pins down the behaviour of an array-backed list: growth steps, bounds, exception texts, and
 * which edits invalidate a running enumerator. Count and capacity are separate limits here, since
 * the indexer reaches slots past the count as long as they lie within the backing array. One test
 * mirrors the list in a plain vector of slots and compares the two after each kind of edit.
 * Shorter tests cover a variant that hands out references, helper edits on arrays, and a variant
 * with rented storage.
 */
#include "library/RawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "library/ArrayUtil.h"
#include "library/PoolList.h"

using Korvo::RawList;

namespace {

// Requires this exception type with exactly this parameter name and message. An exception of an
// unrelated type is not caught here and reaches the test framework, which reports it as a failure.
template <class F>
void ExpectOutOfRange(F&& f, const std::string& param, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no exception";
    } catch (const lang::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), param);
        EXPECT_EQ(std::string(e.what()), message);
    }
}

template <class F>
void ExpectInvalidOperation(F&& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no exception";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

}  // namespace

TEST(RawList, GrowthDoublesFromFourUpTo65536ThenAddsWhatIsAsked) {
    RawList<int32_t> list(0);
    EXPECT_EQ(list.Capacity(), 0);
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 65536 + 2; ++i) {
        list.Add(i);
        // Records a capacity only when it differs from the last one seen, so the list shows the
        // growth steps rather than one entry per add.
        if (seen.empty() || seen.back() != list.Capacity()) seen.push_back(list.Capacity());
    }
    const std::vector<int32_t> expected{4,    8,    16,   32,    64,    128,   256,   512,  1024,
                                        2048, 4096, 8192, 16384, 32768, 65536, 65537, 65538};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(list.Count(), 65538);
    EXPECT_EQ(list[65537], 65537);

    RawList<int32_t> three(3);
    for (int i = 0; i < 4; ++i)
        three.Add(i);
    EXPECT_EQ(three.Capacity(), 4);  // below four slots growth gives four
    RawList<int32_t> five(5);
    for (int i = 0; i < 5; ++i)
        five.Add(i);
    {
        // Memory of the grown array's size that held something else: the grown list must
        // still read the default past its count.
        std::unique_ptr<int32_t[]> junk(new int32_t[10]);
        std::fill(junk.get(), junk.get() + 10, -1);
    }
    five.Add(5);
    EXPECT_EQ(five.Capacity(), 10);
    for (int32_t i = 6; i < 10; ++i)
        EXPECT_EQ(five[i], 0) << i;
}

TEST(RawList, CapacitySetter) {
    RawList<std::string> list(0);
    list.Add("a");
    list.Add("b");
    ExpectOutOfRange([&] { list.SetCapacity(1); }, "value", "ArgumentOutOfRange_SmallCapacity");
    ExpectOutOfRange([&] { list.SetCapacity(-1); }, "value", "ArgumentOutOfRange_SmallCapacity");
    // Neither refused call may change the capacity, which is still the 4 slots allocated by the
    // first add.
    EXPECT_EQ(list.Capacity(), 4);
    list.SetCapacity(4);
    // Shrinking to exactly the count is allowed; with two elements, 2 is the smallest value
    // accepted.
    list.SetCapacity(2);
    EXPECT_EQ(list.Capacity(), 2);
    EXPECT_EQ(list[1], "b");
    list.Clear();
    list.SetCapacity(0);
    EXPECT_EQ(list.Capacity(), 0);
    // With no slots at all, even index 0 is outside the backing array.
    EXPECT_THROW(list[0], lang::IndexOutOfRangeException);
}

// A growth writes only the live elements into the new array: every slot past the count still
// reads the default however the list got there (growth, removal, clear, a capacity set, a
// write past the count through the indexer), compared slot by slot with an array that
// keeps every slot written.
TEST(RawList, SlotsPastTheCountReadTheDefaultAfterEveryChange) {
    RawList<int32_t> list(0);
    std::vector<int32_t> model;  // every slot of the backing array, as it must read
    int32_t size = 0;
    // Copies only the first size slots and leaves the rest at 0, so anything written past the
    // count disappears when the array is replaced.
    const auto resize = [&](int32_t capacity) {
        std::vector<int32_t> next(static_cast<std::size_t>(capacity), 0);
        std::copy(model.begin(), model.begin() + size, next.begin());
        model = std::move(next);
    };
    const auto add = [&](int32_t v) {
        // Repeats the list's growth rule for small sizes. Doubling is enough because this test
        // stays far below 65536 elements.
        if (size == static_cast<int32_t>(model.size())) resize(size < 4 ? 4 : size * 2);
        model[static_cast<std::size_t>(size++)] = v;
        list.Add(v);
    };
    const auto expectSlots = [&](const char* step) {
        ASSERT_EQ(list.Capacity(), static_cast<int32_t>(model.size())) << step;
        ASSERT_EQ(list.Count(), size) << step;
        for (int32_t i = static_cast<int32_t>(model.size()) - 1; i >= 0; --i)  // the far end first
            EXPECT_EQ(list[i], model[static_cast<std::size_t>(i)]) << step << ", slot " << i;
    };
    for (int32_t i = 1; i <= 5; ++i)
        add(i);
    expectSlots("five added");
    list[7] = 70;  // past the count: not a change, lost at the next growth
    model[7] = 70;
    // The capacity is 8 at this point. Values 6 and 7 go into slots 5 and 6, 8 overwrites the 70
    // in slot 7, and 9 finds the array full and doubles it to 16.
    for (int32_t i = 6; i <= 9; ++i)
        add(i);
    expectSlots("grown past a written slot");
    list.RemoveAt(0);
    std::move(model.begin() + 1, model.begin() + size, model.begin());
    // Removal shifts the tail left by one, so the old last slot has to be reset or it would still
    // show a copy of the final element.
    model[static_cast<std::size_t>(--size)] = 0;
    expectSlots("first removed");
    list.SetCapacity(40);
    resize(40);
    for (int32_t i = 0; i < 3; ++i)
        add(100 + i);
    // Eight elements plus three adds use slots 0 to 10, so slot 30 has not been written since the
    // array was replaced.
    EXPECT_EQ(list[30], 0);  // a far slot reached first
    expectSlots("capacity set");
    list.Clear();
    // Clearing resets the live slots but keeps the capacity at 40.
    std::fill(model.begin(), model.begin() + size, 0);
    size = 0;
    expectSlots("cleared");
    // The 41st add exceeds the 40 slots and doubles them to 80, which is why slot 63 can still be
    // read after the move below.
    for (int32_t i = 0; i < 50; ++i)
        add(i * 3);
    expectSlots("refilled past the capacity");
    RawList<int32_t> moved(std::move(list));
    EXPECT_EQ(moved[63], 0);
    EXPECT_EQ(moved[49], 147);
}

TEST(RawList, IndexerReachesTheBackingArrayOnly) {
    RawList<std::string> list(4);
    list.Add("a");
    EXPECT_EQ(list[3], "");  // inside the capacity, past the count
    EXPECT_THROW(list[4], lang::IndexOutOfRangeException);
    EXPECT_THROW(list[-1], lang::IndexOutOfRangeException);
    // Writing past the count stores the value but does not make it an element, so Count stays 1.
    list.Set(2, "b");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[2], "b");
    EXPECT_THROW(list.Set(4, "c"), lang::IndexOutOfRangeException);
}

TEST(RawList, InsertAndRemoveBounds) {
    RawList<int32_t> list(0);
    list.Add(1);
    // An index equal to the count is a valid insert position; one more is refused below. RemoveAt
    // is stricter and already refuses the count itself.
    list.Insert(list.Count(), 3);  // appends
    list.Insert(1, 2);
    list.Insert(0, 0);
    EXPECT_EQ(std::vector<int32_t>(list.ReadOnlySpan().begin(), list.ReadOnlySpan().end()),
              (std::vector<int32_t>{0, 1, 2, 3}));
    ExpectOutOfRange([&] { list.Insert(list.Count() + 1, 9); }, "index", "ArgumentOutOfRange_ArrayList");
    ExpectOutOfRange([&] { list.Insert(-1, 9); }, "index", "ArgumentOutOfRange_ArrayList");
    ExpectOutOfRange([&] { list.RemoveAt(list.Count()); }, "index",
                     lang::ArgumentOutOfRangeException("index").what());
    list.RemoveAt(0);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[3], 0);  // the vacated slot holds the default again
    EXPECT_EQ(list.IndexOf(3), 2);
    EXPECT_EQ(list.IndexOf(7), -1);
}

TEST(RawList, ContainsNullAndRemoveOfAnAbsentItem) {
    auto x = std::make_shared<int>(1);
    RawList<std::shared_ptr<int>> list(0);
    list.Add(x);
    list.Add(nullptr);
    EXPECT_TRUE(list.Contains(nullptr));
    EXPECT_TRUE(list.Contains(x));

    auto walk = list.GetEnumerator();
    // Shared pointers compare by address, so a new pointer to an equal number does not match.
    EXPECT_FALSE(list.Remove(std::make_shared<int>(1)));  // absent: no change counted
    EXPECT_TRUE(walk.MoveNext());
    EXPECT_TRUE(list.Remove(x));
    ExpectInvalidOperation([&] { walk.MoveNext(); }, "InvalidOperation_EnumFailedVersion");
}

TEST(RawList, EnumeratorVersionChecks) {
    RawList<int32_t> list(0);
    for (int32_t v : {1, 2, 3})
        list.Add(v);

    auto beforeAdd = list.GetEnumerator();
    list.Add(4);
    ExpectInvalidOperation([&] { beforeAdd.MoveNext(); }, "InvalidOperation_EnumFailedVersion");
    ExpectInvalidOperation([&] { beforeAdd.Reset(); }, "InvalidOperation_EnumFailedVersion");

    auto beforeReverse = list.GetEnumerator();
    ASSERT_TRUE(beforeReverse.MoveNext());
    // Reversing does not count as a change, so the walk goes on by position. It had read 1 from
    // slot 0, and the list is now {4, 3, 2, 1}, so it continues with 3, 2, 1 and never sees 4.
    list.Reverse();
    std::vector<int32_t> rest;
    while (beforeReverse.MoveNext())
        rest.push_back(beforeReverse.Current());
    EXPECT_EQ(rest, (std::vector<int32_t>{3, 2, 1}));

    auto checked = list.GetEnumerator();
    // The checked accessor throws before the first step and after the last one. The plain accessor
    // does not throw after the end but gives the default.
    ExpectInvalidOperation([&] { checked.CheckedCurrent(); }, "InvalidOperation_EnumOpCantHappen");
    while (checked.MoveNext())
        EXPECT_EQ(checked.CheckedCurrent(), checked.Current());
    ExpectInvalidOperation([&] { checked.CheckedCurrent(); }, "InvalidOperation_EnumOpCantHappen");
    EXPECT_EQ(checked.Current(), 0);  // the default after the end

    auto beforeSet = list.GetEnumerator();
    // Set counts as a change even though the number of elements stays the same.
    list.Set(0, 7);
    EXPECT_THROW(beforeSet.MoveNext(), lang::InvalidOperationException);

    RawList<int32_t> empty(0);
    auto onEmpty = empty.GetEnumerator();
    empty.Clear();  // nothing to clear: the walk is not disturbed
    EXPECT_FALSE(onEmpty.MoveNext());
    auto onFull = list.GetEnumerator();
    list.Clear();
    EXPECT_THROW(onFull.MoveNext(), lang::InvalidOperationException);

    // Range-for walks through the versioned enumerator.
    list.Add(1);
    list.Add(2);
    // The add happens while the first element is being visited, and the exception comes when the
    // loop tries to advance.
    EXPECT_THROW(
        {
            for (int32_t v : list)
                if (v == 1) list.Add(3);
        },
        lang::InvalidOperationException);
}

TEST(RawList, RefListWritesThroughReferencesWithoutCountingAChange) {
    Korvo::RefList<std::string> list;
    list.Add("a");
    auto walk = list.GetEnumerator();
    // The reference bypasses the change counter, so the walk stays valid and reads the new value.
    list.GetRef(0) = "b";
    EXPECT_EQ(list[0], "b");
    EXPECT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), "b");
    EXPECT_THROW(list.GetRef(4), lang::IndexOutOfRangeException);
}

TEST(RawList, CopyToChecksTheDestination) {
    RawList<int32_t> list(0);
    list.Add(1);
    list.Add(2);
    std::vector<int32_t> dest(3, 0);
    list.CopyTo(dest, 1);
    EXPECT_EQ(dest, (std::vector<int32_t>{0, 1, 2}));
    // Starting at 2 leaves one free slot in a destination of three, too few for two elements.
    EXPECT_THROW(list.CopyTo(dest, 2), lang::ArgumentException);
}

TEST(RawList, ArrayUtilEditsWorkOnRawLists) {
    RawList<int32_t> list(0);
    for (int32_t v : {0, 1, 2, 3, 4})
        list.Add(v);
    // The indexes refer to positions before the removal: dropping 1 and 3 from {0, 1, 2, 3, 4}
    // leaves {0, 2, 4}. The swap below then moves 4 into slot 0 and leaves {4, 2}.
    Korvo::ArrayUtil::RemoveByIndexes(list, std::vector<int32_t>{1, 3});
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2], 4);
    Korvo::ArrayUtil::SwapAndRemoveLast(list, 0);
    EXPECT_EQ(list[0], 4);
    EXPECT_EQ(Korvo::ArrayUtil::GetAppearCount(list, 2), 1);
}

TEST(PoolList, RentsItsStorageAndGivesItBackOnClear) {
    Korvo::PoolList<int32_t> list(0);
    for (int32_t v : {1, 2, 3})
        list.Add(v);
    EXPECT_EQ(list.Capacity(), 3);  // the count, not the rented length
    EXPECT_GE(list.StorageLength(), 3);
    // The limit is the count of 3, even if the rented array is longer.
    ExpectOutOfRange([&] { list.SetCapacity(2); }, "value", "ArgumentOutOfRange_SmallCapacity");
    for (int32_t v = 4; v <= 40; ++v)
        list.Add(v);
    EXPECT_EQ(list.Count(), 40);
    EXPECT_EQ(list[39], 40);
    EXPECT_GE(list.StorageLength(), 40);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Clearing gives up the storage as well as the elements, so the next add has to obtain an
    // array again.
    EXPECT_EQ(list.StorageLength(), 0);
    list.Add(5);
    EXPECT_EQ(list[0], 5);
}
