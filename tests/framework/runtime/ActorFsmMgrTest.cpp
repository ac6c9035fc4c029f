/*
 * Tests how the actor state manager switches states by priority, when queued orders get to run,
 * and where ended objects go. State and ChangeOrder write their calls to the shared event log, and
 * the tests compare that log to pin down the exact order. The fixture attaches one manager to a
 * Unit, and the tests drive it directly through ChangeFSM, AddOrder, SetOrder, OnUpdate and Clear.
 * The pool tests compare counts with a baseline, because the pools are static and outlive a single
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "library/StaticSimplePool.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using runtimetest::Events;

namespace {

class Unit : public Actor {};
using Mgr = ActorFsmMgr_cmpt<Unit>;

// A state of a given priority that finishes after `frames` updates (0: never).
class State : public ActorFSM<Unit> {
public:
    State() = default;
    State(std::string name, E_FsmInterruptPriority priority, int frames = 0)
        : name(std::move(name)), priority(priority), frames(frames) {}
    E_FsmInterruptPriority InterruptPriorityType() const override { return priority; }
    void Start(Mgr*) override { Events().push_back(name + ".start"); }
    bool Update(Mgr* mgr, float) override {
        Events().push_back(name + ".update");
        if (replaceWith) {
            // Moving the successor out leaves replaceWith empty, so this branch runs once per
            // state.
            std::unique_ptr<ActorFSM<Unit>> next = std::move(replaceWith);
            mgr->ChangeFSM(std::move(next), E_FsmInterruptPriority::Always);
            Events().push_back(name + " still here");  // this state lives on until its call returns
            // Returning true reports this state as finished although the manager already holds its
            // successor. The manager must not take that result as the end of the new state.
            return true;
        }
        // With frames at 0 the first test fails and the state never finishes. With 2, the first
        // update counts down to 1 and returns false, and the second reaches 0 and returns true.
        return frames > 0 && --frames == 0;
    }
    void OnDestroy(Mgr*) override { Events().push_back(name + ".destroy"); }

    std::string name;
    E_FsmInterruptPriority priority = E_FsmInterruptPriority::Always;
    int frames = 0;
    std::unique_ptr<ActorFSM<Unit>> replaceWith;
};

// An order that installs a state and is done.
class ChangeOrder : public ActorOrder<Unit> {
public:
    explicit ChangeOrder(std::string name = "order", int frames = 1)
        : name(std::move(name)), frames(frames) {}
    bool Update(Mgr* mgr) override {
        Events().push_back(name + ".run");
        // The new state takes the order's name plus a suffix, so the log tells the two apart:
        // order a installs a-state. The order's frame count becomes the lifetime of that state.
        mgr->ChangeFSM(std::make_unique<State>(name + "-state", E_FsmInterruptPriority::Always, frames),
                       E_FsmInterruptPriority::Always);
        return true;
    }
    void OnDestroy(Mgr*) override { Events().push_back(name + ".destroy"); }
    std::string name;
    int frames;
};

class ActorFsmMgrTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        auto* go = engine::GameObject::Create("Unit");
        unit = go->AddComponent<Unit>();
        // The component list holds a plain pointer to the fixture's own manager. It has to be
        // there before InitActor, which takes the listed components through their initialisation.
        unit->components().push_back(&mgr);
        unit->InitActor(nullptr);
    }
    Unit* unit = nullptr;
    Mgr mgr;
};

}  // namespace

TEST_F(ActorFsmMgrTest, PriorityDecidesWhetherAChangeIsRefused) {
    // Here running is the priority of the state already installed, and asked is the priority
    // passed with the request to replace it.
    struct Case {
        E_FsmInterruptPriority running, asked;
        bool changes;
    };
    using P = E_FsmInterruptPriority;
    // A running Death state refuses Always but yields to Death, and Self likewise yields to Self.
    // A Never state does not even yield to Death.
    const Case cases[] = {
        {P::Death, P::Always, false}, {P::Death, P::Death, true},   {P::Self, P::Always, false},
        {P::Self, P::Self, true},     {P::Always, P::Always, true}, {P::Never, P::Death, false},
    };
    for (const auto& c : cases) {
        // Clear removes the state whatever its priority. Without it, the Death state kept by the
        // first case would refuse the Always request that installs the next case's old state.
        mgr.Clear();
        ASSERT_TRUE(mgr.ChangeFSM(std::make_unique<State>("old", c.running), P::Always));
        // The variable has the base pointer type so that ChangeFSM works on it directly. A
        // unique_ptr<State> would first be converted into a temporary, leaving next empty even
        // after a refusal and defeating the ownership check below.
        auto next = std::unique_ptr<ActorFSM<Unit>>(std::make_unique<State>("new", P::Always));
        const int32_t version = mgr.version;
        EXPECT_EQ(mgr.ChangeFSM(std::move(next), c.asked), c.changes);
        EXPECT_EQ(static_cast<State*>(mgr.FSM())->name, c.changes ? "new" : "old");
        // The version rises by exactly one for an accepted change and stays put for a refused one.
        EXPECT_EQ(mgr.version, version + (c.changes ? 1 : 0));
        EXPECT_EQ(next == nullptr, c.changes);  // a refused state stays with the caller
    }
}

TEST_F(ActorFsmMgrTest, AStateReplacedInsideItsOwnUpdateIsNotRemoved) {
    auto first = std::make_unique<State>("first", E_FsmInterruptPriority::Always);
    first->replaceWith = std::make_unique<State>("second", E_FsmInterruptPriority::Always);
    mgr.ChangeFSM(std::move(first), E_FsmInterruptPriority::Always);
    Events().clear();
    mgr.OnUpdate(0.1F);
    // The old state's destroy and the new state's start both happen inside ChangeFSM, before
    // control returns to the old state's update. The successor gets no update in this frame, and
    // no second.destroy may appear.
    EXPECT_EQ(Events(), (std::vector<std::string>{"first.update", "first.destroy", "second.start",
                                                  "first still here"}));
    ASSERT_NE(mgr.FSM(), nullptr);
    EXPECT_EQ(static_cast<State*>(mgr.FSM())->name, "second");
}

TEST_F(ActorFsmMgrTest, OrdersRunWhileNoStateRunsAndWaitForAForceState) {
    mgr.AddOrder(std::make_unique<ChangeOrder>("a"));  // alone and idle: runs at once
    EXPECT_EQ(static_cast<State*>(mgr.FSM())->name, "a-state");
    mgr.AddOrder(std::make_unique<ChangeOrder>("b"));  // waits
    EXPECT_EQ(mgr.OrderCount(), 1);
    Events().clear();
    mgr.OnUpdate(0.1F);  // a-state finishes
    mgr.OnUpdate(0.1F);  // b runs and its state starts and updates
    // The frame in which a-state ends does not start b. The next frame runs b, starts its state
    // and updates it, and since that state lasts one frame it is destroyed in the same call.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a-state.update", "a-state.destroy", "b.run",
                                                  "b-state.start", "b-state.update", "b-state.destroy"}));

    mgr.ChangeFSM(std::make_unique<State>("forced", E_FsmInterruptPriority::Force, 2),
                  E_FsmInterruptPriority::Force);
    mgr.SetOrder(std::make_unique<ChangeOrder>("c"));
    // SetOrder does not break into a Force state, so c has to wait for its two updates to pass.
    EXPECT_EQ(static_cast<State*>(mgr.FSM())->name, "forced");
    Events().clear();
    mgr.OnUpdate(0.1F);
    mgr.OnUpdate(0.1F);  // forced ends here
    EXPECT_EQ(Events().back(), "forced.destroy");
    mgr.OnUpdate(0.1F);  // the order starts on the first frame after
    // After the clear, the log holds two updates and the destroy of the forced state at indexes 0
    // to 2, which puts the order's run at index 3.
    EXPECT_EQ(Events()[3], "c.run");
}

TEST_F(ActorFsmMgrTest, SetOrderInterruptsASelfStateAndClearDestroysEverything) {
    mgr.ChangeFSM(std::make_unique<State>("frozen", E_FsmInterruptPriority::Self),
                  E_FsmInterruptPriority::Self);
    mgr.AddOrder(std::make_unique<ChangeOrder>("queued"));
    Events().clear();
    mgr.SetOrder(std::make_unique<ChangeOrder>("now", 0));
    // SetOrder ends the Self state first and then runs the new order at once. The queued order is
    // dropped without a run or an OnDestroy call, so it leaves no trace here.
    EXPECT_EQ(Events(), (std::vector<std::string>{"frozen.destroy", "now.run", "now-state.start"}));
    // The state installed by now has a frame count of 0 and never finishes by itself, so this
    // order is still waiting when the actor is released.
    mgr.AddOrder(std::make_unique<ChangeOrder>("later"));
    Events().clear();
    unit->PreReleaseActor();  // the manager's release clears it
    // Clearing ends the running state before the waiting orders, and unlike SetOrder it does call
    // OnDestroy on an order that never ran.
    EXPECT_EQ(Events(), (std::vector<std::string>{"now-state.destroy", "later.destroy"}));
    EXPECT_EQ(mgr.FSM(), nullptr);
    EXPECT_EQ(mgr.OrderCount(), 0);
}

TEST_F(ActorFsmMgrTest, EndedStatesGoBackToTheirPool) {
    auto& pool = Korvo::StaticSimplePool<State>::Pool();
    const int32_t before = pool.Count();
    mgr.ChangeFSM(std::make_unique<State>("x", E_FsmInterruptPriority::Always),
                  E_FsmInterruptPriority::Always);
    // A null state ends the running one without a successor.
    mgr.ChangeFSM(nullptr, E_FsmInterruptPriority::Always);
    EXPECT_EQ(pool.Count(), before + 1);
}

// Ended states and orders wait until the outermost call returns, then go back to
// their pools (or, dropped by SetOrder, are destroyed). Every way in must mark
// that something waits, or the object would stay in the manager's lists.
TEST_F(ActorFsmMgrTest, EveryWayAStateOrOrderEndsHandsItBackWhenTheCallReturns) {
    auto& states = Korvo::StaticSimplePool<State>::Pool();
    auto& orders = Korvo::StaticSimplePool<ChangeOrder>::Pool();
    struct Case {
        const char* name;
        void (*run)(Mgr&);
        // Expected growth of the two pools, measured from just before the case runs.
        int32_t statesBack, ordersBack;
    };
    const Case cases[] = {
        {"a state finishing in its update",
         [](Mgr& m) {
             m.ChangeFSM(std::make_unique<State>("s", E_FsmInterruptPriority::Always, 1),
                         E_FsmInterruptPriority::Always);
             m.OnUpdate(0.1F);
         },
         1, 0},
        {"a state replaced",
         [](Mgr& m) {
             // The state s is handed back when t replaces it, while t keeps running and is not
             // counted.
             m.ChangeFSM(std::make_unique<State>("s", E_FsmInterruptPriority::Always),
                         E_FsmInterruptPriority::Always);
             m.ChangeFSM(std::make_unique<State>("t", E_FsmInterruptPriority::Always),
                         E_FsmInterruptPriority::Always);
         },
         1, 0},
        {"an order done at once", [](Mgr& m) { m.AddOrder(std::make_unique<ChangeOrder>("o", 0)); }, 0, 1},
        {"orders and the state cleared",
         [](Mgr& m) {
             // This order runs at once and its endless state keeps p waiting. Clear then hands
             // back that state and p, which together with the finished o makes one state and two
             // orders.
             m.AddOrder(std::make_unique<ChangeOrder>("o", 0));
             m.AddOrder(std::make_unique<ChangeOrder>("p", 0));
             m.Clear();
         },
         1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A state left running by the previous case goes back to its pool here, before the
        // baseline is read, so it cannot inflate this case's count.
        mgr.Clear();
        const int32_t statesBefore = states.Count(), ordersBefore = orders.Count();
        c.run(mgr);
        EXPECT_EQ(states.Count(), statesBefore + c.statesBack);
        EXPECT_EQ(orders.Count(), ordersBefore + c.ordersBack);
    }

    // Orders dropped by SetOrder are destroyed, not pooled, once the call returns.
    struct Counted : ChangeOrder {
        explicit Counted(int* deaths) : deaths(deaths) {}
        ~Counted() override { ++*deaths; }
        int* deaths;
    };
    mgr.Clear();
    int deaths = 0;
    // The Force state keeps the counted order waiting in the queue. With no state running,
    // AddOrder would run it at once and SetOrder would have nothing to drop.
    mgr.ChangeFSM(std::make_unique<State>("busy", E_FsmInterruptPriority::Force),
                  E_FsmInterruptPriority::Force);
    mgr.AddOrder(std::make_unique<Counted>(&deaths));
    mgr.SetOrder(std::make_unique<ChangeOrder>("c"));
    EXPECT_EQ(deaths, 1);
}
