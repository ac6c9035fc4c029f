/*
 * Checks time-driven helpers and two pieces of rect geometry against numbers worked out by hand. A
 * float tween is advanced directly by passing seconds to Update. Time-outs run on two clocks: Step
 * moves engine frames, while World::OnUpdate moves world time and is called by the test itself.
 * Their callbacks write names into a shared list, which shows what fired and in which order. The
 * geometry tests mirror an image mesh within its rect and ask whether a screen point lies on a
 * rect, with and without a camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/runtime/MotionUtil.h"
#include "framework/runtime/TweenHelper.h"
#include "framework/runtime/World.h"
#include "framework/runtime/buttons/FlipImage.h"
#include "framework/runtime/buttons/FloatTween.h"
#include "framework/runtime/buttons/LitMotionTimer.h"
#include "framework/runtime/buttons/UIRectHit.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(FloatTween, ValueAndRunning) {
    FloatTween tween(0.F, 10.F, 2.F);
    // 0.5 s of 2 s is a quarter of the way from 0 to 10, so 2.5.
    tween.Update(0.5F);
    EXPECT_FLOAT_EQ(tween.Value(), 2.5F);
    EXPECT_TRUE(tween.Running());
    // The total of 2.5 s is past the length of 2 s; the value stops at the end and does not
    // overshoot to 12.5.
    tween.Update(2.F);
    EXPECT_FLOAT_EQ(tween.Value(), 10.F);
    EXPECT_FALSE(tween.Running());

    // Of length 0: never running, and the end value at once (no 0 / 0).
    FloatTween instant(3.F, 7.F, 0.F);
    EXPECT_FALSE(instant.Running());
    EXPECT_EQ(instant.Value(), 7.F);
    instant.Update(1.F);
    EXPECT_EQ(instant.Value(), 7.F);
}

TEST(FloatTween, ChangeRetargetsFromTheCurrentValue) {
    FloatTween tween(0.F, 10.F, 2.F);
    tween.Update(0.5F);
    // The second argument is an amount added to the old end, not a new target: the end becomes 10
    // + 5 = 15. The start is the value reached so far, 2.5, and the elapsed time begins again at
    // 0.
    FloatTween moved = TweenHelper::Change(tween, 5.F, 1.F);
    EXPECT_FLOAT_EQ(moved.start, 2.5F);
    EXPECT_FLOAT_EQ(moved.end, 15.F);
    EXPECT_EQ(moved.time, 0.F);
    EXPECT_EQ(moved.maxTime, 1.F);

    // Also shows that Change left its argument alone: the tween still ends at 10, not at 15.
    tween.Update(5.F);  // run out: from its end
    EXPECT_FLOAT_EQ(TweenHelper::Change(tween, -4.F, 1.F).start, 10.F);
    EXPECT_FLOAT_EQ(TweenHelper::Change(FloatTween(1.F, 2.F, 0.F), 1.F, 1.F).start, 2.F);
}

class TimeOutTest : public runtimetest::RuntimeTest {
protected:
    // The lambda keeps `this` and the bare pointer `what`, so notes must be literals and must not
    // fire after the fixture is gone.
    lang::Action<> Note(const char* what) {
        return lang::Action<>::Lambda([this, what] { fired.push_back(what); });
    }
    std::vector<std::string> fired;
};

TEST_F(TimeOutTest, TimeOutsOnUnscaledAndOnWorldTime) {
    auto* world = GameObject::Create("World")->AddComponent<World>();
    engine::Time::SetTimeScale(0.F);
    MotionUtil::SetTimeOut(Note("unscaled"), 0.5F);
    LitMotionUtil::SetManualTimeOut(Note("world"), 0.5F);

    world->SetTimeScale(0.F);
    for (int i = 0; i < 10; ++i) {
        // Engine frames and world time are moved side by side, 1 s in total, twice what either
        // time-out needs without scaling.
        Step(1, 0.1F);
        world->OnUpdate(0.1F);
    }
    EXPECT_EQ(fired, std::vector<std::string>{"unscaled"});  // unscaled time ignores both scales

    world->SetTimeScale(1.F);
    world->Pause("menu");
    world->OnUpdate(1.F);
    EXPECT_EQ(fired.size(), 1U);  // paused: world time stands
    world->Resume("menu");
    // The paused second did not count: 0.3 s is still short of 0.5 s, and the next 0.2 s complete
    // it.
    world->OnUpdate(0.3F);
    EXPECT_EQ(fired.size(), 1U);
    world->OnUpdate(0.2F);
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "world"}));
}

TEST_F(TimeOutTest, LitMotionTimerRunsOneTimeOutAtATime) {
    LitMotionTimer timer;
    timer.TimeOut(0.3F, Note("first"));
    timer.TimeOut(0.1F, Note("second"));  // one runs: ignored
    Step(5, 0.1F);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    EXPECT_FALSE(timer.IsRunning());

    // A callback may start the timer again, with a callback of its own.
    timer.TimeOut(0.1F, lang::Action<>::Lambda([&] {
                      fired.push_back("again");
                      timer.TimeOut(0.1F, Note("restarted"));
                  }));
    Step(3, 0.1F);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "again", "restarted"}));

    timer.TimeOut(0.2F, Note("stopped"));
    Step(1, 0.1F);
    timer.Stop();
    // Stopping a timer that is not running must do no harm.
    timer.Stop();
    Step(3, 0.1F);
    {
        LitMotionTimer dropped;
        dropped.TimeOut(0.1F, Note("dropped"));
    }  // destroyed: its time-out is cancelled
    Step(3, 0.1F);
    EXPECT_EQ(fired.size(), 3U);
}

TEST_F(TimeOutTest, FlipImageMirrorsAcrossItsRectCentre) {
    auto* go = GameObject::Create("image", true);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({100, 40});
    rect->SetPivot({0.F, 0.F});  // rect (0, 0) to (100, 40): centre (50, 20)
    auto* image = go->AddComponent<FlipImage>();
    EXPECT_TRUE(image->mesh().vertices()[0].position.Equals({0, 0, 0}));

    image->SetFlipHorizontal(true);
    // A mirrored x is twice the centre minus x: 2 × 50 − 0 = 100. The vertical flip likewise gives
    // 2 × 20 − 0 = 40.
    EXPECT_TRUE(image->mesh().vertices()[0].position.Equals({100, 0, 0}));
    EXPECT_TRUE(image->mesh().vertices()[0].uv0.Equals({0, 0}));  // the picture, not the coordinates, moves
    image->SetFlipVertical(true);
    EXPECT_TRUE(image->mesh().vertices()[0].position.Equals({100, 40, 0}));
    EXPECT_TRUE(image->mesh().vertices()[2].position.Equals({0, 0, 0}));

    // The centre moves to x = 30, so vertex 0 now lands at 2 × 30 − 0 = 60.
    rect->SetSizeDelta({60, 40});  // a changed rect rebuilds
    EXPECT_TRUE(image->mesh().vertices()[0].position.Equals({60, 40, 0}));
}

TEST_F(TimeOutTest, ScreenPointOnARotatedRectAndThroughACamera) {
    auto* go = GameObject::Create("panel", true);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({100, 20});
    rect->SetPosition({0, 0, 0});
    // The unrotated rect reaches 50 to either side and 10 up and down, so (40, 5) is inside and
    // (5, 40) is not. The quarter turn swaps the two answers.
    EXPECT_TRUE(UIRectHit::RectangleContainsScreenPoint(rect, {40, 5}));
    EXPECT_FALSE(UIRectHit::RectangleContainsScreenPoint(rect, {5, 40}));
    rect->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));  // now 20 wide, 100 high
    EXPECT_FALSE(UIRectHit::RectangleContainsScreenPoint(rect, {40, 5}));
    EXPECT_TRUE(UIRectHit::RectangleContainsScreenPoint(rect, {5, 40}));
    EXPECT_FALSE(UIRectHit::RectangleContainsScreenPoint(nullptr, {0, 0}));

    // Through a perspective camera 20 units in front of a 4 × 2 rect: 200 pixels
    // span 40 units there, so 5 pixels right of centre are 1 unit, 15 are 3.
    auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90.F);
    camera->SetPixelSize(200, 200);
    // The turn is undone so that the 4 units lie along x again, 2 to either side of the centre: 1
    // unit is inside, 3 are outside.
    rect->SetLocalRotation(engine::Quaternion::identity);
    rect->SetSizeDelta({4, 2});
    rect->SetPosition({0, 0, 10});
    EXPECT_TRUE(UIRectHit::RectangleContainsScreenPoint(rect, {105, 100}, camera));
    EXPECT_FALSE(UIRectHit::RectangleContainsScreenPoint(rect, {115, 100}, camera));
}

}  // namespace
