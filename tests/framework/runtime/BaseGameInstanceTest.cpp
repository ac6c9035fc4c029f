/*
 * Checks how a game instance creates, initialises, updates and releases its modules, and how it
 * passes on application events. The recording modules write each hook they receive to the shared
 * Events list, so a test compares one list to verify both the calls and their order across
 * modules. A test supplies an init function, which runs during the first Step and adds modules;
 * until then the instance has no module list. Tests that care about later events clear the list
 * first, since initialisation and the first updates are recorded too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using runtimetest::Events;
using runtimetest::TestGameInstance;

namespace {

// A module that records its hooks under its name and can fail its initialisation.
template <class Self>
class Recorder : public BaseGameModule<Self>, public IUpdate, public ILateUpdate {
public:
    // Each Self gets its own flag, so making one module fail leaves the others alone. Being
    // static, it outlives a test and has to be reset.
    static inline bool failInit = false;

    void InitGameModule() override {
        // Recorded before the throw, so a failed initialisation still leaves its Init entry.
        Events().push_back(Name() + ".Init");
        if (failInit) throw std::runtime_error("init failed");
    }
    void ReleaseGameModule() override { Events().push_back(Name() + ".Release"); }
    void PreReleaseGameModule() override { Events().push_back(Name() + ".PreRelease"); }
    void OnGameFocus(bool focus) override { Events().push_back(Name() + ".Focus" + (focus ? "1" : "0")); }
    void OnGamePause(bool pause) override { Events().push_back(Name() + ".Pause" + (pause ? "1" : "0")); }
    void OnGameQuit() override { Events().push_back(Name() + ".Quit"); }
    bool Enabled() const override { return BaseGameModule<Self>::Enabled(); }
    // std::to_string prints six decimals, so a frame of 0.02 seconds reads "0.020000" in the
    // expected lists.
    void OnUpdate(float delta) override { Events().push_back(Name() + ".Update " + std::to_string(delta)); }
    void OnLateUpdate(float) override { Events().push_back(Name() + ".Late"); }

private:
    // Self is still incomplete while this base is being instantiated. Reading kName inside a
    // function body delays the lookup until the derived class is complete.
    static std::string Name() { return Self::kName; }
};

class ModuleA : public Recorder<ModuleA> {
public:
    static constexpr const char* kName = "A";
};
class ModuleB : public Recorder<ModuleB> {
public:
    static constexpr const char* kName = "B";
    void InitGameModule() override {
        // A module's initialisation may use every module added before it.
        Events().push_back(std::string("B sees A: ") + (ModuleA::Instance() ? "yes" : "no"));
        // Runs after the line about A, so "B sees A" comes before "B.Init" in the list, and the
        // injected failure strikes after both.
        Recorder<ModuleB>::InitGameModule();
    }
};
class ModuleC : public Recorder<ModuleC> {
public:
    static constexpr const char* kName = "C";
};

class BaseGameInstanceTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Undoes what the failing-initialisation test sets, whatever order the tests run in.
        // ModuleB's flag is the one the tests change.
        ModuleB::failInit = false;
    }
    // The init function is assigned after AddComponent has returned. That works because the
    // instance does not call it before the first frame, so a caller can also finish its own set-up
    // before stepping.
    TestGameInstance* MakeInstance(std::function<void(TestGameInstance&)> init) {
        auto* go = engine::GameObject::Create("GameInstance");
        auto* instance = go->AddComponent<TestGameInstance>();
        instance->init = std::move(init);
        return instance;
    }
    // Filters by substring and keeps the order. A short needle can match more than one hook:
    // "Release" also finds "PreRelease".
    static std::vector<std::string> Only(const std::string& needle) {
        std::vector<std::string> out;
        for (const auto& e : Events())
            if (e.find(needle) != std::string::npos) out.push_back(e);
        return out;
    }
};

}  // namespace

TEST_F(BaseGameInstanceTest, ModulesAreCreatedAsChildrenAndAddedOneByOneInOrder) {
    auto* instance = MakeInstance([](TestGameInstance& self) {
        self.Add<ModuleA>();
        self.Add<ModuleB>();
    });
    // The instance is reachable as soon as the component is added, before any frame has run.
    EXPECT_EQ(BaseGameInstance::Instance(), instance);
    EXPECT_EQ(instance->baseGameModules(), nullptr);  // no list before the first frame
    Step();
    // Each module is fully initialised before the next is created, and both take part in the very
    // frame that added them. The updates of both modules come before the first late update.
    EXPECT_EQ(Events(), (std::vector<std::string>{"A.Init", "B sees A: yes", "B.Init", "A.Update 0.020000",
                                                  "B.Update 0.020000", "A.Late", "B.Late"}));
    // The child object takes its name from the module's type plus a fixed suffix, so renaming the
    // class changes the name to look up.
    engine::Transform* child = instance->transform()->Find("ModuleB_DynamicInstance");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(child->GetComponent<ModuleB>(), ModuleB::Instance());
    ASSERT_NE(instance->baseGameModules(), nullptr);
    EXPECT_EQ(instance->baseGameModules()->size(), 2u);
}

TEST_F(BaseGameInstanceTest, ByTypeAddReturnsAnExistingModuleUntouchedInternalAddRegistersIt) {
    TestGameInstance* instance = nullptr;
    ModuleA* existing = nullptr;
    ModuleA* byType = nullptr;
    // The lambda captures the locals by reference and runs inside Step. So it sees the value of
    // existing that is assigned further down, after MakeInstance has returned.
    instance = MakeInstance([&](TestGameInstance& self) {
        byType = self.AddGameModule<ModuleA>();
        EXPECT_TRUE(Events().empty());  // not initialised
        EXPECT_EQ(self.Add<ModuleA>(), existing);
    });
    auto* holder = engine::GameObject::Create("Holder");
    // The module is placed under the instance before the first frame, so the lookup by type has
    // something to find.
    holder->transform()->SetParent(instance->transform(), false);
    existing = holder->AddComponent<ModuleA>();
    Step();
    EXPECT_EQ(byType, existing);
    // One Init and one Update in one frame show that the module was registered a single time,
    // although it was requested twice.
    EXPECT_EQ(Only("A.Init").size(), 1u);
    EXPECT_EQ(Only("A.Update").size(), 1u);
}

TEST_F(BaseGameInstanceTest, AFailingInitialisationAbandonsTheLaterModules) {
    ModuleB::failInit = true;
    auto* instance = MakeInstance([](TestGameInstance& self) {
        self.Add<ModuleA>();
        self.Add<ModuleB>();
        self.Add<ModuleC>();
    });
    Step();
    // The exception leaves the init function at the second Add, so the third is not reached and C
    // is not even created.
    EXPECT_EQ(ModuleC::Instance(), nullptr);
    EXPECT_EQ(instance->baseGameModules()->size(), 2u);  // B listed...
    // Drops the entries of the first frame, so the next comparison covers one ordinary frame.
    Events().clear();
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"A.Update 0.020000", "A.Late"}));  // ...but not registered
}

TEST_F(BaseGameInstanceTest, FocusPauseQuitAndDestructionAreRelayedInOrder) {
    auto* instance = MakeInstance([](TestGameInstance& self) {
        self.Add<ModuleA>();
        self.Add<ModuleB>();
        self.Add<ModuleC>();
    });
    Step();
    // Clears the initialisation and first-frame entries, so the list below holds nothing but
    // relayed events.
    Events().clear();
    engine::Engine::SendApplicationFocus(false);
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationQuit();
    EXPECT_EQ(Events(), (std::vector<std::string>{"A.Focus0", "B.Focus0", "C.Focus0", "A.Pause1", "B.Pause1",
                                                  "C.Pause1", "A.Quit", "B.Quit", "C.Quit"}));
    Events().clear();
    engine::Object::Destroy(instance->gameObject());
    Step();
    // Release happens in two passes: every module gets PreRelease before the first Release. A
    // module can therefore still reach the others while it prepares to go.
    EXPECT_EQ(Only("Release"), (std::vector<std::string>{"A.PreRelease", "B.PreRelease", "C.PreRelease",
                                                         "A.Release", "B.Release", "C.Release"}));
    EXPECT_EQ(BaseGameInstance::Instance(), nullptr);
}

TEST_F(BaseGameInstanceTest, QuitTellsTheWorldBeforeAnyModule) {
    // Stands in for an actor living in the world and notes when it is told to let go.
    struct Quitter : Actor {
        void OnPreRelease() override { Events().push_back("world actor released"); }
    };
    MakeInstance([](TestGameInstance& self) {
        self.Add<GamePlayModule>();
        self.Add<ModuleA>();
    });
    Step();
    World::Current()->AddActor(engine::GameObject::Create("Q")->AddComponent<Quitter>(), true);
    Events().clear();
    engine::Engine::SendApplicationQuit();
    // The actor's entry comes first, so actors are let go while the modules have not yet been told
    // to quit.
    EXPECT_EQ(Events(), (std::vector<std::string>{"world actor released", "A.Quit"}));
}

TEST_F(BaseGameInstanceTest, FocusBeforeTheListExistsDoesNothing) {
    MakeInstance([](TestGameInstance& self) { self.Add<ModuleA>(); });
    // No Step has run since the instance was made, so the module list is still null and the relay
    // has to cope with that.
    engine::Engine::SendApplicationFocus(true);
    EXPECT_TRUE(Events().empty());
}

TEST_F(BaseGameInstanceTest, ASecondSingletonReplacesTheFirstWhichLeavesItWhenDestroyed) {
    auto* first = engine::GameObject::Create("one")->AddComponent<ModuleA>();
    auto* second = engine::GameObject::Create("two")->AddComponent<ModuleA>();
    EXPECT_EQ(ModuleA::Instance(), second);
    // The first module is no longer the registered one, so its destruction must not clear the
    // pointer that now names the second.
    engine::Object::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(ModuleA::Instance(), second);
    engine::Object::Destroy(second->gameObject());
    Step();
    EXPECT_EQ(ModuleA::Instance(), nullptr);
}

TEST_F(BaseGameInstanceTest, AutoInitModuleRegistersItselfOnce) {
    auto* instance = MakeInstance([](TestGameInstance&) {});
    auto* module = engine::GameObject::Create("Auto")->AddComponent<ModuleC>();
    // Set before the first frame, in which the module registers itself with the instance although
    // the init function adds nothing.
    module->autoInit = true;
    Step();
    EXPECT_EQ(Only("C.Init").size(), 1u);
    EXPECT_EQ(instance->baseGameModules()->size(), 1u);
    Step();
    // Two frames give two updates; a second registration would show up as more.
    EXPECT_EQ(Only("C.Update").size(), 2u);
}

TEST_F(BaseGameInstanceTest, FrameTimeIsTheScaledOne) {
    MakeInstance([](TestGameInstance& self) { self.Add<ModuleA>(); });
    engine::Time::SetTimeScale(0.5F);
    // The step is 0.1 seconds at half speed, so modules receive 0.1 * 0.5 = 0.05.
    Step(1, 0.1F);
    EXPECT_EQ(Only("A.Update"), (std::vector<std::string>{"A.Update 0.050000"}));
}
