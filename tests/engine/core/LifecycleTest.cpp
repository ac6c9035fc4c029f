// Hook order and timing of behaviours through the frame loop.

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

namespace {

// Shared by the behaviours below, including the classes local to a test, and emptied in SetUp.
std::vector<std::string> events;

// Records every hook as "<label>.<Hook>".
class Probe : public MonoBehaviour {
public:
    static inline const char* nextLabel = "p";  // the label of the next Probe made
    // Copied during construction, so the label is already set when Awake runs inside AddComponent.
    std::string label = nextLabel;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { events.push_back(label + "." + hook); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
    // The static label outlives a test, so the default is restored here in case a test leaves
    // another one behind.
    void TearDown() override {
        Probe::nextLabel = "p";
        EngineTest::TearDown();
    }
    // Sets the label only around AddComponent, so that probes added later without a label get "p"
    // again.
    static Probe* AddProbe(GameObject* go, const char* label) {
        Probe::nextLabel = label;
        auto* p = go->AddComponent<Probe>();
        Probe::nextLabel = "p";
        return p;
    }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>();  // Awake and OnEnable inside the call
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    events.clear();

    Step(1, 0.02F);  // exactly one fixed step
    // In its first frame a behaviour gets Start before FixedUpdate, and Update comes after the
    // fixed steps.
    EXPECT_EQ(events, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
    events.clear();

    Step(1, 0.01F);  // half a fixed step: none this frame
    EXPECT_EQ(events, (std::vector<std::string>{"p.Update", "p.LateUpdate"}));
    events.clear();

    Step(1, 0.04F);  // 0.07 accumulated: the steps at 0.04 and 0.06 are due
    EXPECT_EQ(events,
              (std::vector<std::string>{"p.FixedUpdate", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

// A final class's frame hooks are found by its public declarations (no probe can derive
// from it): an override gets its calls, and one declared protected there counts as
// overridden.
TEST_F(LifecycleTest, FinalClassesGetTheFrameHooksTheyOverride) {
    struct Public final : MonoBehaviour {
        void Update() override { events.push_back("public.Update"); }
    };
    class Hidden final : public MonoBehaviour {
    protected:
        void LateUpdate() override { events.push_back("hidden.LateUpdate"); }
    };
    auto* go = GameObject::Create("a");
    go->AddComponent<Public>();
    go->AddComponent<Hidden>();
    // Each class overrides a single hook, so every frame adds one line from each and shows Update
    // before LateUpdate.
    Step(2, 0.01F);
    EXPECT_EQ(events, (std::vector<std::string>{"public.Update", "hidden.LateUpdate", "public.Update",
                                                "hidden.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    // Disabled before any frame has run, so Start is still owed. It comes in the first frame after
    // enabling, and not again in the second.
    p->SetEnabled(false);
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    events.clear();
    p->SetEnabled(true);
    Step(2, 0.005F);
    EXPECT_EQ(events, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                                                "p.Update", "p.LateUpdate"}));
}

// Adds a Probe to its object from Update, once.
class Spawner : public MonoBehaviour {
public:
    bool done = false;
    void AddProbeFromHere() {
        Probe::nextLabel = "late";
        gameObject()->AddComponent<Probe>();
        Probe::nextLabel = "p";
    }
    void Update() override {
        events.push_back("spawner.Update");
        // Without this check a new Probe would be added in every frame.
        if (done) return;
        done = true;
        AddProbeFromHere();
    }
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Spawner>();
    Step(1, 0.005F);
    // Awake and OnEnable inside AddComponent; no Start, Update or LateUpdate in
    // the frame it was added.
    EXPECT_EQ(events, (std::vector<std::string>{"spawner.Update", "late.Awake", "late.OnEnable"}));
    events.clear();
    // The new probe's Start comes before any Update of this frame, even that of the Spawner, which
    // was added earlier.
    Step(1, 0.005F);
    EXPECT_EQ(events,
              (std::vector<std::string>{"late.Start", "spawner.Update", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoHooksUntilActivated) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // Added while the parent is inactive, so even Awake is held back and runs only inside the
    // later SetActive(true).
    AddProbe(child, "c");
    EXPECT_FALSE(child->activeInHierarchy());
    Step(3);
    EXPECT_TRUE(events.empty());

    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    events.clear();
    Step(1, 0.005F);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));
    events.clear();

    // Deactivating gives OnDisable but no OnDestroy, and the frames that follow call nothing.
    parent->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable"}));
    events.clear();
    Step(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(LifecycleTest, ActivationRunsParentsBeforeChildren) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    root->SetActive(false);
    // Added in the order b, root, a, so the expected order can come only from the hierarchy. Each
    // object gets Awake and OnEnable together before the next one is reached.
    AddProbe(b, "b");
    AddProbe(root, "root");
    AddProbe(a, "a");
    root->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable",
                                                "b.Awake", "b.OnEnable"}));
}

class Thrower : public MonoBehaviour {
public:
    void Update() override { throw std::runtime_error("boom in Update"); }
};

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    engine::LogCapture log;
    // Created before the good object, so its exception is thrown while the other still has its
    // Update to come. Two frames give two errors, which shows that a throwing behaviour is not
    // switched off.
    GameObject::Create("bad")->AddComponent<Thrower>();
    AddProbe(GameObject::Create("good"), "good");
    Step(2, 0.005F);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "boom in Update"));
    EXPECT_EQ(events, (std::vector<std::string>{"good.Awake", "good.OnEnable", "good.Start", "good.Update",
                                                "good.LateUpdate", "good.Update", "good.LateUpdate"}));
}

// Awake throws: logged, the component stays attached and enabled.
class BadAwake : public MonoBehaviour {
public:
    // The exception must not leave AddComponent: the caller still gets the component, and OnEnable
    // still runs after the failed Awake.
    void Awake() override { throw std::runtime_error("second instance"); }
    void OnEnable() override { events.push_back("bad.OnEnable"); }
};

TEST_F(LifecycleTest, ExceptionInAwakeIsLoggedInsideAddComponent) {
    engine::LogCapture log;
    auto* go = GameObject::Create("a");
    auto* bad = go->AddComponent<BadAwake>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "second instance"));
    EXPECT_EQ(go->GetComponent<BadAwake>(), bad);
    EXPECT_EQ(events, (std::vector<std::string>{"bad.OnEnable"}));
}

// Reads the same deltaTime() from both hooks: within FixedUpdate it must give the fixed step,
// within Update the scaled length of the frame.
class DeltaReader : public MonoBehaviour {
public:
    std::vector<float> fixedDeltas, deltas;
    void FixedUpdate() override { fixedDeltas.push_back(engine::Time::deltaTime()); }
    void Update() override { deltas.push_back(engine::Time::deltaTime()); }
};

TEST_F(LifecycleTest, TimeScaleDrivesDeltaTimeAndFixedSteps) {
    auto* r = GameObject::Create("t")->AddComponent<DeltaReader>();
    engine::Time::SetTimeScale(0.5F);
    Step(4, 0.02F);  // 0.04 scaled seconds: two fixed steps
    EXPECT_EQ(r->fixedDeltas, (std::vector<float>{0.02F, 0.02F}));
    EXPECT_EQ(r->deltas, (std::vector<float>{0.01F, 0.01F, 0.01F, 0.01F}));
    // Four frames of 0.02 at half scale give 4 * 0.01 = 0.04 scaled seconds, while unscaled time
    // counts the full 0.08.
    EXPECT_NEAR(engine::Time::time(), 0.04F, 1e-6F);
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.08F, 1e-6F);
    EXPECT_EQ(engine::Time::frameCount(), 4);

    engine::Time::SetTimeScale(0.0F);
    // At scale 0 frames still run and Update reads a delta of 0, but no fixed step falls due, so
    // the count stays at two.
    Step(3, 0.02F);
    EXPECT_EQ(r->fixedDeltas.size(), 2u);
    EXPECT_EQ(r->deltas.back(), 0.0F);
    // Real time ignores the scale: 0.08 + 3 * 0.02 = 0.14.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.14F, 1e-6F);

    engine::Time::SetTimeScale(1.0F);
    Step(1, 5.0F);  // clamped to maximumDeltaTime
    EXPECT_FLOAT_EQ(r->deltas.back(), engine::Time::maximumDeltaTime());
    // A negative time scale and a negative frame length are both refused with an exception.
    EXPECT_THROW(engine::Time::SetTimeScale(-1.0F), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(engine::Engine::Step(-0.1F), lang::ArgumentOutOfRangeException);
}

}  // namespace
