/*
 * Checks how prefab pools are made, filled, emptied and removed, mostly through PrefabPoolModule.
 * Templates are loaded by address, with callers waiting in a queue, or handed over directly; pools
 * are found by address, by template or by a registered instance. Items go out through the Get
 * calls and come back through the Release calls, which keep them up to a size limit and otherwise
 * destroy them. Destruction shows only after a Step(), so the tests hold engine::Ref handles and
 * test those afterwards in place of raw pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Transform.h"
#include "framework/runtime/PrefabPoolManager.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using engine::AssetDatabase;
using engine::GameObject;

namespace {

class Bullet : public engine::MonoBehaviour, public Korvo::IOnRelease {
public:
    // A count, not a flag, so that a hook called twice for one release would be noticed.
    int released = 0;
    void OnRelease() override { ++released; }
};

// A final kind: the release hook must be found without a cross-cast.
class Shell final : public engine::MonoBehaviour, public Korvo::IOnRelease {
public:
    int released = 0;
    void OnRelease() override { ++released; }
};

// A kind without the hook whose derived kind has it.
class Plain : public engine::MonoBehaviour {};
class PlainWithHook : public Plain, public Korvo::IOnRelease {
public:
    int released = 0;
    void OnRelease() override { ++released; }
};

class PrefabPoolModuleTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        module = GameObject::Create("PrefabPoolModule")->AddComponent<PrefabPoolModule>();
        AssetDatabase::RegisterTemplate("Bullet", [] {
            auto* go = GameObject::CreateTemplate("Bullet");
            go->AddComponent<Bullet>();
            return go;
        });
        // Loaded at once, so tests that pass the template directly need no Step() first.
        bulletTemplate = AssetDatabase::LoadAssetImmediate<Bullet>("Bullet");
    }
    // Objects alive in the scene whose name starts with `prefix`.
    static int Alive(const std::vector<engine::Ref<GameObject>>& objects) {
        int n = 0;
        // A Ref tests false once its object has been destroyed, so this counts the survivors and
        // never touches a dead object.
        for (const auto& o : objects)
            if (o) ++n;
        return n;
    }
    PrefabPoolModule* module = nullptr;
    Bullet* bulletTemplate = nullptr;
};

}  // namespace

TEST_F(PrefabPoolModuleTest, TwoRequestsShareOneLoadAndBothCallBackInOrder) {
    std::vector<int> calls;
    module->LoadPrefab("Bullet", lang::Action<>::Lambda([&] { calls.push_back(1); }));
    module->LoadPrefab("Bullet", lang::Action<>::Lambda([&] { calls.push_back(2); }));
    // The second request joins the load under way: one request to the database, two callbacks kept
    // in order.
    EXPECT_EQ(AssetDatabase::RequestCount("Bullet"), 1);
    Step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    ASSERT_TRUE(module->Contains("Bullet"));
    // With the pool in place there is nothing to wait for, so the callback runs inside the call.
    module->LoadPrefab("Bullet", lang::Action<>::Lambda([&] { calls.push_back(3); }));
    EXPECT_EQ(calls.back(), 3);  // before returning
    EXPECT_EQ(module->GetPool("Bullet")->Parent()->name(), "pool_00000_Bullet");
}

TEST_F(PrefabPoolModuleTest, AFailedTemplateLoadDropsTheWaitingRequestsAndTheNextOneRetries) {
    AssetDatabase::SetFailure("Bullet");
    engine::LogCapture log;
    int calls = 0;
    module->LoadPrefab<Bullet>("Bullet", lang::Action<>::Lambda([&] { ++calls; }));
    // OnLoaded joins the same waiting list as LoadPrefab, so the failure has to drop both
    // callbacks, leaving the count at 0.
    module->OnLoaded("Bullet", lang::Action<>::Lambda([&] { ++calls; }));
    Step();
    EXPECT_EQ(calls, 0);
    // The loading mark must be removed on failure too; if it stayed, the next request would join a
    // load that never ends.
    EXPECT_FALSE(module->IsLoading("Bullet"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the template 'Bullet' could not be loaded"));
    AssetDatabase::ClearFailure("Bullet");
    module->LoadPrefab<Bullet>("Bullet", lang::Action<>::Lambda([&] { ++calls; }));
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(module->Get<Bullet>("Bullet", false), nullptr);
}

TEST_F(PrefabPoolModuleTest, ATemplateWithoutTheComponentKindIsAFailedLoad) {
    AssetDatabase::RegisterTemplate("Empty", [] { return GameObject::CreateTemplate("Empty"); });
    engine::LogCapture log;
    int calls = 0;
    module->LoadPrefab<Bullet>("Empty", lang::Action<>::Lambda([&] { ++calls; }));
    // The asset itself loads here. The failure comes from the check for a Bullet component, and
    // the result is the same as for a failed load: no callback and no pool.
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(module->Contains("Empty"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "lacks the component"));
}

TEST_F(PrefabPoolModuleTest, TheHundredAndFirstReleaseIsDestroyedAndShrinkingDestroysTheOldest) {
    PrefabPool<Bullet>* pool = module->CreatePool<Bullet>("Bullet", bulletTemplate);
    std::vector<Bullet*> out;
    // All 101 are taken before one is returned, so the pool has to create 101 separate objects.
    for (int i = 0; i < 101; ++i)
        out.push_back(pool->Get());
    std::vector<engine::Ref<GameObject>> objects;
    for (Bullet* b : out)
        objects.emplace_back(b->gameObject());
    // Returned in the order taken. The first 100 fill the pool to its default limit, and out[100]
    // finds it full.
    for (Bullet* b : out)
        pool->Release(b);
    Step();
    EXPECT_EQ(pool->Size(), 100);
    EXPECT_EQ(Alive(objects), 100);
    EXPECT_FALSE(objects.back());
    // Reading through out.front() is valid because the first item was kept; it has been
    // deactivated and moved under the pool's holder.
    EXPECT_EQ(out.front()->released, 1);
    EXPECT_FALSE(out.front()->gameObject()->activeSelf());
    EXPECT_EQ(out.front()->transform()->parent(), pool->Parent());

    // Going from 100 to 10 removes 90 items, out[0] to out[89], which makes out[90] the oldest one
    // left.
    pool->SetMaxSize(10);
    Step();
    EXPECT_EQ(pool->Size(), 10);
    EXPECT_FALSE(objects[89]);  // the oldest went first
    EXPECT_TRUE(objects[90]);
    EXPECT_EQ(pool->Get(), out[90]);  // first in, first out
}

TEST_F(PrefabPoolModuleTest, ReleaseCallsTheHookOfFinalAndDerivedKinds) {
    PrefabFuncPool<Shell> shells([] { return GameObject::Create("Shell")->AddComponent<Shell>(); }, nullptr,
                                 4);
    Shell* shell = shells.Get();
    shells.Release(shell);
    EXPECT_EQ(shell->released, 1);

    PrefabFuncPool<Plain> plains([] { return GameObject::Create("Plain")->AddComponent<PlainWithHook>(); },
                                 nullptr, 4);
    // The pool knows its items as Plain, which has no hook, so Release must look at the actual
    // object. The downcast is valid since the factory above makes PlainWithHook.
    auto* plain = static_cast<PlainWithHook*>(plains.Get());
    plains.Release(plain);
    EXPECT_EQ(plain->released, 1);
}

TEST_F(PrefabPoolModuleTest, GetByPrefabRegistersAndReleaseByInstanceIdReturnsIt) {
    Bullet* first = module->GetByPrefab(bulletTemplate, true);  // makes the pool
    ASSERT_NE(first, nullptr);
    EXPECT_NE(module->GetPoolByInstanceID(first->gameObject()), nullptr);
    // The item is passed without naming a pool: its registration leads to the pool and is used up
    // by the release, hence the count of 0.
    module->ReleaseByInstanceID(first);
    EXPECT_EQ(module->RegistrationCount(), 0);
    EXPECT_EQ(module->GetPool<Bullet>(bulletTemplate)->Size(), 1);
    Bullet* again = module->GetByPrefabOld(bulletTemplate);  // the pool exists now
    EXPECT_EQ(again, first);
    // This getter takes no flag, yet the item is registered again.
    EXPECT_NE(module->GetPoolByInstanceID(again->gameObject()), nullptr);
    // Another kind of pool under the template's key cannot be made.
    module->RemovePool(bulletTemplate, true);
    module->CreatePool<Bullet>(bulletTemplate, std::function<Bullet*()>([] { return nullptr; }));
    EXPECT_THROW(module->GetByPrefab(bulletTemplate, false), lang::InvalidOperationException);
}

TEST_F(PrefabPoolModuleTest, ObjectsThatNoPoolTakesAreDestroyed) {
    PrefabPool<Bullet>* pool = module->CreatePool<Bullet>("Bullet", bulletTemplate);
    auto* stray = GameObject::Create("Stray");
    // The handles are taken while the objects are alive; after the Step() the raw pointers may no
    // longer be used.
    const engine::Ref<GameObject> strayRef(stray);
    module->ReleaseByInstanceID(stray);  // never registered
    Bullet* item = pool->Get();
    const engine::Ref<GameObject> itemRef(item->gameObject());
    auto* plain = GameObject::Create("Plain");
    const engine::Ref<GameObject> plainRef(plain);
    pool->ReleaseObj(plain);  // a component pool given an object without the component
    pool->Clear();
    // The item was out when Clear() ran, so clearing could not reach it; its return must not
    // refill the pool.
    pool->Release(item);  // a cleared pool destroys
    Step();
    EXPECT_FALSE(strayRef);
    EXPECT_FALSE(plainRef);
    EXPECT_FALSE(itemRef);
}

TEST_F(PrefabPoolModuleTest, RemovingAPoolClearsItsRegistrations) {
    // An empty action is accepted: the pool is loaded with nobody to call back.
    module->LoadPrefab("Bullet", {});
    Step();
    GameObject* a = module->GetGameObj("Bullet", true);
    GameObject* b = module->GetGameObj("Bullet", true);
    ASSERT_NE(a, nullptr);
    // Neither object has been returned, so the second call must create another one.
    EXPECT_NE(a, b);
    EXPECT_EQ(module->RegistrationCount(), 2);
    engine::Transform* holder = module->GetPool("Bullet")->Parent();
    const engine::Ref<engine::Transform> holderRef(holder);
    module->RemovePool("Bullet", true);
    // The registrations vanish at once although both objects are still out; the holder goes with
    // the next frame.
    EXPECT_EQ(module->RegistrationCount(), 0);
    EXPECT_FALSE(module->Contains("Bullet"));
    EXPECT_EQ(module->GetGameObj("Bullet", true), nullptr);
    Step();
    EXPECT_FALSE(holderRef);
}

TEST_F(PrefabPoolModuleTest, PoolsOfOtherKindsAnswerNull) {
    module->CreatePool("Bullet", bulletTemplate->gameObject());
    // The pool made first keeps the address, and its items are plain game objects. The template
    // does carry a Bullet, but the kind of pool decides, so the typed calls answer null or false.
    EXPECT_EQ(module->CreatePool<Bullet>("Bullet", bulletTemplate), nullptr);
    EXPECT_EQ(module->Get<Bullet>("Bullet", true), nullptr);
    EXPECT_FALSE(
        module->RegisterPool("Bullet", std::make_shared<PrefabPool<Bullet>>(bulletTemplate, nullptr, 5)));
    // The refused calls above have left the first pool working.
    EXPECT_NE(module->GetGameObj("Bullet", false), nullptr);
}

TEST_F(PrefabPoolModuleTest, APoolManagerMakesItsOwnPoolOfTen) {
    auto* go = GameObject::Create("Manager");
    // Inactive while the component is added, so that _prefab is set before activation, by which
    // time the pool must be able to use it.
    go->SetActive(false);
    auto* manager = go->AddComponent<PrefabPoolManager<Bullet>>();
    manager->_prefab = bulletTemplate;
    go->SetActive(true);
    ASSERT_NE(manager->Pool(), nullptr);
    EXPECT_EQ(manager->Pool()->MaxSize(), 10);
    Bullet* item = manager->Get();
    manager->Release(item);
    // The manager's own transform serves as the holder, with no separate pool object.
    EXPECT_EQ(item->transform()->parent(), manager->transform());
}
