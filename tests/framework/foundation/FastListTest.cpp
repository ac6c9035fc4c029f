/*
 * Exercises a growable list that keeps its element count apart from its buffer capacity. The tests
 * cover growth, argument errors, ordered and swapping removal, release of held resources, and
 * resizing with or without clearing. The buffer is read directly to see what vacated or unused
 * slots hold. Enumerators are checked to fail once the list has been changed under them.
 */
#include "framework/foundation/FastList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KorvoCommon::FastList;

namespace {

template <class T>
std::vector<T> Items(FastList<T>& list) {
    // Walks the list through its own iteration, so the result holds the counted elements and not
    // the spare slots of the buffer.
    std::vector<T> out;
    for (auto& v : list)
        out.push_back(v);
    return out;
}

TEST(FastList, GrowthDoublesTheRequestedSize) {
    FastList<int> list;
    EXPECT_EQ(list.capacity(), 16);
    for (int i = 0; i < 17; ++i)
        list.Add(i);
    // The 17th element does not fit in 16 slots, and the new capacity is twice the size needed: 2
    // * 17 = 34. Starting from 0, the first element gives 2 * 1 = 2.
    EXPECT_EQ(list.capacity(), 34);
    EXPECT_EQ(list.Count(), 17);
    EXPECT_EQ(list[16], 16);

    FastList<int> empty(0);
    EXPECT_EQ(empty.capacity(), 0);
    empty.Add(1);
    EXPECT_EQ(empty.capacity(), 2);
}

TEST(FastList, InsertAndRangeErrorsNameTheArgument) {
    FastList<int> list;
    list.Add(1);
    list.Insert(1, 2);  // at Count: appends
    list.Insert(0, 0);
    EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 2}));
    // Turns a range error into the name of the offending argument. Any other exception type passes
    // through and fails the test.
    auto paramOf = [](auto&& f) {
        try {
            f();
        } catch (const lang::ArgumentOutOfRangeException& e) {
            return e.ParamName();
        }
        return std::string("no error");
    };
    EXPECT_EQ(paramOf([&] { list.Insert(4, 9); }), "index");
    EXPECT_EQ(paramOf([&] { list.Insert(-1, 9); }), "index");
    EXPECT_EQ(paramOf([&] { (void)list[3]; }), "index");
    EXPECT_EQ(paramOf([&] { list.RemoveAt(-1); }), "index");
    EXPECT_EQ(paramOf([&] { list.RemoveAtSwapBack(3); }), "index");
    // SetSize does not grow the buffer, so a size above the capacity is an error. ChangeSize,
    // tested further down, grows it.
    EXPECT_EQ(paramOf([&] { list.SetSize(list.capacity() + 1); }), "size");
    std::vector<int> target(2);
    EXPECT_EQ(paramOf([&] { list.CopyTo(std::span<int>(target), 2); }), "arrayIndex");
    EXPECT_EQ(paramOf([&] { list.CopyTo(target, -1); }), "listIndex");
    // The elements run past the destination: refused, never written out of bounds.
    EXPECT_THROW(list.CopyTo(std::span<int>(target), 0), lang::ArgumentException);
    EXPECT_THROW(list.CopyTo(target, 0), lang::ArgumentOutOfRangeException);
}

TEST(FastList, RemovalKinds) {
    FastList<std::string> list;
    list.AddRange(std::vector<std::string>{"a", "b", "c"});
    // The last element fills the gap, so "c" lands in slot 0 and nothing is shifted. Remove below
    // keeps the order instead.
    EXPECT_TRUE(list.RemoveSwapBack("a"));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"c", "b"}));
    // The vacated slot is reset for elements that hold resources.
    EXPECT_EQ(list.buffer()[2], "");
    EXPECT_FALSE(list.RemoveSwapBack("zz"));
    list.Add("d");
    EXPECT_TRUE(list.Remove("c"));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(list.IndexOf("d"), 1);
    EXPECT_EQ(list.IndexOf("c"), -1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.buffer()[0], "");

    // Trivial elements keep their old values in vacated slots.
    FastList<int> ints;
    ints.AddRange(std::vector<int>{7, 8});
    ints.RemoveAtSwapBack(0);
    EXPECT_EQ(ints[0], 8);
    EXPECT_EQ(ints.buffer()[1], 8);
}

TEST(FastList, ReferencesAreReleasedOnRemoval) {
    auto shared = std::make_shared<int>(1);
    FastList<std::shared_ptr<int>> list;
    list.Add(shared);
    list.Add(shared);
    list.RemoveAt(0);
    list.ChangeSize(0, false);
    // The count was 3 with both copies in the list. RemoveAt and shrinking to 0 must each drop
    // one, even though the second argument of ChangeSize is false.
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(FastList, SetSizeAndChangeSize) {
    FastList<int> list;
    // Writes past Count but within the initial 16 slots, leaving a mark that shows whether
    // resizing clears the slots it exposes.
    list.buffer()[5] = 42;
    list.SetSize(10);
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list[5], 42);  // whatever the slot held

    FastList<int> clean;
    clean.buffer()[5] = 42;
    clean.ChangeSize(10, true);
    EXPECT_EQ(clean.Count(), 10);
    EXPECT_EQ(clean[5], 0);
    clean.ChangeSize(40, false);
    // 40 exceeds the 16 slots, so the buffer grows to 2 * 40 = 80.
    EXPECT_EQ(clean.capacity(), 80);
    EXPECT_THROW(clean.ChangeSize(-1, false), lang::ArgumentOutOfRangeException);
}

TEST(FastList, EnumeratorRefusesToContinueAfterChanges) {
    FastList<int> list;
    list.AddRange(std::vector<int>{1, 2, 3});

    auto e = list.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    list.Add(4);
    EXPECT_THROW(e.MoveNext(), lang::InvalidOperationException);
    try {
        // A failed enumerator stays failed, so the second call throws again and its message can be
        // read.
        e.MoveNext();
    } catch (const lang::InvalidOperationException& ex) {
        EXPECT_STREQ(ex.what(), "在遍历List时，List已被修改");
    }

    // Writes by index, positional removal and an unchanged SetSize do not disturb it.
    auto f = list.GetEnumerator();
    ASSERT_TRUE(f.MoveNext());
    list[0] = 10;
    list.RemoveAt(3);
    list.SetSize(list.Count());
    // Current reads the list at the time of the call: it gives the newly written 10, not the 1
    // that was there when MoveNext ran.
    EXPECT_EQ(f.Current(), 10);
    EXPECT_TRUE(f.MoveNext());
    // SetDirty after writing through the buffer does.
    list.buffer()[0] = 5;
    list.SetDirty();
    EXPECT_THROW(f.Current(), lang::InvalidOperationException);

    auto g = list.GetEnumerator();
    g.Dispose();
    EXPECT_THROW(g.MoveNext(), lang::ObjectDisposedException);

    bool threw = false;
    try {
        for (int v : list) {
            // The first element is 5, so Add changes the list in the first pass and the loop's
            // next step throws.
            if (v == 5) list.Add(1);
        }
    } catch (const lang::InvalidOperationException&) {
        threw = true;
    }
    EXPECT_TRUE(threw);
}

}  // namespace
