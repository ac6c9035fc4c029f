/*
 * Sends pointer events to objects built from small recording handlers and checks who received
 * them, in what order and with what result. The fixture points a global log at its own vector,
 * handlers append a line to it as they run, and a test compares the lines with what it expects.
 * Events travel either to one object or from a leaf up through its parents until something handles
 * them. Handlers that throw or destroy a neighbour show that one delivery does not spoil the rest.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/render/EventTrigger.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Set only between the fixture's SetUp and TearDown. The handlers dereference it unchecked, so
// events must not be sent outside that span.
std::vector<std::string>* gLog = nullptr;

class Pressable final : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string tag;
    bool throwOnDown = false;
    bool destroyOther = false;
    Pressable* other = nullptr;
    void OnPointerDown(PointerEventData& e) override {
        gLog->push_back(tag + " down " + std::to_string(e.pointerId()));
        // Runs while the dispatcher is still working through this object's handlers. The line is
        // logged before this and before the throw, so a failing handler still leaves its trace.
        if (destroyOther && other) Object::DestroyImmediate(other);
        if (throwOnDown) throw std::runtime_error("handler failed");
    }
    void OnPointerUp(PointerEventData&) override { gLog->push_back(tag + " up"); }
};

class ExecuteEventsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
    }
    void TearDown() override {
        gLog = nullptr;
        EngineTest::TearDown();
    }
    Pressable* Add(GameObject* go, const char* tag) {
        auto* p = go->AddComponent<Pressable>();
        p->tag = tag;
        return p;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ExecuteEventsTest, DeliversToReceivingHandlersInAttachOrder) {
    auto* go = GameObject::Create("button");
    Add(go, "a");
    auto* b = Add(go, "b");
    auto* c = Add(go, "c");
    // Disabled handlers are passed over, so "c" is missing from the expected lines.
    c->SetEnabled(false);
    PointerEventData e(7);
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerDownHandler>(go, e));
    EXPECT_EQ(log, (std::vector<std::string>{"a down 7", "b down 7"}));

    log.clear();
    b->throwOnDown = true;  // logged; the others still get it
    LogCapture capture;
    ExecuteEvents::Execute<IPointerDownHandler>(go, e);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(capture.Count(LogType::Error), 1);

    // False means nothing received the event: an inactive object, a null one and one without a
    // handler of that kind all give it.
    go->SetActive(false);
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerUpHandler>(go, e));
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerUpHandler>(nullptr, e));
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerExitHandler>(GameObject::Create("empty"), e));
}

TEST_F(ExecuteEventsTest, HandlerDestroyedOnTheWayIsSkipped) {
    auto* go = GameObject::Create("button");
    auto* a = Add(go, "a");
    auto* b = Add(go, "b");
    a->destroyOther = true;
    a->other = b;
    PointerEventData e(0);
    ExecuteEvents::Execute<IPointerDownHandler>(go, e);
    // "b" was attached after "a" and would have been second, but it was gone when its turn came.
    EXPECT_EQ(log, std::vector<std::string>{"a down 0"});
}

TEST_F(ExecuteEventsTest, HierarchyFindsTheNearestHandlerAndTriggersCount) {
    auto* root = GameObject::Create("root");
    auto* middle = GameObject::Create("middle");
    auto* leaf = GameObject::Create("leaf");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    Add(root, "root");
    PointerEventData e(1);
    // Neither leaf nor middle has a handler yet, so the walk ends at root, which is also the
    // returned object.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(leaf, e), root);
    EXPECT_EQ(log, std::vector<std::string>{"root down 1"});

    auto* trigger = middle->AddComponent<EventTrigger>();
    int downs = 0;
    EventTrigger::Entry entry;
    entry.eventID = EventTriggerType::PointerDown;
    entry.callback.Add(lang::Action<BaseEventData*>::Lambda([&](BaseEventData*) { ++downs; }));
    trigger->triggers().push_back(std::move(entry));
    // The trigger makes middle a handler nearer to the leaf than root.
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerDownHandler>(leaf), middle);
    ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(leaf, e);
    EXPECT_EQ(downs, 1);
    ExecuteEvents::ExecuteHierarchy<IPointerUpHandler>(leaf, e);  // the trigger has no up entry
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerDownHandler>(nullptr), nullptr);
}
