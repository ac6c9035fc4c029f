// The parts of the library that live on the engine's scene objects: the current
// instance of a component, the do-nothing map component and the routine combinators.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "library/Enumerator.h"
#include "library/InstanceMono.h"
#include "library/MapUtil.h"
#include "tests/support/EngineTest.h"

namespace {

class GoldCounter : public Korvo::InstanceMono<GoldCounter> {
public:
    int awoken = 0;

protected:
    void Awake() override {
        InstanceMono::Awake();
        ++awoken;
    }
};

class Host : public engine::MonoBehaviour {};

std::vector<std::string>* g_log = nullptr;

engine::Routine Steps(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        g_log->push_back(name + std::to_string(i));
        co_await engine::NextFrame{};
    }
}

class LibrarySceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GoldCounter::ResetInstance();
        g_log = &log;
    }
    void TearDown() override {
        EngineTest::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(LibrarySceneTest, InstanceMonoFollowsCreationAndDestruction) {
    auto* a = engine::GameObject::Create("a")->AddComponent<GoldCounter>();
    EXPECT_EQ(GoldCounter::Instance(), a);
    EXPECT_EQ(a->awoken, 1);
    auto* b = engine::GameObject::Create("b")->AddComponent<GoldCounter>();
    EXPECT_EQ(GoldCounter::Instance(), b);
    engine::Object::Destroy(a->gameObject());  // another component of the type
    Step();
    EXPECT_EQ(GoldCounter::Instance(), b);
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(GoldCounter::Instance(), nullptr);
}

TEST_F(LibrarySceneTest, MapUtilDoesNothing) {
    auto* map = engine::GameObject::Create("map")->AddComponent<Korvo::MapUtil>();
    ASSERT_NE(map, nullptr);
    Step(2);
    SUCCEED();
}

TEST_F(LibrarySceneTest, ThenRunsTheRoutineToItsEndBeforeTheCallback) {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int calls = 0;
    lang::Action<> done(host, [&] {
        log.push_back("done");
        ++calls;
    });
    host->StartCoroutine(Korvo::Enumerator::Then(Steps("r", 3), done));
    Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"r0", "r1", "r2", "done"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(LibrarySceneTest, AddRunsOneRoutineAfterTheOther) {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    host->StartCoroutine(Korvo::Enumerator::Add(Steps("a", 2), Steps("b", 2)));
    Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b0", "b1"}));

    log.clear();
    host->StartCoroutine(Korvo::Enumerator::Add(Steps("empty", 0), Steps("c", 1)));
    EXPECT_EQ(log, (std::vector<std::string>{"c0"}));  // an empty first routine: the second at once
}
