// Deferred destruction, DestroyImmediate, Ref handles and instance ids.

#include <set>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Object;
using engine::Ref;

namespace {

// Lives at namespace scope and so outlasts a single test; SetUp empties it.
std::vector<std::string> events;

// Records its hooks as "<label>.<Hook>" so that a test can compare the whole order with one
// vector.
class Tracker : public MonoBehaviour {
public:
    // AddComponent is called here without constructor arguments, so the label is passed through
    // this static, which the initializer of label reads while the component is being constructed.
    static inline const char* nextLabel = "t";
    std::string label = nextLabel;
    void OnDisable() override { events.push_back(label + ".OnDisable"); }
    void OnDestroy() override { events.push_back(label + ".OnDestroy"); }
    void Update() override { events.push_back(label + ".Update"); }
};

class DestroyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
    // Creates an object, puts it under the parent if one is given, and adds a Tracker labelled
    // with the object's name.
    static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        // This pointer is good only as long as name lives. The Tracker copies the text into its
        // own string, and the reset two lines below keeps the static from pointing at a string
        // that is gone.
        Tracker::nextLabel = name.c_str();
        go->AddComponent<Tracker>();
        Tracker::nextLabel = "t";
        return go;
    }
};

// Destroys a given object from its Update, then checks it is still there.
class DestroyerOf : public MonoBehaviour {
public:
    Ref<GameObject> target;
    bool stillThereAfterDestroy = false;
    void Update() override {
        // The target is cleared after the first run, so later frames record nothing more from
        // here.
        if (!target) return;
        Object::Destroy(target);
        // Destroy only schedules the removal, so in the same Update the handle must still read as
        // live and the component must still be found.
        stillThereAfterDestroy = static_cast<bool>(target) && target->GetComponent<Tracker>() != nullptr;
        events.push_back("destroyer.Update");
        target = nullptr;
    }
};

TEST_F(DestroyTest, DestroyedObjectStaysUntilTheEndOfTheFrameThenReadsNull) {
    auto* parent = Make("parent");
    auto* child = Make("child", parent);
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<Tracker> childTracker = child->GetComponent<Tracker>();
    Ref<engine::Transform> childTransform = child->transform();

    // Created after parent and child, and its Update comes after theirs in the expected order.
    auto* destroyer = GameObject::Create("destroyer")->AddComponent<DestroyerOf>();
    destroyer->target = parent;
    Step(1, 0.005F);

    EXPECT_TRUE(destroyer->stillThereAfterDestroy);
    // The destroyed objects still updated this frame; disable hooks come before
    // destroy hooks, parents before children, at the end of the frame.
    EXPECT_EQ(events, (std::vector<std::string>{"parent.Update", "child.Update", "destroyer.Update",
                                                "parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                                "child.OnDestroy"}));
    // Destroying the parent ends its whole subtree, so handles to the child, the child's component
    // and the child's transform read null as well.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childTracker);
    EXPECT_FALSE(childTransform);
    EXPECT_TRUE(childRef == nullptr);
    // Using a null handle throws an exception that can be caught, rather than following a dead
    // pointer.
    EXPECT_THROW((void)childRef->name(), lang::NullReferenceException);
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);

    events.clear();
    // A further frame must record nothing: neither updates nor a second round of destroy hooks.
    Step(1, 0.005F);
    EXPECT_TRUE(events.empty());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
    auto* go = Make("a");
    Ref<Tracker> tracker = go->GetComponent<Tracker>();
    Object::Destroy(tracker);
    EXPECT_TRUE(tracker);  // until the sweep
    Step(1, 0.005F);
    EXPECT_FALSE(tracker);
    EXPECT_EQ(go->GetComponent<Tracker>(), nullptr);
    // The one component left is the transform.
    EXPECT_EQ(go->componentCount(), 1);
    // The component still gets its Update in the frame in which it is swept.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(DestroyTest, TransformCannotBeDestroyed) {
    engine::LogCapture log;
    auto* go = GameObject::Create("a");
    // Both ways of destroying are refused with one logged error each, and the transform stays
    // attached to its object.
    Object::Destroy(go->transform());
    Object::DestroyImmediate(go->transform());
    Step();
    EXPECT_EQ(go->transform()->gameObject(), go);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(DestroyTest, DestroyImmediateActsAtOnce) {
    auto* parent = Make("parent");
    Make("child", parent);
    Ref<GameObject> ref = parent;
    // No Step follows: the hooks have run, the handle reads null and the scene has lost its root
    // by the time the call returns.
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(ref);
    EXPECT_EQ(events, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                                "child.OnDestroy"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0);
}

// Destroys its own object immediately from Update and keeps using itself.
class SelfDestroyer : public MonoBehaviour {
public:
    // Written after the object has been destroyed, to show that the component's own memory can
    // still be used until the frame ends.
    int after = 0;
    void Update() override {
        DestroyImmediate(gameObject());
        after = 1;  // the storage lives until the end of the frame
        // The expected event is "named", so the name can still be read after the destruction.
        events.push_back(name().empty() ? "gone" : "named");
    }
};

TEST_F(DestroyTest, DestroyImmediateFromOwnHookIsSafe) {
    auto* go = GameObject::Create("self");
    Ref<SelfDestroyer> ref = go->AddComponent<SelfDestroyer>();
    Make("other");
    // The first frame runs both objects and the second only "other", which gives one "named" and
    // two updates of "other".
    Step(2, 0.005F);
    EXPECT_FALSE(ref);
    EXPECT_EQ(events, (std::vector<std::string>{"named", "other.Update", "other.Update"}));
}

TEST_F(DestroyTest, DelayedDestroyCountsScaledTime) {
    auto* go = Make("a");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.1F);
    // Four frames make 4 * 0.02 = 0.08 s, still short of the 0.1 s delay.
    Step(4, 0.02F);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(0.0F);
    // With a time scale of 0 these ten frames add no scaled time, so the delay stays at 0.08
    // however many frames pass.
    Step(10, 0.02F);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(1.0F);
    Step(1, 0.02F);  // the fifth scaled frame reaches 0.1
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, InstanceIdsAreNeverReused) {
    // Declared outside the loops so that ids are also compared across the engine resets: 3 rounds
    // of 5 objects with 3 ids each must give 45 different values.
    std::set<int32_t> seen;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5; ++i) {
            auto* go = GameObject::Create("x");
            auto* t = go->AddComponent<Tracker>();
            for (int32_t id : {go->GetInstanceID(), go->transform()->GetInstanceID(), t->GetInstanceID()}) {
                EXPECT_NE(id, 0);
                // insert reports false in second if the id was already in the set.
                EXPECT_TRUE(seen.insert(id).second) << id;
            }
            Object::Destroy(go);
        }
        Step();
        // The reset clears the engine between rounds, yet ids given out afterwards must not repeat
        // earlier ones.
        engine::Engine::Reset();
    }
}

TEST_F(DestroyTest, RefsCompareByLiveObject) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    Ref<GameObject> ra = a, ra2 = a, rb = b;
    // A handle to the base type compares equal to one of the derived type when both name the same
    // live object.
    Ref<Object> asObject = ra;
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);
    EXPECT_TRUE(asObject == ra);
    EXPECT_TRUE(ra == a);
    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    EXPECT_TRUE(ra == rb);  // both read null
    EXPECT_TRUE(ra == nullptr);
}

}  // namespace

namespace {

// From its OnDisable, destroys another object at once (an ancestor, or its own object).
class Chain : public MonoBehaviour {
public:
    Ref<GameObject> victim;
    int destroyCalls = 0;
    // Runs in the middle of another destruction, so the engine has to cope with a nested
    // DestroyImmediate on an object that contains the one being taken down.
    void OnDisable() override {
        if (victim) Object::DestroyImmediate(victim);
    }
    void OnDestroy() override { ++destroyCalls; }
};

TEST_F(DestroyTest, HooksThatDestroyAncestorsOrTheirObjectMidWay) {
    auto* grandparent = GameObject::Create("grandparent");
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child");
    parent->transform()->SetParent(grandparent->transform());
    child->transform()->SetParent(parent->transform());
    auto* chain = child->AddComponent<Chain>();
    chain->victim = grandparent;
    Ref<Chain> chainRef = chain;
    // Destroying parent disables child, whose hook then destroys grandparent, the root above both.
    // The outer call must still finish, with no root left in the scene.
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(chainRef);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0);

    auto* self = GameObject::Create("self");
    auto* own = self->AddComponent<Chain>();
    own->victim = self;
    // Added with the default label "t". Chain records no events, so the list below holds the hooks
    // of this component alone and shows that each ran exactly once.
    auto* watcher = self->AddComponent<Tracker>();
    (void)watcher;
    events.clear();
    Object::DestroyImmediate(own);  // its OnDisable destroys its object, and it with it
    EXPECT_EQ(events, (std::vector<std::string>{"t.OnDisable", "t.OnDestroy"}));
    Step();
}

}  // namespace
