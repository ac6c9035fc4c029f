#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "extensions/Event.h"
#include "extensions/Message.h"
#include "lang/Exceptions.h"

using namespace EngineExtensions;

namespace {

// A listener that logs "<name><funcId>" and runs an optional action while called.
struct Listener : IEventListener<int> {
    Listener(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void OnExecute(int, int32_t funcId) override {
        log.push_back(name + std::to_string(funcId));
        if (action) action();
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> action;
};

struct TrackedListener : IEventListener<int>, lang::Trackable {
    int calls = 0;
    void OnExecute(int, int32_t) override { ++calls; }
};

struct Doubler : IMessageListener<int> {
    std::vector<int> seen;
    void OnExecute(int& data, int32_t) override {
        seen.push_back(data);
        data *= 2;
    }
};

class EventTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Listener a{"A", log}, b{"B", log}, c{"C", log}, d{"D", log};
    Event<int> event;
};

}  // namespace

TEST_F(EventTest, RemovalDuringExecutionTakesEffectNextTime) {
    event.AddListener(&a, 0);
    event.AddListener(&b, 0);
    event.AddListener(&c, 0);
    a.action = [&] { event.RemoveListener(&b, 0); };
    event.Execute(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A0", "B0", "C0"}));
    log.clear();
    a.action = nullptr;
    event.Execute(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A0", "C0"}));
}

TEST_F(EventTest, AdditionDuringExecutionRunsNextTimeLast) {
    event.AddListener(&a, 0);
    event.AddListener(&b, 0);
    a.action = [&] {
        event.AddListener(&d, 0);
        a.action = nullptr;
    };
    event.Execute(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A0", "B0"}));
    log.clear();
    event.Execute(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A0", "B0", "D0"}));
}

TEST_F(EventTest, OnlyListenerRemovingItselfAndClearing) {
    event.AddListener(&a, 0);
    const auto idleWhileHeld = ListPool<EventListenerFunc<int>>::global().count();
    a.action = [&] { event.RemoveListener(&a, 0); };
    event.Execute(1);
    EXPECT_FALSE(event.hasListener());
    EXPECT_EQ(ListPool<EventListenerFunc<int>>::global().count(), idleWhileHeld + 1);  // the list went back

    a.action = nullptr;
    event.AddListener(&a, 0);
    event.AddListener(&b, 0);
    a.action = [&] { event.ClearListeners(); };
    event.Execute(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A0", "A0", "B0"}));
    EXPECT_FALSE(event.hasListener());
    event.Execute(1);  // no listeners: nothing
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(EventTest, FunctionIdsTellRegistrationsApart) {
    event.AddListener(&a, 1);
    event.AddListener(&a, 2);
    event.AddListener(&a, 1);  // the same pair twice is called twice
    event.Execute(0);
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "A2", "A1"}));
    log.clear();
    event.RemoveListener(&a, 1);
    event.RemoveListener(&c, 1);  // absent: nothing
    event.Execute(0);
    EXPECT_EQ(log, (std::vector<std::string>{"A2", "A1"}));
    EXPECT_THROW(event.AddListener(nullptr, 0), lang::ArgumentNullException);
}

TEST_F(EventTest, NestedExecutionIsRefusedButAnEmptyOneIsNot) {
    Event<int> other;
    event.AddListener(&a, 0);
    bool refused = false;
    a.action = [&] {
        other.Execute(2);  // another event without listeners: nothing
        try {
            event.Execute(3);
        } catch (const lang::InvalidOperationException&) {
            refused = true;
        }
    };
    event.Execute(1);
    EXPECT_TRUE(refused);
    EXPECT_EQ(log, (std::vector<std::string>{"A0"}));
}

TEST_F(EventTest, ThrowingListenerDoesNotLockTheEvent) {
    event.AddListener(&a, 0);
    event.AddListener(&b, 0);
    a.action = [&] {
        event.AddListener(&c, 0);  // a change during the failed execution
        throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(event.Execute(1), std::runtime_error);
    a.action = nullptr;
    log.clear();
    EXPECT_NO_THROW(event.Execute(1));
    EXPECT_EQ(log, (std::vector<std::string>{"A0", "B0", "C0"}));
}

TEST_F(EventTest, GoneTrackableListenerIsSkipped) {
    auto tracked = std::make_unique<TrackedListener>();
    event.AddListener(tracked.get(), 0);
    event.AddListener(&a, 0);
    event.Execute(1);
    EXPECT_EQ(tracked->calls, 1);
    tracked.reset();
    event.Execute(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A0", "A0"}));
}

TEST(Message, ListenersSeeEarlierChanges) {
    Message<int> message;
    Doubler first, second;
    message.AddListener(&first, 0);
    message.AddListener(&second, 0);
    int value = 3;
    message.Execute(value);
    EXPECT_EQ(first.seen, std::vector<int>{3});
    EXPECT_EQ(second.seen, std::vector<int>{6});
    EXPECT_EQ(value, 12);
    message.RemoveListener(&first, 0);
    message.RemoveListener(&second, 0);
    EXPECT_FALSE(message.hasListener());
}
