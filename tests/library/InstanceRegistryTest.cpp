/*
 * Tests the static slots through which a type's current object can be reached, plus a simple id
 * counter. Constructing an object registers it in the slot of its template argument, and OnRelease
 * may empty that slot again. The slots outlive a single test, so cases reset them before relying
 * on their content.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "library/IdManager.h"
#include "library/InstanceClass.h"
#include "library/InstanceRecord.h"
#include "library/SimpleInstanceClass.h"

namespace {

// The base takes the type itself as its argument, which gives Current a slot of its own.
// SpecialCurrent inherits that slot and does not get another.
struct Current : Korvo::InstanceClass<Current> {
    int id;
    explicit Current(int i) : id(i) {}
};
struct SpecialCurrent : Current {
    SpecialCurrent() : Current(9) {}
};
struct Stray;
struct Other : Korvo::InstanceClass<Stray> {};  // registers under a type it is not
struct Stray : Korvo::InstanceClass<Stray> {};

struct RecordA : Korvo::InstanceRecord<RecordA> {
    // Clone goes through the copy constructor, which leaves the slot alone, unlike the default
    // constructor.
    std::unique_ptr<InstanceRecord> Clone() const override { return std::make_unique<RecordA>(*this); }
};
// Shares RecordA's slot while being another concrete type, which the equality and release checks
// need.
struct RecordB : Korvo::InstanceRecord<RecordA> {
    std::unique_ptr<InstanceRecord> Clone() const override { return std::make_unique<RecordB>(*this); }
};

struct Shared {
    static inline int made = 0;
    Shared() { ++made; }
};

}  // namespace

TEST(InstanceClass, NewestWinsAndReleaseOnlyEmptiesItsOwnSlot) {
    Current::ResetInstance();
    EXPECT_EQ(Current::Instance(), nullptr);
    auto a = std::make_unique<Current>(1);
    EXPECT_EQ(Current::Instance(), a.get());
    auto b = std::make_unique<Current>(2);
    EXPECT_EQ(Current::Instance(), b.get());
    // The slot already points to b, so releasing the older object must not clear it.
    a->OnRelease();
    EXPECT_EQ(Current::Instance(), b.get());
    b->OnRelease();
    EXPECT_EQ(Current::Instance(), nullptr);

    auto derived = std::make_unique<SpecialCurrent>();
    EXPECT_EQ(Current::Instance()->id, 9);
    derived.reset();  // a destroyed object never stays registered
    EXPECT_EQ(Current::Instance(), nullptr);

    Other other;
    EXPECT_EQ(Stray::Instance(), nullptr);  // not a Stray: reads as empty
}

TEST(InstanceRecord, ReleaseOfAnEqualRecordEmptiesTheSlot) {
    RecordA::ResetInstance();
    RecordA first;
    EXPECT_EQ(RecordA::Instance(), &first);
    const auto copy = first.Clone();  // copying does not register
    EXPECT_EQ(RecordA::Instance(), &first);
    RecordA second;
    EXPECT_EQ(RecordA::Instance(), &second);
    // The records hold no data, so the concrete type alone decides equality, and RecordB differs
    // despite its shared base.
    EXPECT_TRUE(first == second);
    RecordB b;
    EXPECT_FALSE(first == b);
    EXPECT_TRUE(Korvo::InstanceRecord<RecordA>::Equals(nullptr, nullptr));
    EXPECT_FALSE(Korvo::InstanceRecord<RecordA>::Equals(&first, nullptr));
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_EQ(first.ToString(), "InstanceRecord { }");

    RecordA third;
    EXPECT_EQ(RecordA::Instance(), &third);
    // Release compares by equality here, not by address as in InstanceClass: first empties a slot
    // that holds third.
    first.OnRelease();  // equal by type to the registered third
    EXPECT_EQ(RecordA::Instance(), nullptr);

    RecordA fourth;
    b.OnRelease();  // another concrete type: the slot stays
    EXPECT_EQ(RecordA::Instance(), &fourth);
}

TEST(SimpleInstanceClass, MadeOnceOnFirstUse) {
    Korvo::SimpleInstanceClass<Shared>::ResetInstance();
    // The counter is static and keeps rising, so the check uses the difference.
    const int before = Shared::made;
    Shared& one = Korvo::SimpleInstanceClass<Shared>::Instance();
    Shared& two = Korvo::SimpleInstanceClass<Shared>::Instance();
    EXPECT_EQ(&one, &two);
    EXPECT_EQ(Shared::made, before + 1);
}

TEST(IdManager, CountsUpFromZero) {
    Korvo::IdManager ids;
    EXPECT_EQ(ids.Get(), 0u);
    EXPECT_EQ(ids.Get(), 1u);
    EXPECT_EQ(ids.Get(), 2u);
}
