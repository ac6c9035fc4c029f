/*
 * Checks how singleton components come into being, are found again, refuse duplicates and report
 * their init state. Instance may create a holder under a shared SingletonRoot, while
 * InstanceNoAlloc only reports what exists. The tests reuse the same singleton types, so an
 * instance must not outlive the test that made it.
 */
#include "framework/foundation/SingletonMono.h"

#include <gtest/gtest.h>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using namespace KorvoCommon;
using engine::GameObject;

namespace Korvo::Tests {

class Service : public SingletonMono<Service> {
public:
    int awakes = 0;
    // Static because the count must be readable after the instance is gone. It is not reset
    // between tests, so a check has to compare with a value taken beforehand.
    static inline int destroyed = 0;

protected:
    void OnAwakeCalled() override { ++awakes; }
    void OnDestroyCalled() override { ++destroyed; }
};

class Other : public SingletonMono<Other> {};

class Placed : public SingletonManagerMonoNoAlloc<Placed> {
public:
    // Init and UnInit set the state themselves here, so UnInit ends in UnInited; Managed keeps the
    // inherited versions and goes back to NotInited.
    void Init() override { SetInitState(InitableState::Standby); }
    void ResetAll() override {}
    void UnInit() override { SetInitState(InitableState::UnInited); }
};

class Managed : public SingletonManagerMono<Managed> {};

}  // namespace Korvo::Tests

namespace {

using Korvo::Tests::Managed;
using Korvo::Tests::Other;
using Korvo::Tests::Placed;
using Korvo::Tests::Service;

class SingletonMonoTest : public EngineTest {};

int CountNamed(const char* name) {
    int n = 0;
    std::vector<GameObject*> roots;
    for (int32_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::SceneManager::GetSceneAt(i).GetRootGameObjects(roots);
        for (auto* r : roots)
            n += r->name() == name;
    }
    // The root's scene is visited separately because the loop above is not expected to reach it.
    // If it were also among the listed scenes, its roots would be counted twice and the expected 1
    // would become 2.
    if (GameObject* root = GameObject::Find("SingletonRoot")) {
        root->scene().GetRootGameObjects(roots);
        for (auto* r : roots)
            n += r->name() == name;
    }
    return n;
}

TEST_F(SingletonMonoTest, MadeOnceUnderOneRootNamedAfterTheType) {
    EXPECT_EQ(Service::InstanceNoAlloc(), nullptr);
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->awakes, 1);
    EXPECT_EQ(s->gameObject()->name(), "Service");
    GameObject* root = GameObject::Find("SingletonRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(s->transform()->parent(), root->transform());
    EXPECT_EQ(Service::Instance(), s);

    Other* o = Other::Instance();
    EXPECT_EQ(o->transform()->parent(), root->transform());
    EXPECT_EQ(CountNamed("SingletonRoot"), 1);
    // The classes are unrelated, so their pointers can be compared only as void pointers.
    EXPECT_NE(static_cast<void*>(o), static_cast<void*>(s));

    // Survives a scene load; after its destruction a new holder is made under the same root.
    engine::SceneManager::RegisterSceneBuilder("Next", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_EQ(Service::InstanceNoAlloc(), s);
    // Immediate destruction must clear the stored instance without a Step, or the next Instance
    // call would hand back a dead component.
    engine::Object::DestroyImmediate(s->gameObject());
    EXPECT_EQ(Service::InstanceNoAlloc(), nullptr);
    Service* again = Service::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->transform()->parent(), root->transform());
    EXPECT_EQ(CountNamed("SingletonRoot"), 1);
}

TEST_F(SingletonMonoTest, AnActiveComponentInTheSceneIsTaken) {
    GameObject* placed = GameObject::Create("placed");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(placed->transform());
    Service* s = child->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), s);
    // Instance accepts a component on a child object and creates no root.
    EXPECT_EQ(GameObject::Find("SingletonRoot"), nullptr);
}

TEST_F(SingletonMonoTest, ASecondComponentIsRefusedWithTheTypeName) {
    engine::LogCapture capture;
    GameObject* go = GameObject::Create("holder");
    Service* first = go->AddComponent<Service>();
    Service* second = GameObject::Create("second")->AddComponent<Service>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Error,
                         "Can't create singleton instance of typeKorvo::Tests::Servicemore than once."));
    EXPECT_EQ(Service::InstanceNoAlloc(), first);
    // The refused component exists but skips the awake hook; its destruction still runs the
    // destroy hook and must not clear the first instance.
    EXPECT_EQ(second->awakes, 0);
    const int destroyedBefore = Service::destroyed;
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Service::destroyed, destroyedBefore + 1);  // the hook runs for it too
    EXPECT_EQ(Service::InstanceNoAlloc(), first);
}

TEST_F(SingletonMonoTest, NoAllocKindsAndManagerStates) {
    EXPECT_EQ(Placed::InstanceNoAlloc(), nullptr);
    Placed* p = GameObject::Create("scene-placed")->AddComponent<Placed>();
    EXPECT_EQ(Placed::InstanceNoAlloc(), p);
    EXPECT_EQ(p->InitState(), InitableState::NotInited);
    p->Init();
    EXPECT_EQ(p->InitState(), InitableState::Standby);

    Managed* m = Managed::Instance();
    m->Init();
    m->UnInit();
    EXPECT_EQ(m->InitState(), InitableState::NotInited);
    m->Init();
    EXPECT_EQ(m->InitState(), InitableState::Standby);
}

}  // namespace
