// Delayed calls on a behaviour: timing, repetition, cancelling, inactive hosts.

#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Time;

namespace {

std::vector<std::string> events;

// Each event carries the frame number, as in "Fire@3", so one comparison checks both order and
// timing.
class Caller : public MonoBehaviour {
public:
    void Update() override { events.push_back("Update@" + std::to_string(Time::frameCount())); }
    void Fire() { events.push_back("Fire@" + std::to_string(Time::frameCount())); }
    void Tick() { events.push_back("Tick@" + std::to_string(Time::frameCount())); }
};

class InvokeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        caller = GameObject::Create("caller")->AddComponent<Caller>();
    }
    // Returns the events without the Update lines. The rfind call with position 0 tests whether
    // the text begins with "Update".
    static std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind("Update", 0) != 0) out.push_back(e);
        return out;
    }
    Caller* caller = nullptr;
};

TEST_F(InvokeTest, RunsAfterUpdateOfTheFrameItIsDueIn) {
    caller->Invoke(&Caller::Fire, 0.05F);
    EXPECT_TRUE(caller->IsInvoking());
    EXPECT_TRUE(caller->IsInvoking(&Caller::Fire));
    EXPECT_FALSE(caller->IsInvoking(&Caller::Tick));
    Step(3, 0.02F);  // due at 0.05: frame 3 (0.06)
    EXPECT_EQ(events, (std::vector<std::string>{"Update@1", "Update@2", "Update@3", "Fire@3"}));
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokeTest, RepeatsAndCancels) {
    caller->InvokeRepeating(&Caller::Tick, 0.0F, 0.04F);
    caller->Invoke(&Caller::Fire, 1.0F);
    Step(5, 0.02F);
    // Frames end at 0.02, 0.04, 0.06, 0.08 and 0.10, and the calls are due at 0, 0.04 and 0.08, so
    // they fall in frames 1, 2 and 4. Each due time is counted from the previous due time:
    // counting from the first actual call at 0.02 would give frame 3.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Tick@1", "Tick@2", "Tick@4"}));
    caller->CancelInvoke(&Caller::Tick);
    EXPECT_TRUE(caller->IsInvoking(&Caller::Fire));
    Step(5, 0.02F);
    // Still the three ticks from before; Fire is due at 1.0 and only 0.2 s have passed.
    EXPECT_EQ(Calls().size(), 3u);
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    // A repeat interval of zero is refused with an exception.
    EXPECT_THROW(caller->InvokeRepeating(&Caller::Tick, 0.0F, 0.0F), lang::ArgumentOutOfRangeException);
}

TEST_F(InvokeTest, ScaledTimeAndDisabledHosts) {
    int lambdaCalls = 0;
    caller->Invoke([&] { ++lambdaCalls; }, 0.01F);
    caller->SetEnabled(false);  // a disabled behaviour still gets its calls
    Time::SetTimeScale(0.0F);
    Step(5);
    EXPECT_EQ(lambdaCalls, 0);
    Time::SetTimeScale(1.0F);
    Step(1);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST_F(InvokeTest, CallsDueWhileInactiveAreDropped) {
    caller->Invoke(&Caller::Fire, 0.03F);
    caller->InvokeRepeating(&Caller::Tick, 0.03F, 0.1F);
    GameObject* parent = GameObject::Create("parent");
    caller->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    Step(3, 0.02F);  // both due at 0.03 while inactive
    parent->SetActive(true);
    // Frames 4 to 6 reach 0.12, just short of the next tick at 0.13; frame 7 reaches 0.14 and runs
    // it. The single call is not made up for after activation.
    Step(3, 0.02F);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(caller->IsInvoking(&Caller::Tick));  // the repeating one keeps its rhythm: next at 0.13
    Step(1, 0.02F);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Tick@7"}));
}

TEST_F(InvokeTest, FailingCallIsLoggedAndRepeatingGoesOn) {
    engine::LogCapture log;
    int calls = 0;
    caller->InvokeRepeating(
        [&] {
            ++calls;
            throw std::runtime_error("call failed");
        },
        0.0F, 0.02F);
    // One call in each of the three frames: an exception is logged and does not cancel the
    // repetition.
    Step(3, 0.02F);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}

TEST_F(InvokeTest, DestroyedHostCallsNothing) {
    caller->Invoke(&Caller::Fire, 0.05F);
    // The object goes at the end of the first frame, well before the call due at 0.05, and takes
    // the pending call with it.
    engine::Object::Destroy(caller->gameObject());
    Step(5, 0.02F);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
