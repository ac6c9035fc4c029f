/*
 * Follows a single pool through setup, Init, takes, give-backs, ResetAll and UnInit, checking its
 * counts and its log output. The fixture gives the pool an original but leaves Init to the tests,
 * because the original can be set only before it. Capacity counts waiting and handed-out copies
 * together, which explains most of the numbers below. Refusals differ in kind: some are silent,
 * some log, and null arguments throw, so tests often check that the log is empty as well.
 */
#include "framework/foundation/pools/GameObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/foundation/logging/KorvoLogging.h"
#include "tests/support/EngineTest.h"

using namespace KorvoCommon;
using engine::GameObject;

namespace {

// The pool is a component on its own object, and waiting copies are children of that object.
class GameObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Flushing before the capture starts keeps messages from earlier tests out of it.
        KorvoLogging::Instance().Flush();
        capture = std::make_unique<engine::LogCapture>();
        original = GameObject::CreateTemplate("Bullet");
        pool = GameObject::Create("pool")->AddComponent<GameObjectPool>();
        pool->SetOriginalObject(original);
    }
    void TearDown() override {
        capture.reset();
        EngineTest::TearDown();
    }
    // What the log pipeline wrote since the last call ("W|" / "E|" + message without its stack block).
    std::vector<std::string> Logged() {
        KorvoLogging::Instance().Flush();
        std::vector<std::string> out;
        for (const auto& e : capture->Entries()) {
            if (e.type == engine::LogType::Info) continue;
            out.push_back((e.type == engine::LogType::Warning ? "W|" : "E|") +
                          e.message.substr(0, e.message.find('\n')));
        }
        // Emptied on each call, so a test can check the output step by step.
        capture->Clear();
        return out;
    }

    std::unique_ptr<engine::LogCapture> capture;
    GameObject* original = nullptr;
    GameObjectPool* pool = nullptr;
};

TEST_F(GameObjectPoolTest, RunTimeDefaultsMakeTheFirstCopyOnTheFirstTake) {
    pool->Init();
    EXPECT_EQ(pool->InitState(), InitableState::Standby);
    // By default Init makes no copies; the first take finds none waiting and grows the pool by
    // one.
    EXPECT_EQ(pool->capacity(), 0);
    GameObject* copy = pool->GetFromPool();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Bullet(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->capacity(), 1);
    EXPECT_EQ(pool->inUseCount(), 1);
}

TEST_F(GameObjectPoolTest, GrowthStepMakesSeveralCopiesAtOnce) {
    int made = 0;
    pool->onInstanceCreateEvent.Add(
        lang::Action<GameObjectPool*, GameObject*>::Lambda([&](GameObjectPool*, GameObject*) { ++made; }));
    // The arguments are the initial capacity and the growth step. The first take makes three
    // copies, the next two use up those waiting, and the fourth makes three more, hence 6.
    pool->SetParams(0, 3);
    pool->Init();
    pool->GetFromPool();
    EXPECT_EQ(made, 3);
    pool->GetFromPool();
    pool->GetFromPool();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool->capacity(), 3);
    pool->GetFromPool();
    EXPECT_EQ(made, 6);
}

TEST_F(GameObjectPoolTest, MaximumLimitsTakesAndGiveBacks) {
    pool->SetParams(0, 1, 2);
    pool->Init();
    GameObject* a = pool->GetFromPool();
    GameObject* b = pool->GetFromPool();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // With two copies out and a maximum of 2 the take returns null without logging anything; the
    // check at the end of the test covers this.
    EXPECT_EQ(pool->GetFromPool(), nullptr);
    EXPECT_TRUE(pool->ReleaseToPool(a));
    EXPECT_EQ(pool->GetFromPool(), a);

    // A lower maximum while both are out: the first give-back destroys, the second keeps.
    pool->SetParams(0, 1, 1);
    engine::Ref<GameObject> first(a);
    EXPECT_TRUE(pool->ReleaseToPool(a));
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(pool->ReleaseToPool(b));
    EXPECT_EQ(pool->availableCount(), 1);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(GameObjectPoolTest, DoubleAndForeignGiveBacks) {
    pool->Init();
    GameObject* copy = pool->GetFromPool();
    copy->SetActive(true);
    EXPECT_TRUE(pool->ReleaseToPool(copy));
    EXPECT_FALSE(copy->activeSelf());
    // Giving back a waiting copy again still returns true, and it must not enter the pool twice,
    // or two takes could receive the same object.
    EXPECT_TRUE(pool->ReleaseToPool(copy));  // already waiting: nothing changes
    EXPECT_EQ(pool->capacity(), 1);
    EXPECT_TRUE(Logged().empty());

    GameObject* stranger = GameObject::Create("stranger");
    // The pool itself leaves a stranger as it is, still active; it reports the refusal and does
    // not destroy the object.
    EXPECT_FALSE(pool->ReleaseToPool(stranger));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{
                  "E|ReleaseToPool: 传入的GameObject不是由本对象池所创建，或该GameObject已被回收到池中。"}));
    EXPECT_THROW(pool->ReleaseToPool(nullptr), lang::ArgumentNullException);
}

TEST_F(GameObjectPoolTest, AWaitingCopyDestroyedFromOutsideIsDroppedWithAWarning) {
    pool->SetParams(2, 1);
    pool->Init();
    EXPECT_EQ(pool->availableCount(), 2);
    // Waiting copies hang under the pool's transform, so its first child is one of the two.
    engine::Object::DestroyImmediate(pool->transform()->GetChild(0)->gameObject());
    GameObject* copy = pool->GetFromPool();
    EXPECT_NE(copy, nullptr);
    // The take notices the dead copy, drops it with a warning and hands out the other, so the
    // capacity falls from 2 to 1.
    EXPECT_EQ(pool->capacity(), 1);
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"W|[GameObjectPoolLog]InternalCheckAndRemoveInvalidInstances: "
                                        "对象池中有对象变为null。共移除了1个对象。"}));
    // In-use copies destroyed elsewhere still count.
    engine::Object::DestroyImmediate(copy);
    EXPECT_EQ(pool->capacity(), 1);
    EXPECT_NE(pool->GetFromPool(), nullptr);  // makes a new one
}

TEST_F(GameObjectPoolTest, ResetAllDestroysEveryCopy) {
    pool->SetParams(1, 1);
    // Init makes one copy, and the second and third takes add one each, which gives the capacity
    // of 3 checked below.
    pool->Init();
    GameObject* out = pool->GetFromPool();
    pool->GetFromPool();
    engine::Ref<GameObject> handedOut(out);
    int destroyed = 0;
    pool->onInstanceDestroyEvent.Add(lang::Action<GameObjectPool*, GameObject*, int32_t>::Lambda(
        [&](GameObjectPool*, GameObject*, int32_t) { ++destroyed; }));
    pool->GetFromPool();
    ASSERT_EQ(pool->capacity(), 3);
    // One copy now waits and two are still out. ResetAll has to destroy both kinds, so three
    // destroy events are expected.
    pool->ReleaseToPool(out);
    pool->ResetAll();
    EXPECT_EQ(destroyed, 3);
    // The pool stays ready for use after ResetAll, unlike after UnInit.
    EXPECT_EQ(pool->InitState(), InitableState::Standby);
    EXPECT_EQ(pool->capacity(), 0);
    Step();
    EXPECT_FALSE(handedOut);
}

TEST_F(GameObjectPoolTest, SetParamsCorrectsValuesAndRefusesOtherStates) {
    pool->Init();
    // Allowed after Init as well. The values are corrected instead of refused: -1 becomes 0 with a
    // warning, and a growth step of 0 becomes 1 with an error.
    pool->SetParams(-1, 0);
    EXPECT_EQ(pool->m_InitCapacity, 0);
    EXPECT_EQ(pool->m_IncreaseCapacity, 1);
    // Leaving out the third argument means no maximum; passing one, as below, sets a limit, and 0
    // is raised to 1.
    EXPECT_FALSE(pool->m_LimitMaxCapacity);
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "W|[GameObjectPoolLog]SetParams: 初始容量不可指定为负数。将设置为0。",
                            "E|[GameObjectPoolLog]SetParams: 容量增量不可设置为小于1。将设置为1。"}));
    pool->SetParams(0, 1, 0);
    EXPECT_EQ(pool->m_MaxCapacity, 1);
    EXPECT_EQ(
        Logged(),
        (std::vector<std::string>{"E|[GameObjectPoolLog]SetParams: 最大容量不可设置为小于1。将设置为1。"}));
    // Changing the original is stricter than changing the parameters: after Init it is refused
    // with an error and the old original stays.
    pool->SetOriginalObject(GameObject::CreateTemplate("Other"));
    EXPECT_EQ(pool->originalObject(), original);
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "E|[GameObjectPoolLog]SetOriginalObject: 对象池仅可在未初始化时进行配置。"}));

    pool->UnInit();
    EXPECT_EQ(pool->InitState(), InitableState::UnInited);
    pool->SetParams(1, 1);
    EXPECT_EQ(
        Logged(),
        (std::vector<std::string>{"E|[GameObjectPoolLog]SetParams: 对象池仅可在未初始化或就绪时配置参数。"}));
    // Null throws even though this pool has been shut down, so the argument is checked before the
    // state.
    EXPECT_THROW(pool->SetOriginalObject(nullptr), lang::ArgumentNullException);
}

TEST_F(GameObjectPoolTest, NothingHappensBeforeInitOrAfterUnInit) {
    // Before Init a take returns null and a give-back returns false, both without a log entry.
    EXPECT_EQ(pool->GetFromPool(), nullptr);
    GameObject* other = GameObject::Create("x");
    EXPECT_FALSE(pool->ReleaseToPool(other));
    pool->Init();
    GameObject* copy = pool->GetFromPool();
    pool->UnInit();
    EXPECT_EQ(pool->GetFromPool(), nullptr);
    // The copy came from this very pool, but after UnInit even its own copies are refused.
    EXPECT_FALSE(pool->ReleaseToPool(copy));
    pool->Init();  // UnInited is final
    EXPECT_EQ(pool->InitState(), InitableState::UnInited);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(GameObjectPoolTest, InitWithoutALiveOriginalGoesBack) {
    auto* lonely = GameObject::Create("lonely")->AddComponent<GameObjectPool>();
    lonely->Init();
    // A failed Init returns to the state before it instead of ending in Standby, so it can be
    // tried again once an original is set.
    EXPECT_EQ(lonely->InitState(), InitableState::NotInited);
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"E|[GameObjectPoolLog]Init: 未设置原始对象，或原始对象已被销毁。"}));
    pool->Init();
    engine::Object::DestroyImmediate(original);
    // The pool was ready but had made no copy yet, so this take needs the original, finds it
    // destroyed and returns null with the same message as Init.
    EXPECT_EQ(pool->GetFromPool(), nullptr);
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"E|[GameObjectPoolLog]Init: 未设置原始对象，或原始对象已被销毁。"}));
}

TEST_F(GameObjectPoolTest, StartHookInitsAndSwitchesThePoolOff) {
    // No call to Init here: the first Step runs the start hook, which initialises the pool, makes
    // the two copies and switches the pool's object off.
    pool->SetParams(2, 1);
    EXPECT_TRUE(pool->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(pool->InitState(), InitableState::Standby);
    EXPECT_EQ(pool->availableCount(), 2);
    EXPECT_FALSE(pool->gameObject()->activeSelf());
    bool destroyedEvent = false;
    pool->onDestroyEvent.Add(
        lang::Action<GameObjectPool*>::Lambda([&](GameObjectPool*) { destroyedEvent = true; }));
    // The destroy event must reach its listeners although the pool's object is inactive by now.
    engine::Object::Destroy(pool->gameObject());
    Step();
    EXPECT_TRUE(destroyedEvent);
}

}  // namespace
