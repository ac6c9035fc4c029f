/*
 * Drives an UpdateProcesser by hand and checks who gets called, and in what order, when its list
 * changes during or between passes. The test classes append a word to one shared log; the tests
 * list them by raw pointer, call OnUpdate or OnLateUpdate directly and compare the log with the
 * expected sequence. Because the log outlives a single test, the fixture empties it at set-up, and
 * tests that run several passes empty it again in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/runtime/UpdateProcesser.h"
#include "tests/support/EngineTest.h"

namespace {

std::vector<std::string> calls;

class Updater : public IUpdate {
public:
    explicit Updater(std::string name) : name_(std::move(name)) {}
    bool Enabled() const override { return enabled; }
    void OnUpdate(float) override {
        calls.push_back(name_);
        // The hook runs after the name is logged, so whatever it causes shows up behind this
        // entry. It is empty by default, and calling an empty std::function would throw.
        if (during) during();
    }
    bool enabled = true;
    std::function<void()> during;

private:
    std::string name_;
};

class Both : public IUpdate, public ILateUpdate {
public:
    bool Enabled() const override { return true; }
    void OnUpdate(float) override { calls.push_back("update"); }
    void OnLateUpdate(float) override { calls.push_back("late"); }
};

// Its lifetime belongs to a game object, so it can die through the engine while the processer
// still lists it.
class EngineUpdater : public engine::MonoBehaviour, public IUpdate {
public:
    bool Enabled() const override { return true; }
    void OnUpdate(float) override { calls.push_back("engine"); }
};

class UpdateProcesserTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

}  // namespace

TEST_F(UpdateProcesserTest, ListChangesDuringAPass) {
    struct Case {
        const char* name;
        // What A does when it is called; the pass walks A, B, C (and D when added).
        std::function<void(UpdateProcesser&, Updater& a, Updater& b, Updater& c, Updater& d)> duringA;
        std::vector<std::string> expected;
    };
    // With A, B, C in slots 0, 1, 2, removing A from inside its own call moves B to slot 0. The
    // walk goes on to slot 1, which now holds C, so B misses this pass. An appended D lands in
    // slot 3 and is still reached.
    const std::vector<Case> cases = {
        {"append runs in the same pass",
         [](auto& p, auto&, auto&, auto&, auto& d) { p.AddUpdater(&d); },
         {"A", "B", "C", "D"}},
        {"removing the current entry skips the one moving into its slot",
         [](auto& p, auto& a, auto&, auto&, auto&) { p.RemoveUpdater(&a); },
         {"A", "C"}},
        {"removing a later entry drops it",
         [](auto& p, auto&, auto&, auto& c, auto&) { p.RemoveUpdater(&c); },
         {"A", "B"}},
        {"disabling a later entry skips it",
         [](auto&, auto&, auto& b, auto&, auto&) { b.enabled = false; },
         {"A", "C"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        // Built anew for each case, so a removed entry or a disabled B does not carry over into
        // the next one.
        UpdateProcesser processer;
        Updater a("A"), b("B"), cc("C"), d("D");
        a.during = [&] { c.duringA(processer, a, b, cc, d); };
        processer.AddUpdater(&a);
        processer.AddUpdater(&b);
        processer.AddUpdater(&cc);
        processer.OnUpdate(0.1F);
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(UpdateProcesserTest, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    UpdateProcesser processer;
    Updater a("A");
    processer.AddUpdater(&a);
    processer.AddUpdater(&a);
    processer.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A"}));
    // One removal takes one entry: the list goes from A, A to A, so adds and removals have to be
    // paired.
    processer.RemoveUpdater(&a);
    calls.clear();
    processer.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(UpdateProcesserTest, BothKindsGetUpdateThenLateAndOthersAreIgnored) {
    UpdateProcesser processer;
    Both both;
    int plain = 0;
    processer.AddUpdater(&both);
    processer.AddUpdater(&plain);  // neither kind: nothing
    // One AddUpdater call put the object in both lists, and the counts of 1 show that the int
    // entered neither.
    EXPECT_EQ(processer.UpdateCount(), 1);
    EXPECT_EQ(processer.LateUpdateCount(), 1);
    processer.OnUpdate(0.1F);
    processer.OnLateUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "late"}));
}

TEST_F(UpdateProcesserTest, DisabledUpdaterStaysListedAndADestroyedOneIsNeverCalled) {
    UpdateProcesser processer;
    Updater a("A");
    // Switched off before it is added, yet it must run once switched on later: the flag is read at
    // each pass, not at listing.
    a.enabled = false;
    auto* component = engine::GameObject::Create("E")->AddComponent<EngineUpdater>();
    processer.AddUpdater(&a);
    processer.AddUpdater(component);
    processer.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"engine"}));
    // Nothing calls RemoveUpdater for the component, so the next pass has to pass over its entry
    // unaided.
    engine::Object::Destroy(component->gameObject());
    Step();
    a.enabled = true;
    calls.clear();
    processer.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

namespace {

// A tracked updater that is not an engine object, built in storage the test
// owns, so that a new one can take the address of one that died.
class TrackedUpdater : public lang::Trackable, public IUpdate {
public:
    explicit TrackedUpdater(std::string name) : name_(std::move(name)) {}
    bool Enabled() const override { return true; }
    void OnUpdate(float) override { calls.push_back(name_); }

private:
    std::string name_;
};

}  // namespace

TEST_F(UpdateProcesserTest, AStaleEntryNeverStandsInForANewUpdaterAtTheSameAddress) {
    // Raw bytes run no destructor of their own, so the test ends each object's life by hand.
    alignas(TrackedUpdater) unsigned char storage[sizeof(TrackedUpdater)];
    UpdateProcesser processer;
    Updater x("X");
    processer.AddUpdater(&x);
    auto* old = new (storage) TrackedUpdater("old");
    processer.AddUpdater(old);
    TrackedUpdater* fresh = nullptr;
    // Within one frame: the old updater dies without being removed and a new one
    // is made at its address and added.
    x.during = [&] {
        old->~TrackedUpdater();
        fresh = new (storage) TrackedUpdater("new");
        // The list is now X, the dead entry, the new one. If entries were matched by address
        // alone, the dead one would call the new object too and the log would read X, new, new.
        processer.AddUpdater(fresh);
        x.during = nullptr;
    };
    processer.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"X", "new"}));
    calls.clear();
    processer.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"X", "new"}));

    // Removing the new one takes its own entry, not the dead one before it.
    processer.RemoveUpdater(fresh);
    calls.clear();
    processer.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"X"}));
    fresh->~TrackedUpdater();
}

TEST_F(UpdateProcesserTest, AnAsleepUpdaterKeepsItsPlaceUntilWoken) {
    UpdateProcesser p;
    Updater a("a"), b("b"), c("c");
    p.AddUpdater(&a);
    p.AddUpdater(&b);
    p.AddUpdater(&c);
    p.SetAsleep(&b, true);
    b.enabled = false;  // not even read while asleep
    p.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    // Woken during the pass ahead of its place: it runs in that pass, where it was.
    calls.clear();
    // Waking lifts only the sleep mark; left disabled, b would still be skipped.
    b.enabled = true;
    a.during = [&] { p.SetAsleep(&b, false); };
    p.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    // Re-listed after removal, an updater is awake.
    a.during = nullptr;
    // Sleep belongs to the entry and goes with it on removal. As c was last, adding it again keeps
    // the order a, b, c.
    p.SetAsleep(&c, true);
    p.RemoveUpdater(&c);
    p.AddUpdater(&c);
    calls.clear();
    p.OnUpdate(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}
