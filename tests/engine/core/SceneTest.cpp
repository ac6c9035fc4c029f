// Scenes, DontDestroyOnLoad, registered systems and application messages.

#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/MainThread.h"
#include "engine/core/ContactHooks.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using engine::Engine;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;

namespace {

// Checks scene loading and unloading, the order in which registered systems and behaviours take
// part in a frame, and how messages and hooks are delivered to behaviours. Keeper and Recorder
// append their callbacks to the shared events list, which SetUp empties, so whole sequences can be
// compared. The delivery tests further down use their own records instead: a hit counter in
// Receiver and the reached list filled by Labelled. Those tests call the delivery functions
// directly, without any physics contact.
std::vector<std::string> events;

// Only OnDestroy records the object's name. The other entries look the same for every Keeper, so
// tests with several of them can tell how many were reached but not which.
class Keeper : public engine::MonoBehaviour {
public:
    void OnDestroy() override { events.push_back(gameObject()->name() + ".OnDestroy"); }
    void Update() override { events.push_back("Update"); }
    void LateUpdate() override { events.push_back("LateUpdate"); }
    void FixedUpdate() override { events.push_back("FixedUpdate"); }
    void OnApplicationFocus(bool focus) override { events.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
};

TEST_F(SceneTest, StartsWithOneActiveScene) {
    Scene active = SceneManager::GetActiveScene();
    EXPECT_TRUE(active.IsValid());
    EXPECT_EQ(active.name(), "Main");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // With one scene, index 0 is the only valid one; index 1 below must throw rather than return
    // an invalid Scene.
    EXPECT_EQ(SceneManager::GetSceneAt(0), active);
    EXPECT_FALSE(Scene().IsValid());
    EXPECT_TRUE(Scene().name().empty());
    EXPECT_THROW(SceneManager::GetSceneAt(1), lang::ArgumentOutOfRangeException);

    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_EQ(a->scene(), active);
    // Roots are listed in creation order.
    EXPECT_EQ(active.GetRootGameObjects(), (std::vector<GameObject*>{a, b}));
}

TEST_F(SceneTest, SingleLoadReplacesScenesAndKeepsDontDestroyOnLoad) {
    std::vector<std::string> loads;
    // The builder fills the scene while it is loading. Its Arena object lands in the new scene
    // without being told so, as the check on Arena's scene shows.
    SceneManager::RegisterSceneBuilder("Scenes/Battle", [](Scene scene) {
        GameObject::Create("Arena");
        events.push_back("built " + scene.name());
    });
    // The handler holds loads by reference, so no scene may be loaded through it once this test's
    // locals are gone.
    SceneManager::sceneLoaded().Add(
        lang::Action<Scene, LoadSceneMode>::Lambda([&](Scene s, LoadSceneMode mode) {
            loads.push_back(s.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        }));
    int unloaded = 0;
    SceneManager::sceneUnloaded().Add(lang::Action<Scene>::Lambda([&](Scene) { ++unloaded; }));

    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Keeper>();
    GameObject* child = GameObject::Create("KeptChild");
    // The child is attached before the root is marked, so it has to be carried over along with its
    // parent.
    child->transform()->SetParent(kept->transform());
    engine::Object::DontDestroyOnLoad(kept);
    GameObject* lost = GameObject::Create("Lost");
    lost->AddComponent<Keeper>();
    // A Ref tests false once its object is destroyed, which the raw pointer lost cannot show.
    Ref<GameObject> lostRef = lost;
    Scene before = SceneManager::GetActiveScene();

    Scene battle = SceneManager::LoadScene("Scenes/Battle");
    EXPECT_TRUE(battle.IsValid());
    EXPECT_EQ(battle.name(), "Battle");
    // The path is the name the builder was registered under; the scene's name is its last part,
    // "Battle".
    EXPECT_EQ(battle.path(), "Scenes/Battle");
    EXPECT_EQ(SceneManager::GetActiveScene(), battle);
    EXPECT_FALSE(before.IsValid());
    EXPECT_FALSE(lostRef);
    // The old scene's objects are destroyed before the builder runs. Kept has a Keeper as well, so
    // the lack of "Kept.OnDestroy" shows that it survived.
    EXPECT_EQ(events, (std::vector<std::string>{"Lost.OnDestroy", "built Battle"}));
    EXPECT_EQ(loads, (std::vector<std::string>{"Battle single"}));
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(GameObject::Find("Arena")->scene(), battle);
    EXPECT_EQ(GameObject::Find("Kept/KeptChild"), child);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    // The DontDestroyOnLoad scene that now holds Kept is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    // An additive load adds a scene without touching the active one.
    SceneManager::RegisterSceneBuilder("Overlay", [](Scene) { GameObject::Create("Hud"); });
    Scene overlay = SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), battle);
    EXPECT_EQ(GameObject::Find("Hud")->scene(), overlay);
    EXPECT_TRUE(SceneManager::UnloadScene(overlay));
    EXPECT_EQ(GameObject::Find("Hud"), nullptr);

    engine::LogCapture log;
    // An unregistered name gives an invalid Scene and a logged error, not an exception.
    EXPECT_FALSE(SceneManager::LoadScene("Missing").IsValid());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Missing"));
}

TEST_F(SceneTest, DontDestroyOnLoadNeedsARoot) {
    engine::LogCapture log;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    engine::Object::DontDestroyOnLoad(child);
    // The call on a child is refused with a warning, and the child stays in its scene.
    EXPECT_EQ(child->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

// Records every phase a system can take part in here, prefixed with its name so that two instances
// can be told apart.
class Recorder : public engine::EngineSystem {
public:
    std::string name;
    explicit Recorder(std::string n) : name(std::move(n)) {}
    void OnFrameStart() override { events.push_back(name + ".FrameStart"); }
    void OnFixedStep() override { events.push_back(name + ".FixedStep"); }
    void OnAfterUpdate() override { events.push_back(name + ".AfterUpdate"); }
    void OnLateUpdate() override { events.push_back(name + ".LateUpdate"); }
    void OnEndOfFrame() override { events.push_back(name + ".EndOfFrame"); }
};

// Throws in the first phase, to show that one system's failure does not keep the others from their
// turn.
class Failing : public engine::EngineSystem {
public:
    void OnFrameStart() override { throw std::runtime_error("system failed"); }
};

TEST_F(SceneTest, SystemsJoinTheFrameInOrder) {
    GameObject::Create("k")->AddComponent<Keeper>();
    // Added in the reverse of their order values, so the expected sequence can only come from
    // sorting by 0, 5 and 10.
    Engine::AddSystem<Recorder>(10, "late");
    Engine::AddSystem<Recorder>(0, "early");
    Engine::AddSystem<Failing>(5);
    engine::MainThread::Post([] { events.push_back("posted"); });
    engine::LogCapture log;
    Step(1, 0.02F);
    // Posted work runs before any system. In the fixed, update and late phases the behaviours go
    // first and the systems follow, in ascending order. late.FrameStart is present although the
    // system at 5 threw just before it.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "posted", "early.FrameStart", "late.FrameStart", "FixedUpdate", "early.FixedStep",
                          "late.FixedStep", "Update", "early.AfterUpdate", "late.AfterUpdate", "LateUpdate",
                          "early.LateUpdate", "late.LateUpdate", "early.EndOfFrame", "late.EndOfFrame"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "system failed"));
    ASSERT_NE(Engine::GetSystem<Recorder>(), nullptr);
    // Two Recorders are registered; the lookup by type gives the one with the lowest order.
    EXPECT_EQ(Engine::GetSystem<Recorder>()->name, "early");
    EXPECT_TRUE(Engine::RemoveSystem(Engine::GetSystem<Failing>()));
    EXPECT_EQ(Engine::GetSystem<Failing>(), nullptr);
    // Reset drops the remaining systems, so both Recorder pointers are dead from here on.
    Engine::Reset();
    EXPECT_EQ(Engine::GetSystem<Recorder>(), nullptr);
}

// GetSystem keeps its answer per type only while the systems stay as they are: one
// removed inside a phase is gone at once, and one added there with an earlier order
// is the first once the lists settle.
TEST_F(SceneTest, GetSystemFollowsChangesMadeInsideAPhase) {
    struct Changer : engine::EngineSystem {
        static std::string NameOf(const Recorder* r) { return r ? r->name : "none"; }
        // Runs at order 0, ahead of both Recorders, while the engine is still going through its
        // systems. This is where an answer kept from before the phase could be stale.
        void OnFrameStart() override {
            Recorder* first = Engine::GetSystem<Recorder>();
            seen.push_back(NameOf(first));
            // The pointer in first is not used after this call, since the system may be gone.
            Engine::RemoveSystem(first);
            seen.push_back(NameOf(Engine::GetSystem<Recorder>()));
            added = Engine::AddSystem<Recorder>(-5, "added");
            seen.push_back(NameOf(Engine::GetSystem<Recorder>()));  // the added one waits in the queue
        }
        std::vector<std::string> seen;
        Recorder* added = nullptr;
    };
    Engine::AddSystem<Recorder>(10, "late");
    // The pointer is read again after the step; Changer removes only Recorders, so it stays
    // registered.
    auto* changer = Engine::AddSystem<Changer>(0);
    Engine::AddSystem<Recorder>(20, "later");
    // Asks once before the frame, so that an answer for this type already exists when the phase
    // changes the systems.
    EXPECT_EQ(Changer::NameOf(Engine::GetSystem<Recorder>()), "late");
    Step(1, 0.02F);
    // The second entry shows the removal taking effect at once. The third is still "later" because
    // the added system has not joined yet.
    EXPECT_EQ(changer->seen, (std::vector<std::string>{"late", "later", "later"}));
    // After the frame the added system has joined, and its order of -5 puts it ahead of "later" at
    // 20.
    EXPECT_EQ(Engine::GetSystem<Recorder>(), changer->added);
}

TEST_F(SceneTest, ApplicationMessagesReachActiveBehaviours) {
    GameObject::Create("on")->AddComponent<Keeper>();
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Keeper>();
    off->SetActive(false);
    GameObject::Create("disabled")->AddComponent<Keeper>()->SetEnabled(false);
    Engine::SendApplicationFocus(false);
    Engine::SendApplicationPause(true);
    Engine::SendApplicationQuit();
    // Three Keepers exist but each message arrives twice: the one on the inactive object is left
    // out, while the disabled one is still reached. No frame is stepped, so no update entries mix
    // in.
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "blur", "pause", "pause", "quit", "quit"}));
}

}  // namespace

namespace {

class Receiver : public engine::MonoBehaviour {
public:
    int hits = 0;
    // The hit is counted before the throw, so a failing call still shows up in hits. Only the
    // first call can throw.
    void OnTriggerEnter2D(engine::Collider2D*) override {
        ++hits;
        if (hits == 1 && throws) throw std::runtime_error("handler failed");
    }
    bool throws = false;
};

TEST_F(SceneTest, DeliverReachesAwakeBehavioursOfAnActiveObject) {
    engine::LogCapture log;
    GameObject* go = GameObject::Create("target");
    auto* first = go->AddComponent<Receiver>();
    auto* disabled = go->AddComponent<Receiver>();
    // The failing receiver was attached first, so the other one is reached only if delivery goes
    // on after an exception.
    first->throws = true;
    disabled->SetEnabled(false);
    // The collider is null, which is fine here because the receivers do not read it.
    auto hit = [](engine::MonoBehaviour* b) { b->OnTriggerEnter2D(nullptr); };
    engine::MonoBehaviour::Deliver(go, hit);
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(disabled->hits, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "handler failed"));
    // With false as the last argument disabled behaviours are passed over: the disabled one stays
    // at 1 while first goes to 2.
    engine::MonoBehaviour::Deliver(go, hit, false);
    EXPECT_EQ(disabled->hits, 1);
    go->SetActive(false);
    engine::MonoBehaviour::Deliver(go, hit);
    // The inactive object received nothing, so first keeps the 2 hits of the earlier deliveries.
    EXPECT_EQ(first->hits, 2);
}

// Receivers that note their label, in delivery order; one may add another receiver.
std::vector<int> reached;
class Labelled : public engine::MonoBehaviour {
public:
    int label = 0;
    bool addsOne = false;
    void OnTriggerEnter2D(engine::Collider2D*) override {
        reached.push_back(label);
        if (addsOne) {
            // Cleared before the new receiver is added, so this one adds a single receiver in its
            // lifetime and not one per delivery.
            addsOne = false;
            gameObject()->AddComponent<Labelled>()->label = 99;
        }
    }
};
// A behaviour without the hook: never reached by a hook's delivery.
class Deaf : public engine::MonoBehaviour {
public:
    void Update() override {}
};

TEST_F(SceneTest, DeliverHookFollowsTheBehavioursAsTheyComeAndGo) {
    GameObject* go = GameObject::Create("target");
    const auto add = [go](int label) {
        auto* b = go->AddComponent<Labelled>();
        b->label = label;
        return b;
    };
    // Returns a copy of reached, so a result is not disturbed when the next delivery clears the
    // list.
    const auto deliver = [go] {
        reached.clear();
        engine::MonoBehaviour::DeliverHook(go, engine::detail::kHookTriggerEnter2D,
                                           [](engine::MonoBehaviour* b) { b->OnTriggerEnter2D(nullptr); });
        return reached;
    };
    Labelled* first = add(1);
    go->AddComponent<Deaf>();
    // Deaf sits on the same object but has no trigger hook, so only label 1 appears.
    EXPECT_EQ(deliver(), (std::vector<int>{1}));
    Labelled* second = add(2);
    EXPECT_EQ(deliver(), (std::vector<int>{1, 2}));
    // One taken out and another added: as many components as before, a new receiver.
    engine::Object::Destroy(first);
    EXPECT_EQ(deliver(), (std::vector<int>{1, 2}));  // its destruction waits for the frame's end
    // The frame's end carries out the pending Destroy; first is a dead pointer afterwards.
    Engine::Step(0.02F);
    add(3);
    // The object again has two Labelled and one Deaf, as it had before the removal. A list of
    // receivers refreshed only when the number of components changes would miss label 3.
    EXPECT_EQ(deliver(), (std::vector<int>{2, 3}));
    // Unlike Destroy, this takes effect before the next delivery, with no frame in between.
    engine::Object::DestroyImmediate(second);
    EXPECT_EQ(deliver(), (std::vector<int>{3}));
    // More behaviours than an object keeps listed: all reached, in attach order.
    add(4);
    add(5);
    add(6);
    EXPECT_EQ(deliver(), (std::vector<int>{3, 4, 5, 6}));
    // A receiver added by a call is reached from the next delivery on.
    GameObject* other = GameObject::Create("other");
    auto* adder = other->AddComponent<Labelled>();
    adder->label = 7;
    adder->addsOne = true;
    const auto deliverOther = [other] {
        reached.clear();
        engine::MonoBehaviour::DeliverHook(other, engine::detail::kHookTriggerEnter2D,
                                           [](engine::MonoBehaviour* b) { b->OnTriggerEnter2D(nullptr); });
        return reached;
    };
    // The receiver with label 99 is added while this delivery is under way and must not join it.
    EXPECT_EQ(deliverOther(), (std::vector<int>{7}));
    EXPECT_EQ(deliverOther(), (std::vector<int>{7, 99}));
    // A copy delivers to its own behaviours, not to those its original listed.
    GameObject* copy = engine::Object::Instantiate(other);
    reached.clear();
    // By now addsOne is false on the original, so the copy starts with two receivers and adds no
    // third. A receiver list carried over from the original would fail the check on gameObject
    // inside the callback.
    engine::MonoBehaviour::DeliverHook(copy, engine::detail::kHookTriggerEnter2D, [copy](engine::MonoBehaviour* b) {
        EXPECT_EQ(b->gameObject(), copy);
        b->OnTriggerEnter2D(nullptr);
    });
    EXPECT_EQ(reached, (std::vector<int>{7, 99}));
}

}  // namespace
