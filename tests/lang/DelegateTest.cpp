/*
 * Covers callbacks that can be compared, report whether their target still lives, and be collected
 * in events. Equality rests on the target together with the method or lambda code, which is what
 * lets an event remove a handler given a freshly built equal one. Liveness comes either from a
 * Trackable base or from a shared_ptr, and a call on a dead target does nothing. An event calls
 * the handlers present when the emission began, so handlers may change the list while it runs.
 */
#include "lang/Delegate.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int g_free = 0;
void FreeHandler(int v) { g_free += v; }

// Deriving from Trackable lets a delegate built from a raw pointer notice that the object was
// destroyed.
struct Counter : lang::Trackable {
    int total = 0;
    void Add(int v) { total += v; }
    void Other(int v) { total -= v; }
};

struct Plain {
    int total = 0;
    void Add(int v) { total += v; }
};

}  // namespace

TEST(Delegate, IdentityIsTargetAndMethod) {
    Counter a, b;
    lang::Action<int> x(&a, &Counter::Add);
    EXPECT_EQ(x, lang::Action<int>(&a, &Counter::Add));
    EXPECT_NE(x, lang::Action<int>(&b, &Counter::Add));
    EXPECT_NE(x, lang::Action<int>(&a, &Counter::Other));
    EXPECT_EQ(x.Hash(), lang::Action<int>(&a, &Counter::Add).Hash());
    EXPECT_EQ(lang::Action<int>(), lang::Action<int>(nullptr));
    EXPECT_NE(x, lang::Action<int>());
}

TEST(Delegate, TargetlessCallbacksAreRecognisable) {
    lang::Action<int> f(&FreeHandler);
    auto l = lang::Action<int>::Lambda([](int) {});
    Plain p;
    // The owner passed beside the lambda becomes the target, even though the call itself goes
    // through the captured reference.
    lang::Action<int> owned(&p, [&p](int v) { p.total += v; });
    EXPECT_FALSE(f.HasTarget());
    EXPECT_FALSE(l.HasTarget());
    EXPECT_TRUE(owned.HasTarget());
    EXPECT_EQ(owned.Target(), &p);
    f(3);
    EXPECT_EQ(g_free, 3);
}

TEST(Delegate, LambdaIdentityComesFromOwnerAndCode) {
    Plain p, q;
    // Each call creates a new closure from the same lambda expression, so the code part of the
    // identity matches and the owner alone decides. The last check keeps the owner and changes the
    // lambda.
    auto make = [](Plain* owner) { return lang::Action<int>(owner, [owner](int v) { owner->total += v; }); };
    EXPECT_EQ(make(&p), make(&p));
    EXPECT_NE(make(&p), make(&q));
    EXPECT_NE(make(&p), lang::Action<int>(&p, [](int) {}));
}

TEST(Delegate, DeadTargetIsSkipped) {
    auto c = std::make_unique<Counter>();
    lang::Action<int> a(c.get(), &Counter::Add);
    lang::Func<int> f(c.get(), [] { return 7; });
    a(2);
    EXPECT_EQ(c->total, 2);
    EXPECT_TRUE(a.IsTargetAlive());
    c.reset();
    EXPECT_FALSE(a.IsTargetAlive());
    a(5);  // must not touch freed memory
    // With its target gone the function does not run, and the caller gets 0 instead of 7.
    EXPECT_EQ(f(), 0);

    // Plain is not Trackable, so liveness has to come from the shared_ptr. The delegate must not
    // own the object: dropping the single outside reference is expected to end its life.
    auto shared = std::make_shared<Plain>();
    lang::Action<int> s(shared, &Plain::Add);
    s(1);
    EXPECT_EQ(shared->total, 1);
    shared.reset();
    EXPECT_FALSE(s.IsTargetAlive());
    s(1);
}

TEST(Delegate, EmptyInvokeThrows) {
    lang::Action<> empty;
    EXPECT_THROW(empty(), lang::NullReferenceException);
}

TEST(Event, SnapshotAndLastOccurrenceRemoval) {
    lang::Event<int> ev;
    Counter c;
    lang::Action<int> add(&c, &Counter::Add);
    ev += add;
    ev += add;
    ev.Invoke(1);
    EXPECT_EQ(c.total, 2);
    // A separately built equal delegate removes one of the two registrations, so the next emission
    // raises the total from 2 to 3, not to 4.
    EXPECT_TRUE(ev.Remove(lang::Action<int>(&c, &Counter::Add)));
    ev.Invoke(1);
    EXPECT_EQ(c.total, 3);

    // A handler removing itself and adding another during an emission.
    lang::Event<int> ev2;
    int calls = 0, late = 0;
    Plain owner;
    lang::Action<int> lateHandler(&owner, [&late](int) { ++late; });
    // Declared before it is assigned because the lambda refers to it by reference to remove
    // itself. It must outlive the emissions that use it.
    lang::Action<int> self;
    self = lang::Action<int>(&owner, [&](int) {
        ++calls;
        ev2.Remove(self);
        ev2.Add(lateHandler);
    });
    ev2.Add(self);
    ev2.Invoke(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late, 0);
    ev2.Invoke(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late, 1);
}
