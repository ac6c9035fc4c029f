/*
 * Checks that a singleton made on first use is built once even when several threads ask together,
 * that building a second object by hand throws, and that the manager variant moves between its
 * states. Both test types pass themselves to the template, so they have separate static instances.
 * Such an instance outlives the test that made it, so the tests reset it at their start and end.
 */
#include "framework/foundation/SingletonCSharp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace KorvoCommon;

namespace {

// Atomic because a singleton that failed the test could run several constructors at the same
// moment.
std::atomic<int> g_constructed{0};

class Counted : public SingletonCSharp<Counted> {
public:
    Counted() { g_constructed.fetch_add(1); }
};

class Manager : public SingletonManagerCSharp<Manager> {
public:
    Manager() = default;
};

TEST(SingletonCSharp, ThreadsAskingAtOnceGetOneInstance) {
    Counted::ResetInstanceForTests();
    g_constructed = 0;
    // The threads spin on this flag so that their first calls to Instance overlap instead of
    // following the order of thread creation.
    std::atomic<bool> go{false};
    // Sized before the threads start: each thread writes its own element, so no lock is needed,
    // and the reads come after the joins.
    std::vector<Counted*> seen(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            seen[i] = &Counted::Instance();
        });
    }
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_constructed.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, Counted::InsanceNonAlloc());
    Counted::ResetInstanceForTests();
}

TEST(SingletonCSharp, DirectConstruction) {
    Counted::ResetInstanceForTests();
    EXPECT_EQ(Counted::InsanceNonAlloc(), nullptr);
    {
        Counted direct;  // allowed while none exists, and it does not become the instance
        EXPECT_EQ(Counted::InsanceNonAlloc(), nullptr);
    }
    Counted::Instance();
    try {
        Counted second;
        FAIL() << "a second instance was allowed";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can't create singleton instance more than once.");
    }
    Counted::ResetInstanceForTests();
}

TEST(SingletonCSharp, ManagerStates) {
    Manager::ResetInstanceForTests();
    Manager& m = Manager::Instance();
    EXPECT_EQ(m.InitState(), InitableState::NotInited);
    m.Init();
    EXPECT_EQ(m.InitState(), InitableState::Standby);
    m.ResetAll();
    EXPECT_EQ(m.InitState(), InitableState::Standby);
    m.UnInit();
    EXPECT_EQ(m.InitState(), InitableState::NotInited);
    m.Init();
    EXPECT_EQ(m.InitState(), InitableState::Standby);
    Manager::ResetInstanceForTests();
}

}  // namespace
