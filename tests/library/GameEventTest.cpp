/*
 * Tests events used as keys, each identified by an index from one counter that all payload types
 * share. Indexes are compared with a starting value, because other events may have been created
 * earlier in the process.
 */
#include "library/GameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

struct Payload {
    int value;
};

}  // namespace

TEST(GameEvent, OneDenseCounterServesEveryKeyClass) {
    // NextIndex only peeks: the first event made afterwards receives this same number.
    const int32_t first = BaseEvent::NextIndex();
    GameEvent<> none;
    GameEvent<int> one;
    GameEvent<int, std::string, Payload> three;
    GameEvent<int, int, int, int, int> five;
    GameEvent<int> sameTypes;
    EXPECT_EQ(none.index, first);
    EXPECT_EQ(one.index, first + 1);
    EXPECT_EQ(three.index, first + 2);
    EXPECT_EQ(five.index, first + 3);
    EXPECT_EQ(sameTypes.index, first + 4);  // same payload types, a distinct event
    EXPECT_EQ(BaseEvent::NextIndex(), first + 5);
}

TEST(GameEvent, ACopyIsTheSameKey) {
    GameEvent<float> source;
    const int32_t next = BaseEvent::NextIndex();
    // The copy takes over the index, so either object finds the same entry when used as a key.
    GameEvent<float> reexported = source;
    EXPECT_EQ(reexported.index, source.index);
    EXPECT_EQ(BaseEvent::NextIndex(), next);  // no index used up
}

TEST(GameEvent, KeyClassesAreUnrelatedSiblings) {
    static_assert(std::is_base_of_v<BaseEvent, GameEvent<>>);
    static_assert(std::is_base_of_v<BaseEvent, GameEvent<int, int>>);
    // These are checked at compile time, so a wrong relation stops the build.
    static_assert(!std::is_convertible_v<GameEvent<int>&, GameEvent<>&>);
    static_assert(!std::is_convertible_v<GameEvent<int>&, GameEvent<float>&>);
    static_assert(!std::is_convertible_v<GameEvent<int, int>&, GameEvent<int>&>);
    SUCCEED();
}
