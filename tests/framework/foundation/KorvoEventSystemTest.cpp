/*
 * Checks a static event bus on which handlers subscribe to a key with On and are called in order
 * by Emit. Keys carry an index into the bus's slot table, so copies of a key lead to the same
 * handlers. The tests record calls in a shared log and compare it with the expected order,
 * including when handlers unsubscribe, emit again or clear the bus while an emission is running.
 * They also cover table growth, vanished targets and throwing handlers.
 */
#include "framework/foundation/KorvoEventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Deriving from Trackable lets the bus notice that a handler's target has been destroyed. The log
// belongs to the fixture, so entries outlast the recorder that wrote them.
struct Recorder : lang::Trackable {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Hit() { log->push_back(name); }
    void Add0(int a) { log->push_back(name + std::to_string(a)); }
    void Add(int a, int b) { log->push_back(name + std::to_string(a + b)); }
    void Five(int a, int b, int c, int d, std::string e) {
        log->push_back(name + std::to_string(a + b + c + d) + e);
    }
};

class KorvoEventSystemTest : public ::testing::Test {
protected:
    // The bus is static and outlives a test, while the handlers point at locals of the test body.
    // Clearing on both sides keeps them from reaching another test.
    void SetUp() override { KorvoEventSystem::Clear(); }
    void TearDown() override { KorvoEventSystem::Clear(); }

    std::vector<std::string> log;
    Recorder Make(std::string name) {
        Recorder r;
        r.log = &log;
        r.name = std::move(name);
        return r;
    }
};

TEST_F(KorvoEventSystemTest, OrderDuplicatesAndRemovalOfTheLastOccurrence) {
    GameEvent<> key;
    Recorder a = Make("a"), b = Make("b");
    KorvoEventSystem::On(key, lang::Action<>(&a, &Recorder::Hit));
    KorvoEventSystem::On(key, lang::Action<>(&b, &Recorder::Hit));
    KorvoEventSystem::On(key, lang::Action<>(&a, &Recorder::Hit));
    KorvoEventSystem::Emit(key);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // A newly built delegate of the same method removes the later occurrence.
    log.clear();
    // Delegates compare by target and method, not by identity. Of a, b, a the last match goes,
    // leaving a, b; removing the first would leave b, a.
    KorvoEventSystem::Off(key, lang::Action<>(&a, &Recorder::Hit));
    KorvoEventSystem::Emit(key);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // Removing something never added changes nothing.
    Recorder c = Make("c");
    KorvoEventSystem::Off(key, lang::Action<>(&c, &Recorder::Hit));
    EXPECT_EQ(KorvoEventSystem::HandlerCount(key), 2);

    // Set with false unsubscribes, just as Off does.
    KorvoEventSystem::Set(key, lang::Action<>(&a, &Recorder::Hit), false);
    KorvoEventSystem::Set(key, lang::Action<>(&b, &Recorder::Hit), false);
    EXPECT_EQ(KorvoEventSystem::HandlerCount(key), 0);
    log.clear();
    KorvoEventSystem::Emit(key);
    EXPECT_TRUE(log.empty());
}

TEST_F(KorvoEventSystemTest, EmitWalksTheChainItStartedWith) {
    GameEvent<> key;
    Recorder late = Make("late");
    struct Self : lang::Trackable {
        GameEvent<>* key;
        Recorder* late;
        std::vector<std::string>* log;
        void Once() {
            log->push_back("self");
            // Both changes build a new chain and leave the running one alone. The first emission
            // therefore still reaches "after" and does not reach "late"; the second runs "after"
            // and then "late".
            KorvoEventSystem::Off(*key, lang::Action<>(this, &Self::Once));
            KorvoEventSystem::On(*key, lang::Action<>(late, &Recorder::Hit));
        }
    } self;
    self.key = &key;
    self.late = &late;
    self.log = &log;
    Recorder after = Make("after");
    KorvoEventSystem::On(key, lang::Action<>(&self, &Self::Once));
    KorvoEventSystem::On(key, lang::Action<>(&after, &Recorder::Hit));
    KorvoEventSystem::Emit(key);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "after"}));
    log.clear();
    KorvoEventSystem::Emit(key);
    EXPECT_EQ(log, (std::vector<std::string>{"after", "late"}));
}

// A chain dropped while it is being walked (the whole bus cleared, the key's handlers
// replaced in a nested emission of the same key) stays whole until the walk ends.
TEST_F(KorvoEventSystemTest, AChainDroppedDuringItsEmissionIsWalkedToTheEnd) {
    GameEvent<int> key;
    Recorder tail = Make("tail");
    int nested = 0;
    KorvoEventSystem::On(key, lang::Action<int>::Lambda([&](int depth) {
        log.push_back("head" + std::to_string(depth));
        // Only the outer call makes changes and emits again; without this check the nested
        // emission would recurse.
        if (depth == 0) {
            ++nested;
            KorvoEventSystem::Off(key, lang::Action<int>(&tail, &Recorder::Add0));
            KorvoEventSystem::Emit(key, 1);  // walks the chain without the tail
            KorvoEventSystem::Clear();
        }
    }));
    KorvoEventSystem::On(key, lang::Action<int>(&tail, &Recorder::Add0));
    KorvoEventSystem::Emit(key, 0);
    EXPECT_EQ(nested, 1);
    // The outer walk logs head0 and removes the tail, the nested walk logs head1 alone, and then
    // the bus is cleared. The outer walk still holds its original chain and ends with tail0.
    EXPECT_EQ(log, (std::vector<std::string>{"head0", "head1", "tail0"}));
    EXPECT_EQ(KorvoEventSystem::SlotCount(), 0);
    log.clear();
    KorvoEventSystem::Emit(key, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(KorvoEventSystemTest, TableGrowsOnlyOnSubscription) {
    std::vector<std::unique_ptr<GameEvent<>>> fillers;
    // Uses up key indices until the next one is at least 40, so that the key below needs a slot
    // far beyond an empty table. Earlier tests may have consumed that many already, in which case
    // no filler is made; hence the check for an empty list at the end.
    while (BaseEvent::NextIndex() < 40)
        fillers.push_back(std::make_unique<GameEvent<>>());
    GameEvent<int> far;
    KorvoEventSystem::Emit(far, 1);
    KorvoEventSystem::Off(far, lang::Action<int>::Lambda([](int) {}));
    // Emitting to or unsubscribing from a key without a slot must not allocate one.
    EXPECT_EQ(KorvoEventSystem::SlotCount(), 0);
    KorvoEventSystem::On(far, lang::Action<int>::Lambda([](int) {}));
    // The table reaches just far enough to hold this index.
    EXPECT_EQ(KorvoEventSystem::SlotCount(), far.index + 1);
    EXPECT_GE(far.index, 40);
    if (!fillers.empty()) {
        // A lower key now has a slot as a side effect of the growth, but it must still count as
        // having no handlers.
        EXPECT_EQ(KorvoEventSystem::HandlerCount(*fillers.back()), 0);
    }
}

TEST_F(KorvoEventSystemTest, PayloadsAndClear) {
    GameEvent<int, int> pair;
    GameEvent<int, int, int, int, std::string> five;
    GameEvent<> silent;
    Recorder r = Make("r");
    KorvoEventSystem::On(pair, lang::Action<int, int>(&r, &Recorder::Add));
    KorvoEventSystem::On(five, lang::Action<int, int, int, int, std::string>(&r, &Recorder::Five));
    KorvoEventSystem::On(silent, lang::Action<>(&r, &Recorder::Hit));
    KorvoEventSystem::Emit(pair, 2, 3);
    KorvoEventSystem::Emit(five, 1, 1, 1, 1, "x");
    // The payloads are summed by the handlers: 2 + 3 gives r5, and four ones followed by the text
    // give r4x.
    EXPECT_EQ(log, (std::vector<std::string>{"r5", "r4x"}));

    // A re-exported key (a copy) reaches the same handlers.
    GameEvent<int, int> alias = pair;
    log.clear();
    KorvoEventSystem::Emit(alias, 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"r2"}));

    // Clearing one key leaves the others subscribed: the silent key logs nothing, while the pair
    // still logs 0 + 1 as r1.
    KorvoEventSystem::Clear(silent);
    log.clear();
    KorvoEventSystem::Emit(silent);
    KorvoEventSystem::Emit(pair, 0, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"r1"}));

    KorvoEventSystem::Clear();
    EXPECT_EQ(KorvoEventSystem::SlotCount(), 0);
    log.clear();
    KorvoEventSystem::Emit(pair, 0, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(KorvoEventSystemTest, HandlersOfGoneTargetsAreSkippedAndFailuresPropagate) {
    GameEvent<> key;
    auto gone = std::make_unique<Recorder>(Make("gone"));
    Recorder stays = Make("stays");
    KorvoEventSystem::On(key, lang::Action<>(gone.get(), &Recorder::Hit));
    KorvoEventSystem::On(key, lang::Action<>(&stays, &Recorder::Hit));
    // The target is destroyed without unsubscribing. The emission must pass over its handler and
    // go on to the next one.
    gone.reset();
    KorvoEventSystem::Emit(key);
    EXPECT_EQ(log, (std::vector<std::string>{"stays"}));

    GameEvent<> failing;
    Recorder after = Make("after");
    KorvoEventSystem::On(failing,
                         lang::Action<>::Lambda([] { throw lang::InvalidOperationException("boom"); }));
    KorvoEventSystem::On(failing, lang::Action<>(&after, &Recorder::Hit));
    log.clear();
    // The exception leaves Emit and ends the walk, so "after" is not called. Both handlers remain
    // subscribed.
    EXPECT_THROW(KorvoEventSystem::Emit(failing), lang::InvalidOperationException);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(KorvoEventSystem::HandlerCount(failing), 2);
}

}  // namespace
