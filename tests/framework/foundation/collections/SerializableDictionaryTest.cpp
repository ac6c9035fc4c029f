/*
 * Exercises a hash table whose buckets, chain links, free slots and version can be stored and
 * restored as they stand. Enumeration goes by slot index, so the order of the keys shows which
 * slot an entry took, and many checks rest on that. The version lets enumerators notice changes,
 * so tests also check which calls move it. Further tests cover copying, read-only views and the
 * refusal of inconsistent stored data, and the last one covers the prime sizes that growth relies
 * on.
 */
#include "framework/foundation/collections/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/collections/PrimeHelper.h"
#include "lang/Dictionary.h"

using KorvoCommon::PrimeHelper;
using KorvoCommon::SerializableDictionary;
using Table = SerializableDictionary<std::string, int>;

namespace {

std::vector<std::string> KeysInOrder(const Table& t) {
    std::vector<std::string> keys;
    for (const auto& k : t.Keys())
        keys.push_back(k);
    return keys;
}

// Returns the message of the exception that f throws. The fixed text for the case without an
// exception makes a missing failure show up as a mismatch in the caller's comparison.
template <class F>
std::string FailureText(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no failure>";
}

}  // namespace

TEST(SerializableDictionaryTest, GrowsThroughPrimeSizes) {
    Table t;
    EXPECT_EQ(t.Capacity(), 3);
    std::vector<int> seen;
    // The table grows when a new key finds no slot left, to the next listed prime at or above
    // twice the size: 3 doubles to 6 and gives 7, then 14 gives 17, and 34 gives 37 for the 18th
    // key.
    for (int i = 0; i < 18; ++i) {
        t.Add("k" + std::to_string(i), i);
        seen.push_back(t.Capacity());
    }
    EXPECT_EQ(seen[2], 3);
    EXPECT_EQ(seen[3], 7);  // the 4th key
    EXPECT_EQ(seen[6], 7);
    EXPECT_EQ(seen[7], 17);  // the 8th key
    EXPECT_EQ(seen[17], 37);
    // 101 and 103 are prime as well, but the sizes come from a fixed list, whose next entry is
    // 107.
    EXPECT_EQ(Table(100).Capacity(), 107);
    EXPECT_THROW(Table(-1), lang::ArgumentOutOfRangeException);
}

TEST(SerializableDictionaryTest, FreedSlotsAreReusedLastFreedFirst) {
    Table t;
    t.Add("A", 1);
    t.Add("B", 2);
    t.Add("C", 3);
    t.Remove("B");
    t.Add("D", 4);
    EXPECT_EQ(KeysInOrder(t), (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(t.Count(), 3);
    // The stored count stays at 3 because "D" took the slot of "B" instead of opening a fourth.
    EXPECT_EQ(t.ToStoredForm().m_Count, 3);

    t.Remove("A");  // slot 0
    t.Remove("C");  // slot 2, freed last
    // The free slots form a stack: "E" takes slot 2, freed last, and "F" then takes slot 0, so the
    // walk yields F, D, E.
    t.Add("E", 5);
    t.Add("F", 6);
    EXPECT_EQ(KeysInOrder(t), (std::vector<std::string>{"F", "D", "E"}));
}

TEST(SerializableDictionaryTest, AddAndIndexerFailuresLeaveTheTableAlone) {
    Table t;
    t.Add("a", 1);
    // Baseline for the version: the refused Add leaves it alone, the Set below raises it by one,
    // and the failed lookups and removal at the end must not raise it again.
    const int version = t.Version();
    EXPECT_EQ(FailureText([&] { t.Add("a", 2); }), "key已存在: a");
    EXPECT_EQ(t["a"], 1);
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.Version(), version);

    t.Set("a", 7);
    EXPECT_EQ(t["a"], 7);
    EXPECT_EQ(t.Version(), version + 1);

    EXPECT_EQ(FailureText([&] { (void)t["missing"]; }), "missing");
    EXPECT_EQ(t.GetOrDefault("missing", 9), 9);
    int v = -1;
    EXPECT_FALSE(t.TryGetValue("missing", v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(t.Remove("missing"));
    EXPECT_EQ(t.Version(), version + 1);
}

TEST(SerializableDictionaryTest, PairOperationsGoByKey) {
    Table t;
    t.Add({"k", 1});
    EXPECT_TRUE(t.Contains({"k", 1}));
    EXPECT_FALSE(t.Contains({"k", 2}));
    // The pair type is spelled out because Remove also takes a bare key, and the braces {"k", 2}
    // could build a std::string too.
    EXPECT_TRUE(t.Remove(Table::KeyValuePair{"k", 2}));  // the value does not matter
    EXPECT_FALSE(t.ContainsKey("k"));
}

TEST(SerializableDictionaryTest, EnumeratorFailsAfterAChange) {
    Table t;
    t.Add("a", 1);
    t.Add("b", 2);
    auto e = t.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().first, "a");
    // Overwriting a value counts as a change even though no entry moves. It raises the version by
    // one, so the message shows the enumerator one behind the dictionary.
    t.Set("a", 3);
    const std::string expected = "迭代器Version值不匹配，字典可能已被修改。迭代器(" +
                                 std::to_string(t.Version() - 1) + ")，字典(" + std::to_string(t.Version()) +
                                 ")。";
    EXPECT_EQ(FailureText([&] { e.MoveNext(); }), expected);
    // Reset checks the version as well, so a stale enumerator cannot be rewound; a new one has to
    // be requested.
    EXPECT_EQ(FailureText([&] { e.Reset(); }), expected);

    // A range-for is the same enumerator.
    EXPECT_THROW(
        {
            for (const auto& pair : t)
                t.Set(pair.first + "x", 0);
        },
        lang::InvalidOperationException);
}

TEST(SerializableDictionaryTest, ClearMovesTheVersionOnlyForAUsedTable) {
    // Clearing a table in which no slot was ever used is no change, so an enumerator taken before
    // it simply reaches its end.
    Table empty;
    auto before = empty.GetKeyEnumerator();
    empty.Clear();
    EXPECT_FALSE(before.MoveNext());  // still valid

    Table removed;
    removed.Add("a", 1);
    removed.Remove("a");
    auto e = removed.GetKeyEnumerator();
    removed.Clear();  // Count 0, but a slot was used
    EXPECT_THROW(e.MoveNext(), lang::InvalidOperationException);
    // Clear empties the slots but keeps the size of the arrays.
    EXPECT_EQ(removed.Capacity(), 3);
}

TEST(SerializableDictionaryTest, CopyToArraysChecksIndexAndRoom) {
    Table t;
    std::vector<Table::KeyValuePair> none;
    t.CopyTo(std::span<Table::KeyValuePair>(none), 0);  // index == length, empty table: fine

    t.Add("a", 1);
    std::vector<Table::KeyValuePair> two(2);
    // Index 2 equals the array length, which passes the range check, but leaves no place for the
    // single entry. Index 3 below is past the length and fails the range check first, with a
    // different exception.
    EXPECT_EQ(FailureText([&] { t.CopyTo(std::span<Table::KeyValuePair>(two), 2); }),
              "传入的数组太小，无法容纳字典中的数据。字典数据个数(1) 传入数组大小(2), 起始index = 2");
    try {
        t.CopyTo(std::span<Table::KeyValuePair>(two), 3);
        FAIL();
    } catch (const lang::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "index越界。index = 3。传入数组大小 = 2");
    }
    EXPECT_THROW(t.CopyTo(std::span<Table::KeyValuePair>(two), -1), lang::ArgumentOutOfRangeException);

    // Copying starts at the given index, so element 0 stays untouched.
    t.CopyTo(std::span<Table::KeyValuePair>(two), 1);
    EXPECT_EQ(two[1], (Table::KeyValuePair{"a", 1}));
    std::vector<int> values(1);
    t.Values().CopyTo(std::span<int>(values), 0);
    EXPECT_EQ(values[0], 1);
}

TEST(SerializableDictionaryTest, CopyToAMapAddsOrOverwrites) {
    Table t;
    t.Add("a", 1);
    t.Add("b", 2);
    lang::Dictionary<std::string, int> target;
    target.Add("b", 20);
    // "a" goes in first and "b" then collides with the existing key. The copy is not rolled back,
    // so a caller that catches the exception finds a partly filled target.
    EXPECT_THROW(t.CopyTo(target), lang::ArgumentException);
    EXPECT_EQ(target["a"], 1);  // copied before the failure
    t.CopyTo(target, true);
    EXPECT_EQ(target["b"], 2);

    std::vector<std::string> keys;
    t.CopyKeysTo(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
}

TEST(SerializableDictionaryTest, ViewsAreReadOnly) {
    Table t;
    t.Add("a", 1);
    auto keys = t.Keys();
    EXPECT_TRUE(keys.Contains("a"));
    EXPECT_TRUE(t.Values().Contains(1));
    // The views offer modifying methods but refuse them by throwing, so the table cannot be
    // changed through them.
    EXPECT_THROW(keys.Add("b"), lang::InvalidOperationException);
    EXPECT_THROW(keys.Clear(), lang::InvalidOperationException);
    EXPECT_EQ(t.Count(), 1);
}

TEST(SerializableDictionaryTest, ARestoredTableKeepsOrderWithoutRebuild) {
    Table t;
    // The values are the character codes of the keys, so the loop after the restore can work out
    // what to expect.
    for (const char* k : {"A", "B", "C", "D", "E"})
        t.Add(k, static_cast<int>(k[0]));
    // The order of the removals matters: the slot of "D" becomes the head of the free list, with
    // that of "B" behind it.
    t.Remove("B");
    t.Remove("D");
    const auto stored = t.ToStoredForm();

    const nlohmann::json json = t;
    const Table restored = json.get<Table>();
    const auto again = restored.ToStoredForm();
    // Equal raw arrays show that the table was restored as stored. Adding the keys again one by
    // one would have lost the free list and the version.
    EXPECT_EQ(again.m_Buckets, stored.m_Buckets);
    EXPECT_EQ(again.m_Next, stored.m_Next);
    EXPECT_EQ(again.m_FreeList, stored.m_FreeList);
    EXPECT_EQ(again.m_Version, stored.m_Version);
    EXPECT_EQ(KeysInOrder(restored), KeysInOrder(t));
    for (const char* k : {"A", "C", "E"})
        EXPECT_EQ(restored[k], static_cast<int>(k[0]));

    // restored is const, so the add goes to a copy, which must carry over the free list as well.
    Table copy = restored;
    copy.Add("F", 6);  // takes the last freed slot (D's)
    EXPECT_EQ(KeysInOrder(copy), (std::vector<std::string>{"A", "C", "F", "E"}));
}

TEST(SerializableDictionaryTest, ACorruptRestoreIsRejected) {
    Table t;
    t.Add("a", 1);
    t.Add("b", 2);
    const auto good = t.ToStoredForm();
    // The lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*corrupt)(Table::StoredForm&);
    };
    // Each case damages a form that was valid before, so the rejection comes from that damage and
    // not from some other mismatch.
    const Case cases[] = {
        {"short key array", [](Table::StoredForm& s) { s.m_Keys.pop_back(); }},
        {"bucket points past the slots", [](Table::StoredForm& s) { s.m_Buckets[0] = 99; }},
        {"negative chain link", [](Table::StoredForm& s) { s.m_Next[0] = -7; }},
        {"count beyond capacity", [](Table::StoredForm& s) { s.m_Count = 40; }},
        {"free list out of range",
         [](Table::StoredForm& s) {
             s.m_FreeList = 10;
             // The free count is raised along with the index, so that the free list is not taken
             // as empty. Two keys give a table of 3 slots, so slot 10 does not exist.
             s.m_FreeCount = 1;
         }},
        {"hash that is not the key's", [](Table::StoredForm& s) { s.m_HashCodes[0] ^= 1; }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the damage from piling up.
        auto s = good;
        c.corrupt(s);
        EXPECT_THROW(Table::FromStoredForm(s), lang::ArgumentException) << c.name;
    }
    // Fields are absent here, so the JSON library reports the failure itself, with its own
    // exception type.
    EXPECT_THROW(nlohmann::json({{"m_Buckets", {1}}}).get<Table>(), nlohmann::json::exception);
}

TEST(PrimeHelperTest, SizesAndPrimality) {
    EXPECT_EQ(PrimeHelper::Primes().size(), 72u);
    EXPECT_EQ(PrimeHelper::GetPrime(7199369), 7199369);
    // No listed size is at or above this value, so the helper searches upwards and finds 7199371.
    EXPECT_EQ(PrimeHelper::GetPrime(7199370), 7199371);
    EXPECT_EQ(PrimeHelper::GetPrime(0), 3);
    EXPECT_EQ(FailureText([] { PrimeHelper::GetPrime(-1); }), "min < 0");
    EXPECT_TRUE(PrimeHelper::IsPrime(1));
    EXPECT_TRUE(PrimeHelper::IsPrime(2));
    EXPECT_FALSE(PrimeHelper::IsPrime(9));
    EXPECT_TRUE(PrimeHelper::IsPrime(-3));
    EXPECT_EQ(PrimeHelper::ExpandPrime(3), 7);
    // Twice 2999735 is 5999470, just below the listed 5999471. Doubling that gives 11998942, which
    // is beyond the list, and the search ends at 11998949.
    EXPECT_EQ(PrimeHelper::ExpandPrime(2999735), 5999471);
    EXPECT_EQ(PrimeHelper::ExpandPrime(5999471), 11998949);
}
