/*
 * Tests a hash map whose iteration order, growth steps, version counter and raw arrays are all
 * observable behaviour. Entries live in slots that are walked in index order; a removed slot joins
 * a free list and is refilled before the slot array grows. The version counter ties changes to
 * enumeration: a successful change raises it and makes a running loop throw, while failed changes
 * and lookups leave it alone. Buckets and entries can be exported and rebuilt through FromRaw,
 * which has to reject inconsistent state. Later tests replay random operations against a simple
 * model and cover default hashes and move-only values.
 */
#include "lang/Dictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Delegate.h"
#include "lang/HashHelpers.h"
#include "lang/StableHash.h"

namespace {

using StringMap = lang::Dictionary<std::string, int>;

// Returns the keys in iteration order, which is slot order and not always insertion order; the
// tests below use it to see which slot a key landed in.
std::vector<std::string> KeysOf(const StringMap& d) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : d)
        keys.push_back(key);
    return keys;
}

using Keys = std::vector<std::string>;

TEST(DictionaryTest, FreedSlotIsReusedByTheNextAdd) {
    StringMap d;
    d.Add("A", 1);
    d.Add("B", 2);
    d.Add("C", 3);
    EXPECT_TRUE(d.Remove("B"));
    d.Add("D", 4);
    // B freed slot 1, and D took it, so D comes before C although it was added later.
    EXPECT_EQ(KeysOf(d), (Keys{"A", "D", "C"}));
    EXPECT_EQ(d.Count(), 3);
    // RawCount counts slots ever handed out, including free ones, so refilling a slot does not
    // raise it.
    EXPECT_EQ(d.RawCount(), 3);

    // Two removals: the last freed slot is refilled first.
    StringMap e{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}};
    e.Remove("B");
    e.Remove("C");
    // Slot 1 (B) was freed first and slot 2 (C) second. E therefore takes slot 2 and F slot 1,
    // giving A, F, E, D.
    e.Add("E", 5);
    e.Add("F", 6);
    EXPECT_EQ(KeysOf(e), (Keys{"A", "F", "E", "D"}));
    e.Add("G", 7);  // no free slot left: appended
    EXPECT_EQ(KeysOf(e), (Keys{"A", "F", "E", "D", "G"}));
}

TEST(DictionaryTest, GrowsThroughThePrimes) {
    lang::Dictionary<int, int> d;
    EXPECT_EQ(d.Capacity(), 0);
    std::vector<int> sizes;
    for (int i = 0; i < 920; ++i) {
        d.Add(i, i);
        // Records a capacity just when it differs from the last one, so the list shows the growth
        // steps.
        if (sizes.empty() || sizes.back() != d.Capacity()) sizes.push_back(d.Capacity());
    }
    // Each step doubles the size and takes the next prime of the table: 3 gives 6, hence 7; 7
    // gives 14, hence 17; 919 gives 1838, hence 1931. Adding 920 keys is just enough to pass 919.
    EXPECT_EQ(sizes, (std::vector<int>{3, 7, 17, 37, 89, 197, 431, 919, 1931}));
    for (int i = 0; i < 920; ++i)
        ASSERT_EQ(d[i], i);

    // Growth waits while free slots exist.
    lang::Dictionary<int, int> f;
    for (int i = 0; i < 3; ++i)
        f.Add(i, i);
    // The map is full with three entries; removing one lets the fourth key reuse its slot, and the
    // fifth key forces the resize.
    f.Remove(1);
    f.Add(10, 10);
    EXPECT_EQ(f.Capacity(), 3);
    f.Add(11, 11);
    EXPECT_EQ(f.Capacity(), 7);

    using IntMap = lang::Dictionary<int, int>;
    EXPECT_EQ(IntMap(100).Capacity(), 107);
    EXPECT_EQ(IntMap(0).Capacity(), 0);
    EXPECT_THROW(IntMap(-1), lang::ArgumentOutOfRangeException);
    lang::Dictionary<int, int> g;
    // Asking for zero on a map with no storage still allocates the smallest size, and the returned
    // value is the resulting capacity, not the requested one.
    EXPECT_EQ(g.EnsureCapacity(0), 3);
    EXPECT_EQ(g.EnsureCapacity(20), 23);
}

TEST(DictionaryTest, PrimeHelpers) {
    using namespace lang::HashHelpers;
    EXPECT_EQ(Primes().size(), 72u);
    EXPECT_EQ(GetPrime(0), 3);
    EXPECT_EQ(GetPrime(7199369), 7199369);
    EXPECT_EQ(GetPrime(7199370), 7199371);
    EXPECT_TRUE(IsPrime(1));
    EXPECT_TRUE(IsPrime(2));
    EXPECT_FALSE(IsPrime(9));
    EXPECT_FALSE(IsPrime(4));
    EXPECT_TRUE(IsPrime(-7));  // no divisor is tried, and no square root of a negative is taken
    EXPECT_FALSE(IsPrime(-8));
    // Doubling gives 11998942, and the next prime is 11998949.
    EXPECT_EQ(ExpandPrime(5999471), 11998949);
    // Doubling gives 2147483644, which fits in 32 bits but exceeds the largest permitted size, so
    // the result is capped at 2146435069.
    EXPECT_EQ(ExpandPrime(1073741822), 2146435069);
    try {
        GetPrime(-1);
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "min < 0");
    }
    EXPECT_THROW(ExpandPrime(1 << 30), lang::ArgumentException);  // the doubling wraps negative
}

TEST(DictionaryTest, AddSetAndLookups) {
    StringMap d;
    d.Add("A", 1);
    // Kept to prove that the refused Add and TryAdd below leave the version as it was, along with
    // the stored value and the count.
    const int version = d.Version();
    try {
        d.Add("A", 2);
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: A");
        EXPECT_EQ(e.ParamName(), "key");
    }
    EXPECT_FALSE(d.TryAdd("A", 3));
    EXPECT_EQ(d["A"], 1);
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Version(), version);

    d.Set("A", 5);
    EXPECT_EQ(d["A"], 5);
    // Overwriting an existing key counts as a change and raises the version by exactly one.
    EXPECT_EQ(d.Version(), version + 1);
    d.Set("B", 6);
    EXPECT_EQ(d.Count(), 2);

    // Indexing returns a reference, so the value is changed in place. Unlike std::map, a missing
    // key throws and is not inserted.
    d["B"] += 1;
    EXPECT_EQ(d["B"], 7);
    try {
        (void)d["missing"];
        ADD_FAILURE();
    } catch (const lang::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key 'missing' was not present in the dictionary.");
    }
    int value = -1;
    EXPECT_FALSE(d.TryGetValue("missing", value));
    // A miss overwrites the output with the default value, so callers cannot keep a fallback in
    // it; GetValueOrDefault serves that purpose.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(d.TryGetValue("B", value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(d.GetValueOrDefault("zz", 9), 9);
    EXPECT_EQ(d.Find("zz"), nullptr);
    ASSERT_NE(d.Find("A"), nullptr);
    EXPECT_TRUE(d.ContainsKey("A"));
    EXPECT_TRUE(d.ContainsValue(7));
    EXPECT_FALSE(d.ContainsValue(1));

    // This form of Remove moves the old value into the output, and a miss resets the output to 0.
    EXPECT_TRUE(d.Remove("A", value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(d.Remove("A", value));
    EXPECT_EQ(value, 0);
    const int before = d.Version();
    EXPECT_FALSE(d.Remove("A"));
    EXPECT_EQ(d.Version(), before);
}

TEST(DictionaryTest, ViewsAndMutableIteration) {
    StringMap d{{"x", 1}, {"y", 2}, {"z", 3}};
    // The pair is taken by value, yet the assignment reaches the map because its second member
    // refers to the stored value. Writing this way does not stop the loop, unlike Set.
    for (auto [key, value] : d)
        value *= 10;
    std::vector<int> values(d.Values().begin(), d.Values().end());
    EXPECT_EQ(values, (std::vector<int>{10, 20, 30}));
    Keys keys;
    for (const auto& k : d.Keys())
        keys.push_back(k);
    EXPECT_EQ(keys, (Keys{"x", "y", "z"}));
    EXPECT_EQ(d.Keys().Count(), 3);
    EXPECT_TRUE(d.Keys().Contains("y"));
    EXPECT_TRUE(d.Values().Contains(30));
    auto it = d.begin();
    EXPECT_EQ(it->first, "x");
}

TEST(DictionaryTest, ChangesDuringEnumerationThrow) {
    const char* const modified = "Collection was modified; enumeration operation may not execute.";
    struct Case {
        const char* name;
        std::function<void(StringMap&)> change;
    };
    const Case cases[] = {
        {"add", [](StringMap& d) { d.Add("new", 0); }},
        {"set existing", [](StringMap& d) { d.Set("a", 9); }},
        {"remove", [](StringMap& d) { d.Remove("b"); }},
        {"clear", [](StringMap& d) { d.Clear(); }},
    };
    for (const auto& c : cases) {
        // A fresh map for each case means the change happens on the first entry with others still
        // to visit. The change itself succeeds; the exception is expected when the loop moves on.
        StringMap d{{"a", 1}, {"b", 2}, {"c", 3}};
        try {
            for (auto kv : d) {
                (void)kv;
                c.change(d);
            }
            ADD_FAILURE() << c.name;
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), modified) << c.name;
        }
    }
    // Failed changes and lookups leave enumerations alone.
    StringMap d{{"a", 1}, {"b", 2}};
    int seen = 0;
    for (auto kv : d) {
        (void)kv;
        d.TryAdd("a", 5);
        d.Remove("zz");
        (void)d.ContainsKey("b");
        ++seen;
    }
    // Both entries are visited, so none of the calls in the loop was taken for a change.
    EXPECT_EQ(seen, 2);
}

TEST(DictionaryTest, ClearKeepsCapacityAndVersionRules) {
    StringMap d;
    const int v0 = d.Version();
    // Clearing a map without used slots is no change, so enumerations running at that point would
    // stay valid.
    d.Clear();  // nothing was ever added
    EXPECT_EQ(d.Version(), v0);
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    d.Add("d", 4);
    d.Remove("a");
    d.Remove("b");
    d.Remove("c");
    d.Remove("d");
    EXPECT_EQ(d.Count(), 0);
    const int v1 = d.Version();
    // The count is already 0, but four slots have been used, and that is what decides whether
    // Clear counts as a change. The capacity stays at 7, reached when the fourth key outgrew 3.
    d.Clear();  // slots were used: this is a change
    EXPECT_EQ(d.Version(), v1 + 1);
    EXPECT_EQ(d.Capacity(), 7);
    EXPECT_EQ(d.RawCount(), 0);
    // -1 marks an empty free list. Were an old slot index left here, the next Add would reuse a
    // slot that Clear has given up.
    EXPECT_EQ(d.FreeList(), -1);
    d.Add("z", 1);
    EXPECT_EQ(KeysOf(d), (Keys{"z"}));
}

// A key type whose hashes all collide, to walk long chains.
struct Colliding {
    int id = 0;
    bool operator==(const Colliding&) const = default;
    int GetHashCode() const { return 42; }
};

// Runs 4000 random steps on two maps and on a plain vector that imitates their slots. One map has
// ordinary hashes and the other puts all keys in one chain, so unlinking from the head, middle and
// end of a chain gets exercised. Comparing pairs in order checks slot reuse as well as content.
TEST(DictionaryTest, MatchesAModelUnderChurn) {
    lang::Dictionary<int, int> d;
    lang::Dictionary<Colliding, int> c;
    std::vector<std::pair<int, int>> model;  // live pairs in slot order
    std::vector<std::size_t> freeSlots;      // model slots freed, newest last
    std::vector<std::pair<int, int>> slots;  // slot index -> pair (key -1: free)
    unsigned seed = 12345;
    // The comma operator first advances the seed and then yields a key from 0 to 199. Unsigned
    // overflow wraps by definition and the seed is fixed, so the same sequence is replayed on each
    // run.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) % 200; };
    for (int step = 0; step < 4000; ++step) {
        const int key = static_cast<int>(next());
        // Drawn in each step, even when the key is already present and nothing happens. About one
        // step in three is a removal.
        const bool remove = next() % 3 == 0;
        if (remove) {
            const bool had = d.Remove(key);
            EXPECT_EQ(c.Remove(Colliding{key}), had);
            // Finds the slot holding the key by plain search. Freed slots carry -1, which no drawn
            // key can equal, so a match means the key was live and Remove must have returned true.
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (slots[i].first == key) {
                    EXPECT_TRUE(had);
                    slots[i].first = -1;
                    freeSlots.push_back(i);
                }
            }
        } else if (!d.ContainsKey(key)) {
            d.Add(key, step);
            c.Add(Colliding{key}, step);
            // Mirrors the free list: the slot freed last is refilled first, and a new one is
            // appended when none is free.
            if (!freeSlots.empty()) {
                slots[freeSlots.back()] = {key, step};
                freeSlots.pop_back();
            } else {
                slots.emplace_back(key, step);
            }
        }
    }
    model.clear();
    for (const auto& s : slots) {
        if (s.first >= 0) model.push_back(s);
    }
    std::vector<std::pair<int, int>> actual, collided;
    for (const auto& [k, v] : d)
        actual.emplace_back(k, v);
    for (const auto& [k, v] : c)
        collided.emplace_back(k.id, v);
    // Colliding hashes alter the chains but not the slots, so both maps must list the same pairs
    // in the same order.
    EXPECT_EQ(actual, model);
    EXPECT_EQ(collided, model);
    for (const auto& [k, v] : model) {
        EXPECT_EQ(d[k], v);
        EXPECT_EQ(c[Colliding{k}], v);
    }
    EXPECT_EQ(d.Count(), static_cast<int>(model.size()));
}

TEST(DictionaryTest, RawStateRoundTripAndValidation) {
    StringMap d{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}};
    d.Remove("B");
    d.Remove("D");
    // Removing B and then D leaves two linked free slots, so the copy has to carry the free list
    // and its count as well as the live entries.
    const auto restored =
        StringMap::FromRaw(d.Buckets(), d.Entries(), d.RawCount(), d.FreeList(), d.FreeCount(), d.Version());
    EXPECT_EQ(KeysOf(restored), KeysOf(d));
    EXPECT_EQ(restored["C"], 3);
    EXPECT_EQ(restored.Version(), d.Version());
    auto next = restored;
    // D was freed last, so E goes into slot 3 in both maps and the orders agree. With a lost free
    // list the orders could differ.
    next.Add("E", 5);  // takes the last freed slot, as the original would
    d.Add("E", 5);
    EXPECT_EQ(KeysOf(next), KeysOf(d));

    using Entry = StringMap::Entry;
    struct Corruption {
        const char* name;
        std::function<void(std::vector<std::int32_t>&, std::vector<Entry>&, std::int32_t&, std::int32_t&)>
            apply;
    };
    // Each entry breaks one rule of the raw state, given mutable copies of the arrays and
    // counters. The free list case points at slot 0, which is in use, while the free count passed
    // in is 0. The duplicate case renames the third key to A and leaves its stored hash unchanged.
    const Corruption corruptions[] = {
        {"short buckets", [](auto& b, auto&, auto&, auto&) { b.pop_back(); }},
        {"count past slots",
         [](auto&, auto& e, auto& count, auto&) { count = static_cast<std::int32_t>(e.size()) + 1; }},
        {"wrong hash", [](auto&, auto& e, auto&, auto&) { e[0].hashCode ^= 1; }},
        {"chain cycle",
         [](auto& b, auto& e, auto&, auto&) {
             // Makes the first entry of each used bucket point to itself. Following such a chain
             // for an absent key would never end, so it has to be detected while the state is
             // loaded.
             for (auto head : b)
                 if (head >= 0) e[static_cast<std::size_t>(head)].next = head;
         }},
        {"bad free list", [](auto&, auto&, auto&, auto& freeList) { freeList = 0; }},
        {"duplicate key", [](auto&, auto& e, auto&, auto&) { e[2].key = "A"; }},
    };
    for (const auto& c : corruptions) {
        // Three entries fill all three slots and nothing is free, so the untouched state is valid
        // and the exception is due to the one alteration.
        const StringMap fresh{{"A", 1}, {"B", 2}, {"C", 3}};
        auto buckets = fresh.Buckets();
        auto entries = fresh.Entries();
        std::int32_t count = fresh.RawCount(), freeList = fresh.FreeList();
        c.apply(buckets, entries, count, freeList);
        EXPECT_THROW(StringMap::FromRaw(buckets, entries, count, freeList, 0, 0), lang::ArgumentException)
            << c.name;
    }
}

TEST(DictionaryTest, DefaultHashes) {
    lang::Hasher<std::string> strings;
    // String keys use the project's stable hash, reinterpreted as a signed 32-bit number.
    EXPECT_EQ(strings("AuraConfig"), static_cast<std::int32_t>(lang::StableHash("AuraConfig")));
    EXPECT_EQ(lang::Hasher<int>()(-7), -7);
    // The upper half is 1 and the lower half is 2; both must take part, as using the lower half
    // alone would give 2.
    EXPECT_EQ(lang::Hasher<std::int64_t>()(0x100000002LL), 3);
    enum class E { X = 5 };
    EXPECT_EQ(lang::Hasher<E>()(E::X), 5);
    // The two zeros compare equal but differ in their sign bit. Equal keys need equal hashes, or a
    // lookup could miss an existing entry.
    EXPECT_EQ(lang::Hasher<double>()(0.0), lang::Hasher<double>()(-0.0));

    // Delegates hash by their identity.
    struct Target {
        void Hit() {}
    } t1, t2;
    lang::Dictionary<lang::Action<>, int> handlers;
    handlers.Add(lang::Action<>(&t1, &Target::Hit), 1);
    handlers.Add(lang::Action<>(&t2, &Target::Hit), 2);
    // Both keys name the same method, so the target tells them apart, and a newly built delegate
    // is enough to find the entry.
    EXPECT_EQ(handlers[lang::Action<>(&t2, &Target::Hit)], 2);

    lang::Dictionary<const Target*, int> byAddress;
    byAddress.Add(&t1, 1);
    EXPECT_TRUE(byAddress.ContainsKey(&t1));
    EXPECT_FALSE(byAddress.ContainsKey(&t2));

    // A standard hasher (size_t result) works too.
    lang::Dictionary<std::string, int, std::hash<std::string>> std_hashed;
    std_hashed.Add("k", 1);
    EXPECT_EQ(std_hashed["k"], 1);

    // Keys without a text form get the fixed message.
    lang::Dictionary<Colliding, int> c;
    try {
        (void)c[Colliding{1}];
        ADD_FAILURE();
    } catch (const lang::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key was not present in the dictionary.");
    }
}

TEST(DictionaryTest, MoveOnlyValues) {
    lang::Dictionary<int, std::unique_ptr<int>> d;
    // unique_ptr cannot be copied, so this test does not even compile if Add, Set, growth or the
    // two-argument Remove copies a value.
    d.Add(1, std::make_unique<int>(10));
    d.Set(2, std::make_unique<int>(20));
    for (int i = 3; i < 10; ++i)
        d.Add(i, std::make_unique<int>(i));  // grows, moving the values
    EXPECT_EQ(*d[1], 10);
    // Find returns a pointer to the stored unique_ptr, hence two dereferences to reach the number.
    EXPECT_EQ(**d.Find(2), 20);
    std::unique_ptr<int> out;
    EXPECT_TRUE(d.Remove(1, out));
    EXPECT_EQ(*out, 10);
}

}  // namespace
