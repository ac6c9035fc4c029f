/*
 * Checks when an animation clip delivers its events: over laps of a looping clip, at the end of a
 * clip that plays once, and when a handler stops the playback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AnimationEventsTest : public EngineTest {};

// Records each event as clip:function in order of arrival, and can stop the animation from inside
// the callback.
class Listener : public MonoBehaviour, public IAnimationEventHandler {
public:
    std::vector<std::string> heard;
    bool stopOnEvent = false;
    void OnAnimationEvent(const std::string& clip, const AnimationEvent& e) override {
        heard.push_back(clip + ":" + e.functionName);
        if (stopOnEvent) GetComponent<Animation>()->Stop();
    }
};

// Events sit at the start, inside and at the very end of the 0.5 s, so both edges of a lap are
// covered.
AnimationClipData Clip(bool loop) {
    return AnimationClipData(
        "pop", 0.5f, loop,
        {AnimationEvent{0.0f, "start", "", 0.f, 0}, AnimationEvent{0.2f, "mid", "", 0.f, 0},
         AnimationEvent{0.5f, "end", "", 0.f, 0}});
}

}  // namespace

TEST_F(AnimationEventsTest, EventsFireWhenThePlayingTimeReachesThemOncePerLap) {
    auto* go = GameObject::Create("fx");
    auto* anim = go->AddComponent<Animation>();
    // With automatic play off, Play is the one start, so the times below count from 0.
    anim->playAutomatically = false;
    anim->AddClip(Clip(true));
    auto* listener = go->AddComponent<Listener>();
    EXPECT_FLOAT_EQ(anim->GetClipLength("pop"), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("none"), 0.f);

    anim->Play("pop");
    Step(1, 0.1f);  // 0 .. 0.1: the event at 0 fires once, on the first advance
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"pop:start"}));
    Step(1, 0.1f);  // .. 0.2 (inclusive)
    Step(2, 0.1f);  // .. 0.4
    EXPECT_EQ(listener->heard.back(), "pop:mid");
    Step(1, 0.2f);  // .. 0.6: wraps: end, then the new lap's start (0 .. 0.1)
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"pop:start", "pop:mid", "pop:end", "pop:start"}));

    listener->heard.clear();
    listener->SetEnabled(false);  // a disabled handler hears nothing
    // These steps run from 0.1 to 0.4 and pass the event at 0.2, so the silence comes from the
    // disabled handler.
    Step(3, 0.1f);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(AnimationEventsTest, AClipThatEndsFiresItsLastEventAndAHandlerMayStopIt) {
    auto* go = GameObject::Create("fx");
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(Clip(false));
    auto* listener = go->AddComponent<Listener>();
    anim->Play("pop");
    Step(1, 0.3f);
    Step(1, 0.3f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"pop:start", "pop:mid", "pop:end"}));
    EXPECT_FALSE(anim->isPlaying());

    listener->heard.clear();
    listener->stopOnEvent = true;
    anim->Play("pop");
    Step(1, 0.3f);  // the events of one advance are all delivered, even after a stop
    EXPECT_EQ(listener->heard.size(), 2u);
    // Had the stop not held, this step would reach 0.6 and deliver the end event as a third.
    Step(1, 0.3f);
    EXPECT_EQ(listener->heard.size(), 2u);
}
