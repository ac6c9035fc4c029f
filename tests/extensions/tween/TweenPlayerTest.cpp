/*
 * Steps a tween player through engine frames and checks its time, direction, enabled state,
 * arrival events and the factors its animation receives. A test builds a player with NewPlayer,
 * configures it, and then advances it with Step or Engine::Step. The Recorder on the player shows
 * when sampling happened, and listeners on the two arrival events show how often an end was
 * reached. Further tests cover listeners that restart or destroy the player in the middle of an
 * update, the animation list and copying.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/extensions/tween/TweenTestSupport.h"

using namespace EngineExtensions;
using namespace EngineExtensions::Tween;
using tweentest::Recorder;

namespace {

class TweenPlayerTest : public tweentest::TweenFixture {
protected:
    int forward = 0;
    int back = 0;
    // The lambdas write to the fixture's counters, so arrivals are counted from this call on;
    // whatever happened to the player earlier is left out.
    void Count(TweenPlayer* p) {
        p->onForwardArrived() += lang::Action<>::Lambda([this] { ++forward; });
        p->onBackArrived() += lang::Action<>::Lambda([this] { ++back; });
    }
};

}  // namespace

TEST_F(TweenPlayerTest, SteppingTable) {
    struct Case {
        const char* name;
        WrapMode wrap;
        ArrivedAction action;
        PlayDirection direction;
        float time;
        float frame;
        float expectedTime;
        PlayDirection expectedDirection;
        bool expectedEnabled;
        int forwardEvents;
        int backEvents;
    };
    // The times fit a duration of 1 s. Loop: 0.9 + 2.3 = 3.2, so the end is passed three times and
    // 0.2 remains. Ping-pong: 0.9 + 0.3 overshoots by 0.2 and comes back to 0.8. Both ends: from
    // 0.5 a step of 2 spends 0.5 up, 1 down and 0.5 up again, ending at 0.5 and facing forward.
    // With a stop, ping-pong has already turned to Back when it is disabled at 1.
    const Case cases[] = {
        {"clamp stops at the end", WrapMode::Clamp, ArrivedAction::AlwaysStopOnArrived,
         PlayDirection::Forward, 0.9f, 0.25f, 1.f, PlayDirection::Forward, false, 1, 0},
        {"plain step", WrapMode::Clamp, ArrivedAction::AlwaysStopOnArrived, PlayDirection::Forward, 0.2f,
         0.25f, 0.45f, PlayDirection::Forward, true, 0, 0},
        {"loop, three laps in one frame", WrapMode::Loop, ArrivedAction::KeepPlaying, PlayDirection::Forward,
         0.9f, 2.3f, 0.2f, PlayDirection::Forward, true, 3, 0},
        {"ping-pong turns back", WrapMode::PingPong, ArrivedAction::KeepPlaying, PlayDirection::Forward, 0.9f,
         0.3f, 0.8f, PlayDirection::Back, true, 1, 0},
        {"ping-pong with stop", WrapMode::PingPong, ArrivedAction::AlwaysStopOnArrived,
         PlayDirection::Forward, 0.9f, 0.3f, 1.f, PlayDirection::Back, false, 1, 0},
        {"ping-pong both ends in one frame", WrapMode::PingPong, ArrivedAction::KeepPlaying,
         PlayDirection::Forward, 0.5f, 2.f, 0.5f, PlayDirection::Forward, true, 1, 1},
        {"back with stop on forward only", WrapMode::Clamp, ArrivedAction::StopOnForwardArrived,
         PlayDirection::Back, 0.1f, 0.5f, 0.f, PlayDirection::Back, true, 0, 1},
        {"back loop wraps", WrapMode::Loop, ArrivedAction::KeepPlaying, PlayDirection::Back, 0.25f, 0.5f,
         0.75f, PlayDirection::Back, true, 0, 1},
    };
    for (const Case& c : cases) {
        engine::Engine::Reset();
        EngineUtils::Initialize();
        // The counters are shared by all rows of the table, so a row must start from 0 to be
        // compared with its own expected events.
        forward = back = 0;
        Recorder* r = nullptr;
        TweenPlayer* p = NewPlayer(&r);
        p->wrapMode = c.wrap;
        p->arrivedAction = c.action;
        p->direction = c.direction;
        p->SetNormalizedTime(c.time);
        Count(p);
        engine::Engine::Step(c.frame);
        EXPECT_NEAR(p->normalizedTime(), c.expectedTime, 1e-5f) << c.name;
        // With the default window and easing the factor equals the normalized time, so the last
        // sample must match where the player ended.
        EXPECT_NEAR(r->last(), c.expectedTime, 1e-5f) << c.name;
        EXPECT_EQ(p->direction, c.expectedDirection) << c.name;
        EXPECT_EQ(p->enabled(), c.expectedEnabled) << c.name;
        EXPECT_EQ(forward, c.forwardEvents) << c.name;
        EXPECT_EQ(back, c.backEvents) << c.name;
    }
}

TEST_F(TweenPlayerTest, RestingAtAnEndRaisesTheEventOnce) {
    Recorder* r = nullptr;
    TweenPlayer* p = NewPlayer(&r);
    p->arrivedAction = ArrivedAction::StopOnForwardArrived;
    p->direction = PlayDirection::Back;
    p->SetNormalizedTime(0.1f);
    Count(p);
    // Going back 0.5 from 0.1 reaches 0. StopOnForwardArrived does not stop on this end, so the
    // player stays enabled and rests there.
    Step(1, 0.5f);
    EXPECT_EQ(back, 1);
    // Emptied so that the comparison below sees exactly the samples of the next three frames.
    r->factors.clear();
    Step(3, 0.5f);
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(p->enabled());
    EXPECT_EQ(r->factors, (std::vector<float>{0.f, 0.f, 0.f}));  // keeps sampling the beginning

    // Moving away clears the arrival, so the next one is raised again.
    p->SetNormalizedTime(0.5f);
    Step(1, 1.f);
    EXPECT_EQ(back, 2);
}

TEST_F(TweenPlayerTest, ZeroFrameTimeLeavesEverythingAlone) {
    Recorder* r = nullptr;
    TweenPlayer* p = NewPlayer(&r);
    p->timeMode = TimeMode::Normal;
    p->SetNormalizedTime(0.3f);
    // SetNormalizedTime samples at once, so that factor has to go before checking that the frames
    // add none.
    r->factors.clear();
    // A time scale of 0 makes the scaled frame time 0. The player then skips sampling as well as
    // moving.
    engine::Time::SetTimeScale(0.f);
    Step(3, 0.1f);
    EXPECT_EQ(p->normalizedTime(), 0.3f);
    EXPECT_TRUE(r->factors.empty());

    p->timeMode = TimeMode::Unscaled;  // real time still runs
    Step(1, 0.1f);
    EXPECT_NEAR(p->normalizedTime(), 0.4f, 1e-6f);
}

TEST_F(TweenPlayerTest, ListenerMayRestartThePlayerInsideTheEvent) {
    TweenPlayer* p = NewPlayer();
    p->SetNormalizedTime(0.9f);
    int restarts = 0;
    p->onForwardArrived() += lang::Action<>::Lambda([&] {
        ++restarts;
        p->ForwardRestart();
    });
    Step(1, 0.25f);  // arrives after 0.1 s, restarts, Clamp stops this update at 0
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(p->enabled());
    // The step needs 0.1 of its 0.25 s to arrive. The remaining 0.15 s is dropped and not played
    // after the restart, which is why the time is exactly 0.
    EXPECT_EQ(p->normalizedTime(), 0.f);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(p->normalizedTime(), 0.5f);
    // 0.5 + 0.6 passes the end again, so the listener is still attached after the first restart.
    Step(1, 0.6f);
    EXPECT_EQ(restarts, 2);
}

TEST_F(TweenPlayerTest, DestroyedBetweenArrivalsStops) {
    TweenPlayer* p = NewPlayer();
    p->wrapMode = WrapMode::Loop;
    p->arrivedAction = ArrivedAction::KeepPlaying;
    int events = 0;
    p->onForwardArrived() += lang::Action<>::Lambda([&] {
        ++events;
        engine::Object::DestroyImmediate(p->gameObject());
    });
    // Looping for 3.5 s would arrive three times. The first listener call destroys the object, and
    // the update must notice that before raising the next arrival. The player must not be touched
    // after this step.
    Step(1, 3.5f);
    EXPECT_EQ(events, 1);
}

TEST_F(TweenPlayerTest, PropertiesAndControls) {
    Recorder* r = nullptr;
    TweenPlayer* p = NewPlayer(&r);
    // Zero and negative durations are replaced by a tiny positive one, so the duration stays above
    // zero.
    for (float d : {0.f, -3.f}) {
        p->SetDuration(d);
        EXPECT_EQ(p->duration(), 0.0001f);
    }
    p->SetDuration(2.f);
    p->SetNormalizedTime(1.7f);
    EXPECT_EQ(p->normalizedTime(), 1.f);
    // Setting the time applies it to the animations immediately, without waiting for a frame.
    EXPECT_EQ(r->last(), 1.f);
    p->SetNormalizedTime(-3.f);
    EXPECT_EQ(p->normalizedTime(), 0.f);

    p->BackRestart();
    EXPECT_EQ(p->direction, PlayDirection::Back);
    EXPECT_EQ(p->normalizedTime(), 1.f);
    p->Disable();
    r->factors.clear();
    Step(2, 0.5f);
    EXPECT_TRUE(r->factors.empty());  // a disabled player costs nothing and moves nothing
    p->SetForwardDirectionAndEnable();
    // The list was emptied while the player was disabled, so this 1 can come only from enabling
    // it; last() would give -1 for an empty list.
    EXPECT_EQ(r->last(), 1.f);  // sampled on enable
    p->ResetToBegin();
    EXPECT_EQ(p->normalizedTime(), 0.f);
    EXPECT_TRUE(p->enabled());

    p->SetUpdateMode(UpdateMode::LateUpdate);  // still playing from the other list
    Step(1, 0.5f);
    // The duration is 2 s, so 0.5 s moves the time by 0.25. A player updated from both lists would
    // be at 0.5.
    EXPECT_FLOAT_EQ(p->normalizedTime(), 0.25f);
}

TEST_F(TweenPlayerTest, AnimationListOperations) {
    // Built without NewPlayer because that helper adds an animation, and this test starts with no
    // list. Access by index then throws a null reference error, while a bad index into an existing
    // list throws an out-of-range error.
    TweenPlayer* p = engine::GameObject::Create("p")->AddComponent<TweenPlayer>();
    EXPECT_EQ(p->animationCount(), 0);
    EXPECT_THROW(p->GetAnimation(0), lang::NullReferenceException);
    p->Sample(0.5f);  // no list: nothing
    p->SwapFromWithTo();

    auto* a = p->AddAnimation<Recorder>();
    auto* b = p->AddAnimation<Recorder>();
    b->enabled = false;
    p->Sample(0.5f);
    EXPECT_EQ(a->factors.size(), 1u);
    EXPECT_TRUE(b->factors.empty());  // disabled animations are skipped
    EXPECT_EQ(p->GetAnimation<Recorder>(), a);
    EXPECT_THROW(p->GetAnimation(2), lang::ArgumentOutOfRangeException);

    EXPECT_TRUE(p->RemoveAnimation<Recorder>());  // only the first
    EXPECT_EQ(p->animationCount(), 1);
    EXPECT_EQ(p->GetAnimation(0), b);
    EXPECT_FALSE(p->RemoveAnimation(a));
    EXPECT_TRUE(p->RemoveAnimation(b));
    EXPECT_FALSE(p->RemoveAnimation<Recorder>());
    p->AddAnimation<Recorder>();
    p->ClearAnimation();
    EXPECT_EQ(p->animationCount(), 0);

    auto shared = std::make_shared<TweenPlayer::AnimationList>();
    shared->push_back(std::make_shared<Recorder>());
    p->SetAnimations(shared);
    // The player keeps the very list it was given, so the caller and the player share later
    // changes to it.
    EXPECT_EQ(p->animations(), shared);
}

TEST_F(TweenPlayerTest, CopyHasItsOwnAnimations) {
    Recorder* r = nullptr;
    TweenPlayer* p = NewPlayer(&r);
    p->SetDuration(3.f);
    p->wrapMode = WrapMode::PingPong;
    TweenPlayer* copy = engine::Object::Instantiate(p);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->duration(), 3.f);
    EXPECT_EQ(copy->wrapMode, WrapMode::PingPong);
    ASSERT_EQ(copy->animationCount(), 1);
    // A shared animation would let sampling the copy write into the original's recorder, so the
    // copy must hold a different object.
    EXPECT_NE(copy->GetAnimation(0), r);
}
