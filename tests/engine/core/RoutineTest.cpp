// Routines: waits, nesting, stopping and failures.

#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using engine::Coroutine;
using engine::GameObject;
using engine::MonoBehaviour;
using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::Time;

namespace {

// Starts coroutines on a MonoBehaviour, advances whole frames and checks when the routines resume,
// end or are torn down. Host's hooks, and many of its routines, append to the shared events list
// through Note, which tags an entry with the frame number, so one comparison covers both order and
// timing. SetUp empties that list before a test runs. A test calls a routine method to get a
// Routine, hands it to StartCoroutine, then moves on with Step and filters the list by prefix
// where hook entries would get in the way.
std::vector<std::string> events;

// The frame count is read at the call, so work done by StartCoroutine before the first Step is
// tagged @0.
void Note(const std::string& what) {
    events.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Destroyed with the routine frame that holds it.
struct Local {
    // Written by the destructor, so the flag pointed to must outlive the routine frame.
    bool* destroyed;
    ~Local() { *destroyed = true; }
};

class Host : public MonoBehaviour {
public:
    int ticks = 0;
    bool ready = false;

    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

    // The loop has no exit, so the routine ends only when its frame is destroyed. Local is built
    // when the body first runs; a frame destroyed before that leaves the flag alone.
    Routine Ticker(bool* localDestroyed) {
        Local local{localDestroyed};
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine Scaled() {
        co_await engine::WaitForSeconds(0.1F);
        Note("scaled");
    }
    Routine Unscaled() {
        co_await engine::WaitForSecondsRealtime(0.1F);
        Note("unscaled");
    }
    Routine Child() {
        Note("child.begin");
        co_await NextFrame{};
        Note("child.end");
    }
    // Each co_await holds Parent until that Child has finished, so two children cost two frames:
    // one wait each.
    Routine Parent() {
        Note("parent.begin");
        co_await Child();
        Note("parent.after");
        co_await Child();
        Note("parent.end");
    }
    Routine FailingChild() {
        co_await NextFrame{};
        throw std::runtime_error("child failed");
    }
    // FailingChild throws a frame after the await began, but the exception still comes out of the
    // co_await expression and so lands in this try block.
    Routine Catching() {
        try {
            co_await FailingChild();
        } catch (const std::runtime_error& e) {
            Note(std::string("caught ") + e.what());
        }
    }
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine Points() {
        co_await engine::WaitForFixedUpdate();
        Note("afterFixed");
        co_await engine::WaitForEndOfFrame();
        Note("endOfFrame");
    }
    // The lambdas read ready through this each time they are evaluated, so the host must be alive
    // while the routine waits. A ready that stays true passes the first wait and holds the second.
    Routine Conditions() {
        co_await engine::WaitUntil([this] { return ready; });
        Note("until");
        co_await engine::WaitWhile([this] { return ready; });
        Note("while");
    }
    Routine Reusing() {
        // One wait object is awaited three times. Its 0.04 s must count afresh at each await, or
        // the later ticks would come too early.
        engine::WaitForSeconds wait(0.04F);
        for (int i = 0; i < 3; ++i) {
            co_await wait;
            Note("tick");
        }
    }
    // The body of Child belongs to other, but StartCoroutine is called on this host, which
    // therefore runs it. Child reaches its first wait before the handle is awaited.
    Routine Waiter(Host* other) {
        co_await StartCoroutine(other->Child());
        Note("waited");
    }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
    // Flags set by routine locals; routines may live until TearDown, so they live in the fixture.
    bool destroyed = false, aGone = false, bGone = false, cGone = false;
    static Host* MakeHost(const char* name = "host") {
        return GameObject::Create(name)->AddComponent<Host>();
    }
    // rfind with position 0 can match only at the start, so "scaled" does not pick up
    // "unscaled@5", nor "Update" a "LateUpdate" entry.
    static std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    // Matches by prefix too, so "Update" does not cover "LateUpdate" and callers name each hook.
    // An empty list drops nothing.
    static std::vector<std::string> Without(std::initializer_list<const char*> hooks) {
        std::vector<std::string> out;
        for (const auto& e : events) {
            bool skip = false;
            for (const char* h : hooks)
                skip = skip || e.rfind(h, 0) == 0;
            if (!skip) out.push_back(e);
        }
        return out;
    }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndResumesAfterUpdate) {
    Host* host = MakeHost();
    host->StartCoroutine(host->Ticker(&destroyed));
    // The start itself ran the body up to its first wait; three frames then bring the count to 4.
    EXPECT_EQ(host->ticks, 1);
    Step(3);
    EXPECT_EQ(host->ticks, 4);
}

TEST_F(RoutineTest, ScaledWaitsStopWithTimeScaleZeroUnscaledOnesDoNot) {
    Host* host = MakeHost();
    Time::SetTimeScale(0.0F);
    host->StartCoroutine(host->Scaled());
    host->StartCoroutine(host->Unscaled());
    Step(10, 0.02F);  // 0.2 s unscaled, 0 s scaled
    EXPECT_EQ(Only("unscaled").size(), 1u);
    EXPECT_TRUE(Only("scaled").empty());
    Time::SetTimeScale(1.0F);
    // Six steps of 0.02 s give 0.12 s of scaled time, past the 0.1 s wait that had stood still
    // until now.
    Step(6, 0.02F);
    EXPECT_EQ(Only("scaled").size(), 1u);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndFirst) {
    Host* host = MakeHost();
    host->StartCoroutine(host->Parent());
    Step(3);
    // The parent resumes in the very frame its child ends, and the second child begins there as
    // well: child.end, parent.after and child.begin all carry @1.
    EXPECT_EQ(Without({"Update", "LateUpdate", "FixedUpdate"}),
              (std::vector<std::string>{"parent.begin@0", "child.begin@0", "child.end@1", "parent.after@1",
                                        "child.begin@1", "child.end@2", "parent.end@2"}));
}

TEST_F(RoutineTest, FailuresReachTheAwaitOrEndTheRoutineLogged) {
    engine::LogCapture log;
    Host* host = MakeHost();
    host->StartCoroutine(host->Catching());
    Coroutine failing = host->StartCoroutine(host->Failing());
    Step(2);
    EXPECT_EQ(Only("caught"), (std::vector<std::string>{"caught child failed@1"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "routine failed"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(Only("Update").size(), 2u);  // the frame went on
}

TEST_F(RoutineTest, StopByHandleDestroysTheFrame) {
    Host* host = MakeHost();
    Coroutine c = host->StartCoroutine(host->Ticker(&destroyed));
    Step(2);
    EXPECT_TRUE(c.IsRunning());
    host->StopCoroutine(c);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(destroyed);
    Step(2);
    // One tick from the start and two from the first Step; the two frames after the stop add none.
    EXPECT_EQ(host->ticks, 3);
}

TEST_F(RoutineTest, HostDestructionAndDeactivationStopRoutinesDisablingDoesNot) {
    Host* a = MakeHost("a");
    Host* b = MakeHost("b");
    Host* c = MakeHost("c");
    Coroutine ca = a->StartCoroutine(a->Ticker(&aGone));
    b->StartCoroutine(b->Ticker(&bGone));
    c->StartCoroutine(c->Ticker(&cGone));

    // Disabling comes before any frame has run, so every later tick of c is made by a disabled
    // host.
    c->SetEnabled(false);
    Object::Destroy(a->gameObject());
    EXPECT_FALSE(aGone);  // still there until the end of the frame
    Step();
    EXPECT_TRUE(aGone);
    EXPECT_FALSE(ca.IsRunning());

    GameObject* holder = GameObject::Create("holder");
    b->transform()->SetParent(holder->transform());
    holder->SetActive(false);  // an inactive parent stops the routines below it
    EXPECT_TRUE(bGone);
    holder->SetActive(true);
    // Taken after reactivation, so the next check shows that a stopped routine does not pick up
    // again.
    const int bTicks = b->ticks;
    Step(2);
    EXPECT_EQ(b->ticks, bTicks);

    EXPECT_FALSE(cGone);
    EXPECT_EQ(c->ticks, 4);  // a disabled host keeps its routines: started, then 3 frames
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    engine::LogCapture log;
    Host* host = MakeHost();
    host->gameObject()->SetActive(false);
    Coroutine c = host->StartCoroutine(host->Ticker(&destroyed));
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(host->ticks, 0);  // never ran; its frame was destroyed unstarted (ASan checks it)
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "inactive"));
}

TEST_F(RoutineTest, FixedStepAndEndOfFramePoints) {
    Host* host = MakeHost();
    Step(1);  // Start
    // Drops the entries of frame 1, leaving exactly one frame to compare, with its single fixed
    // step.
    events.clear();
    host->StartCoroutine(host->Points());
    Step(1, 0.02F);
    EXPECT_EQ(events, (std::vector<std::string>{"FixedUpdate@2", "afterFixed@2", "Update@2", "LateUpdate@2",
                                                "endOfFrame@2"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileAndReusableWaits) {
    Host* host = MakeHost();
    host->StartCoroutine(host->Conditions());
    Step(2);
    EXPECT_TRUE(Only("until").empty());
    host->ready = true;
    // In frame 3 the first wait ends and the second begins at once, but ready is still true, so
    // "while" has to wait for frame 4.
    Step(1);
    EXPECT_EQ(Only("until"), (std::vector<std::string>{"until@3"}));
    EXPECT_TRUE(Only("while").empty());  // still ready
    host->ready = false;
    Step(1);
    EXPECT_EQ(Only("while"), (std::vector<std::string>{"while@4"}));

    events.clear();
    host->StartCoroutine(host->Reusing());
    Step(7, 0.02F);  // started at frame 4 (0.08 s): due at 0.12, 0.16, 0.20
    EXPECT_EQ(Only("tick"), (std::vector<std::string>{"tick@6", "tick@8", "tick@10"}));
}

TEST_F(RoutineTest, AwaitingAStartedRoutine) {
    Host* a = MakeHost("a");
    Host* b = MakeHost("b");
    a->StartCoroutine(a->Waiter(b));
    Step(2);
    // The waiter resumes in the same frame in which the routine it awaited ended.
    EXPECT_EQ(Without({"Update", "LateUpdate", "FixedUpdate"}),
              (std::vector<std::string>{"child.begin@0", "child.end@1", "waited@1"}));
}

}  // namespace
