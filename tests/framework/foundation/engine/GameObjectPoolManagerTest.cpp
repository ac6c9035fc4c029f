/*
 * Checks how a take, a give-back or a lookup finds the right pool, whether it starts from an
 * original or from one of its copies. The manager keeps a map from instance ids to pools; the
 * utility functions go through it, and the tests then inspect it. The fixture supplies a template
 * with a marker component and captures logged errors, so tests can also require silence. The last
 * two tests cover calls that empty the caller's handle and give-backs scheduled for later, where
 * Step moves the engine on by frames.
 */
#include "framework/foundation/pools/GameObjectPoolManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/foundation/SafeDestroyUtility.h"
#include "framework/foundation/logging/KorvoLogging.h"
#include "framework/foundation/pools/DelayReleaseObjectToPool.h"
#include "framework/foundation/pools/GameObjectPoolUtility.h"
#include "tests/support/EngineTest.h"

using namespace KorvoCommon;
using engine::GameObject;
using engine::Ref;

namespace {

// The value set on the template shows that a component on a copy carries the original's data.
struct Marker : engine::MonoBehaviour {
    int value = 0;
};

class GameObjectPoolManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine must be up first, and the flush has to come before the capture so that older
        // messages stay out of it.
        KorvoLogging::Instance().Flush();
        capture = std::make_unique<engine::LogCapture>();
        original = GameObject::CreateTemplate("Coin");
        original->AddComponent<Marker>()->value = 7;
    }
    void TearDown() override {
        // The capture ends before the engine goes down, so messages from the teardown are not
        // recorded.
        capture.reset();
        EngineTest::TearDown();
    }
    // Flushes the log pipeline, returns the first line of every captured error and empties the
    // capture, so the next call sees just what was logged in between.
    std::vector<std::string> Errors() {
        KorvoLogging::Instance().Flush();
        std::vector<std::string> out;
        for (const auto& m : capture->Messages(engine::LogType::Error))
            out.push_back(m.substr(0, m.find('\n')));
        capture->Clear();
        return out;
    }
    std::unique_ptr<engine::LogCapture> capture;
    GameObject* original = nullptr;
};

TEST_F(GameObjectPoolManagerTest, FirstTakeMakesThePoolAndMapsOriginalAndCopy) {
    GameObject* copy = GameObjectPoolUtility::GetFromPool(original);
    ASSERT_NE(copy, nullptr);
    // A copy is handed out inactive; switching it on is up to the caller.
    EXPECT_FALSE(copy->activeSelf());
    auto* manager = GameObjectPoolManager::InstanceNoAlloc();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "GameObjectPoolManager");
    EXPECT_EQ(manager->transform()->parent()->name(), "SingletonRoot");
    GameObjectPool* pool = manager->GetPool(original->GetInstanceID());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), "GameObjectPool-Coin");
    EXPECT_EQ(pool->transform()->parent(), manager->transform());
    EXPECT_TRUE(manager->IsOriginalObject(original));
    EXPECT_FALSE(manager->IsOriginalObject(copy));
    EXPECT_EQ(manager->GetPool(copy->GetInstanceID()), pool);
    EXPECT_EQ(manager->GetOriginalObject(copy), original);
    EXPECT_EQ(manager->GetOriginalObject(original), original);

    // A copy leads to its original's pool.
    GameObject* second = GameObjectPoolUtility::GetFromPool(copy);
    EXPECT_EQ(manager->GetPool(second->GetInstanceID()), pool);
    EXPECT_EQ(manager->poolCount(), 1);
    // The typed form hands out the copy's component.
    Marker* marker = GameObjectPoolUtility::GetFromPool(original->GetComponent<Marker>());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value, 7);
    EXPECT_NE(marker->gameObject(), original);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GameObjectPoolManagerTest, GiveBackRoutesByTheCopysIdAndDestroysStrangers) {
    GameObject* copy = GameObjectPoolUtility::GetFromPool(original);
    // Moves the copy out and switches it on, as a user would, so the give-back has something to
    // undo: it must return the copy to its pool's transform.
    copy->transform()->SetParent(nullptr);
    copy->SetActive(true);
    EXPECT_TRUE(GameObjectPoolUtility::ReleaseToPool(copy));
    auto* manager = GameObjectPoolManager::Instance();
    EXPECT_EQ(copy->transform()->parent(), manager->GetPool(original->GetInstanceID())->transform());
    // The waiting copy is handed out again rather than a new one being made.
    EXPECT_EQ(GameObjectPoolUtility::GetFromPool(original), copy);

    GameObject* stranger = GameObject::Create("Stranger");
    Ref<GameObject> strangerRef(stranger);
    // An object without a pool is logged and destroyed, and the result is false. The handle goes
    // empty after the next Step, since the destruction is deferred.
    EXPECT_FALSE(GameObjectPoolUtility::ReleaseToPool(stranger));
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"[GameObjectPoolLog][GameObjectPoolUtility]: ReleaseToPool: "
                                        "对象未能回收到对象池: Stranger, 将直接销毁对象"}));
    Step();
    EXPECT_FALSE(strangerRef);
    EXPECT_THROW(GameObjectPoolUtility::ReleaseToPool(static_cast<GameObject*>(nullptr)),
                 lang::ArgumentNullException);
}

TEST_F(GameObjectPoolManagerTest, OriginateMakesACopyTheOriginalOfItsOwnPool) {
    GameObject* copy = GameObjectPoolUtility::GetFromPool(original);
    auto* manager = GameObjectPoolManager::Instance();
    // With both flags set the copy becomes an original itself and gets a second pool, so from here
    // on its id leads to that pool and no longer to the one that made it.
    GameObjectPool* own = manager->GetPool(copy, true, true);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, manager->GetPool(original->GetInstanceID()));
    EXPECT_EQ(own->originalObject(), copy);
    EXPECT_TRUE(manager->IsOriginalObject(copy));
    EXPECT_EQ(manager->poolCount(), 2);

    // An object the manager does not know cannot be promoted and yields false, whereas null
    // throws.
    EXPECT_FALSE(manager->SetAsOriginalObject(GameObject::Create("unmapped")));
    EXPECT_THROW(manager->SetAsOriginalObject(nullptr), lang::ArgumentNullException);
    EXPECT_THROW(manager->GetPool(nullptr, true, false), lang::ArgumentNullException);
}

TEST_F(GameObjectPoolManagerTest, CopiesDestroyedByTheirPoolAreUnmappedAndPurgeForgetsEverything) {
    GameObject* copy = GameObjectPoolUtility::GetFromPool(original);
    // The id is read beforehand because ResetAll destroys the copy, and the lookup after it still
    // needs the number.
    const int32_t copyId = copy->GetInstanceID();
    auto* manager = GameObjectPoolManager::Instance();
    GameObjectPool* pool = manager->GetPool(original->GetInstanceID());
    // The pool destroys its copies by itself, and the manager has to drop their ids at that
    // moment, or the map would keep entries for dead objects.
    pool->ResetAll();
    EXPECT_EQ(manager->GetPool(copyId), nullptr);

    GameObjectPoolUtility::GetFromPool(original);
    // Purge forgets the mappings but keeps the pool object. The next take for the same original
    // finds that pool again, so the count stays at 1.
    manager->Purge();
    EXPECT_EQ(manager->GetPool(original->GetInstanceID()), nullptr);
    EXPECT_FALSE(manager->IsOriginalObject(original));
    GameObject* again = GameObjectPoolUtility::GetFromPool(original);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(manager->GetPool(original->GetInstanceID()), pool);  // the same, now empty, pool
    EXPECT_EQ(manager->poolCount(), 1);

    manager->Init();
    manager->UnInit();
    EXPECT_EQ(manager->InitState(), InitableState::UnInited);
    EXPECT_EQ(manager->poolCount(), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GameObjectPoolManagerTest, ForeignPoolsAreRefusedWhenRegisteringCopies) {
    auto* manager = GameObjectPoolManager::Instance();
    // This pool was added by hand, not made by the manager, so registering a copy for it is
    // refused with a logged error. A null copy throws even with such a pool.
    auto* foreign = GameObject::Create("foreign")->AddComponent<GameObjectPool>();
    manager->RegisterInstance(foreign, GameObject::Create("c"));
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "[GameObjectPoolManager]: RegisterInstance: 传入的对象池不受GameObjectPoolManager的管理"}));
    EXPECT_THROW(manager->RegisterInstance(foreign, nullptr), lang::ArgumentNullException);
}

TEST_F(GameObjectPoolManagerTest, SafeReleaseAndSafeDestroy) {
    Ref<GameObject> empty;
    EXPECT_FALSE(GameObjectPoolUtility::SafeReleaseToPool(empty));  // refused, never thrown
    Ref<GameObject> copy(GameObjectPoolUtility::GetFromPool(original));
    // Kept to recognise the object later, because the successful release empties the handle that
    // was passed in.
    GameObject* raw = copy.Get();
    EXPECT_TRUE(GameObjectPoolUtility::SafeReleaseToPool(copy));
    EXPECT_FALSE(copy);
    // The next take returns the same object. Releasing it by its component's handle must give back
    // the whole object and empty that handle too.
    Ref<Marker> marker(GameObjectPoolUtility::GetFromPool(original)->GetComponent<Marker>());
    EXPECT_EQ(marker->gameObject(), raw);
    EXPECT_TRUE(GameObjectPoolUtility::SafeReleaseToPool(marker));
    EXPECT_FALSE(marker);
    EXPECT_FALSE(GameObjectPoolUtility::SafeReleaseToPool(marker));

    Ref<GameObject> doomed(GameObject::Create("doomed"));
    engine::Object::DestroyImmediate(doomed);
    Ref<GameObject> handle = doomed;
    // A handle to an object that is already dead is emptied without a failure.
    SafeDestroyUtility::SafeDestroy(handle);
    EXPECT_FALSE(handle);
    Ref<GameObject> live(GameObject::Create("live"));
    // A second handle shows when the object really dies: SafeDestroy empties the handle it gets at
    // once, but the object lives on until the next Step.
    Ref<GameObject> keep = live;
    SafeDestroyUtility::SafeDestroy(live);
    EXPECT_FALSE(live);
    EXPECT_TRUE(keep);
    Step();
    EXPECT_FALSE(keep);
    Ref<GameObject> now(GameObject::Create("now"));
    keep = now;
    // The immediate form needs no Step: the other handle is empty straight away.
    SafeDestroyUtility::SafeDestroyImmediate(now);
    EXPECT_FALSE(keep);
}

TEST_F(GameObjectPoolManagerTest, DelayedGiveBackKeepsOrReplacesItsSchedule) {
    // Added to the template before the first take, so the copies come with the component.
    original->AddComponent<DelayReleaseObjectToPool>();
    GameObject* copy = GameObjectPoolUtility::GetFromPool(original);
    copy->transform()->SetParent(nullptr);
    copy->SetActive(true);
    auto* delay = copy->GetComponent<DelayReleaseObjectToPool>();
    // The second argument says whether a pending schedule is replaced. Fifty frames make one
    // second, so this release falls due at frame 100.
    delay->ScheduleRelease(2, false);
    Step(50);                          // one second
    delay->ScheduleRelease(2, false);  // kept: due one second from now
    // This reaches frame 105: past the first due time of 100, but short of the 150 that a
    // restarted schedule would have.
    Step(55);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(delay->scheduledRelease());  // cleared by the disable hook

    copy = GameObjectPoolUtility::GetFromPool(original);
    copy->SetActive(true);
    copy->transform()->SetParent(nullptr);
    delay = copy->GetComponent<DelayReleaseObjectToPool>();
    delay->ScheduleRelease(2, false);
    Step(50);
    delay->ScheduleRelease(2, true);  // replaced: due two seconds from now
    // The schedule restarted at frame 50 and falls due at 150, so the copy is still active at
    // frame 105 and gone at 155.
    Step(55);
    EXPECT_TRUE(copy->activeSelf());
    Step(50);
    EXPECT_FALSE(copy->activeSelf());

    // Scheduled on every activation.
    delay->scheduleOnEnable = true;
    delay->delayTime = 0.5f;
    copy = GameObjectPoolUtility::GetFromPool(original);
    copy->transform()->SetParent(nullptr);
    copy->SetActive(true);
    EXPECT_TRUE(delay->scheduledRelease());
    // Thirty frames are 0.6 s, just over the delay of 0.5 s.
    Step(30);
    EXPECT_FALSE(copy->activeSelf());
    // Nothing is scheduled any more, since the release switched the copy off; cancelling must cope
    // with that.
    delay->CancelRelease();
}

}  // namespace
