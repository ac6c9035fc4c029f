/*
 * Runs whole engine frames and checks when subscribers of the global update lists are called. Most
 * tests let each callback append a letter to a shared log, so the string after a step shows both
 * the order and the number of calls. The lists and the engine are global state, which is why the
 * fixture clears them around each test and initialises the helpers before anything subscribes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "extensions/EngineUtils.h"
#include "extensions/ScriptableComponent.h"

using namespace EngineExtensions;

namespace {

// Recorder is created by AddComponent, which passes it no log, so it reaches the fixture's log
// through this pointer. It is valid only between SetUp and TearDown.
std::string* gLog = nullptr;

class Recorder : public ConfigurableUpdateComponent {
protected:
    void OnUpdate() override { *gLog += "c"; }
};

class EngineFrame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        EngineUtils::ClearUpdates();
        // Must follow the engine reset, which would destroy the persistent object that this call
        // makes.
        EngineUtils::Initialize();
        // 0.125 is exact in binary, so a frame of 0.25 s holds two fixed steps without a rounding
        // doubt.
        engine::Time::SetFixedDeltaTime(0.125f);
        gLog = &log;
    }
    void TearDown() override {
        EngineUtils::ClearUpdates();
        engine::Engine::Reset();
        // Cleared last, so that a Recorder alive until the reset still has a log to write to.
        gLog = nullptr;
    }
    std::string log;
};

// Distinct owners so that equal lambdas of different subscriptions stay apart.
struct Owner : lang::Trackable {};

}  // namespace

TEST_F(EngineFrame, ListsRunInFrameOrderOverTwoFixedSteps) {
    Owner f, w, u, l, e;
    EngineUtils::fixedUpdate() += lang::Action<>(&f, [this] { log += "F"; });
    EngineUtils::waitForFixedUpdate() += lang::Action<>(&w, [this] { log += "W"; });
    EngineUtils::update() += lang::Action<>(&u, [this] { log += "U"; });
    EngineUtils::lateUpdate() += lang::Action<>(&l, [this] { log += "L"; });
    EngineUtils::waitForEndOfFrame() += lang::Action<>(&e, [this] { log += "E"; });
    engine::Engine::Step(0.25f);  // two fixed steps of 0.125 s
    // Each fixed step is followed by its own wait callback, before the frame's single update, late
    // update and end of frame.
    EXPECT_EQ(log, "FWFWULE");
    log.clear();
    engine::Engine::Step(0.1f);  // no fixed step this frame
    EXPECT_EQ(log, "ULE");
    ASSERT_NE(EngineUtils::persistentGameObject(), nullptr);
    EXPECT_EQ(EngineUtils::persistentGameObject()->name(), "Persistent");
}

TEST_F(EngineFrame, SubscriberThatRemovesItselfRunsNoMore) {
    Owner a, b;
    lang::Action<> self;
    // The lambda holds self by reference because the action must exist before it can be removed;
    // by the time it runs, self has been assigned.
    self = lang::Action<>(&a, [this, &self] {
        log += "a";
        EngineUtils::update() -= self;
    });
    EngineUtils::update() += self;
    EngineUtils::update() += lang::Action<>(&b, [this] { log += "b"; });
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log, "ab");  // the other subscriber of that frame still ran
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log, "abb");
}

TEST_F(EngineFrame, ThrowingSubscriberEndsOnlyThatCall) {
    Owner a, b;
    bool fail = true;
    EngineUtils::update() += lang::Action<>(&a, [&] {
        if (fail) throw std::runtime_error("boom");
    });
    EngineUtils::update() += lang::Action<>(&b, [this] { log += "b"; });
    engine::LogCapture capture;
    // The exception does not leave Step; the call of that list ends and the frame goes on.
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log, "");  // the later subscriber missed that frame
    fail = false;
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log, "b");
}

TEST_F(EngineFrame, UpdateModeMovesTheSubscriptionWhileEnabled) {
    auto* go = engine::GameObject::Create("recorder");
    auto* recorder = go->AddComponent<Recorder>();
    Owner u, l;
    EngineUtils::update() += lang::Action<>(&u, [this] { log += "u"; });
    EngineUtils::lateUpdate() += lang::Action<>(&l, [this] { log += "l"; });
    engine::Engine::Step(0.1f);
    // The recorder subscribed when its component was added, before "u", so it runs first.
    EXPECT_EQ(log, "cul");
    recorder->SetUpdateMode(UpdateMode::LateUpdate);
    log.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log, "ulc");  // after every update subscriber from now on

    recorder->SetEnabled(false);
    recorder->SetUpdateMode(UpdateMode::Update);  // disabled: only stored
    // Only "u" is left, so changing the mode of a disabled component has not subscribed it.
    EXPECT_EQ(EngineUtils::update().Count(), 1);
    log.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log, "ul");
    recorder->SetEnabled(true);
    log.clear();
    engine::Engine::Step(0.1f);
    // Enabling subscribes again at the end of the list, so "c" now follows "u".
    EXPECT_EQ(log, "ucl");

    recorder->SetUpdateMode(static_cast<UpdateMode>(7));  // unknown: no list takes it
    log.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log, "ul");
}

TEST_F(EngineFrame, TimeHelpers) {
    // The fixed step is scaled with time: 0.5 / 50 = 0.01 game seconds, which keeps 50 steps per
    // real second.
    EngineUtils::SetTimeScaleAndFixedUpdateFrequency(0.5f, 50.f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Engine::Step(0.1f);
    EXPECT_FLOAT_EQ(EngineUtils::GetDeltaTime(TimeMode::Normal), 0.05f);
    EXPECT_FLOAT_EQ(EngineUtils::GetDeltaTime(TimeMode::Unscaled), 0.1f);
    // An unknown mode falls back to the unscaled time.
    EXPECT_FLOAT_EQ(EngineUtils::GetDeltaTime(static_cast<TimeMode>(5)), 0.1f);
}

TEST_F(EngineFrame, InitializeMakesTheObjectAgainWhenItIsGone) {
    engine::GameObject* first = EngineUtils::persistentGameObject();
    // A repeated call keeps the existing object.
    EngineUtils::Initialize();
    EXPECT_EQ(EngineUtils::persistentGameObject(), first);
    engine::Engine::Reset();
    EXPECT_EQ(EngineUtils::persistentGameObject(), nullptr);
    EngineUtils::Initialize();
    ASSERT_NE(EngineUtils::persistentGameObject(), nullptr);
    Owner u;
    EngineUtils::update() += lang::Action<>(&u, [this] { log += "u"; });
    engine::Engine::Step(0.1f);
    // A single "u" shows that the new object drives the lists, and does so once per frame.
    EXPECT_EQ(log, "u");
}
