/*
 * Drives motions by hand through a ManualMotionScheduler, so each test decides how much time
 * passes. A builder first collects scheduler, loops, delay, ease and callbacks; Bind or
 * RunWithoutBinding then starts the motion and returns the handle through which it is later
 * cancelled, completed or restarted. Values reach the bound callback at the start and during
 * Update, and the tests compare what was recorded with what the handle reports. The last test
 * needs no scheduler: it covers equality, hash and text of the settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/tween/Motion.h"
#include "lang/Exceptions.h"
#include "lang/Trackable.h"

using namespace engine;

namespace {

class MotionTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so time starts at 0 and no motion is left over from
    // another test.
    ManualMotionScheduler scheduler;
    std::vector<float> values;

    // The return type is a value: the builder is moved out of the chain before the temporary made
    // by Create goes away, so callers may keep it in a variable.
    MotionBuilder<float> Float(float from, float to, float duration) {
        return std::move(Motion::Create(from, to, duration).WithScheduler(&scheduler));
    }
    // Motions bound with this share one list, so values.back() belongs to whichever of them wrote
    // last. The lambda holds `this` and must not run after the fixture is gone.
    std::function<void(const float&)> Record() {
        return [this](const float& v) { values.push_back(v); };
    }
};

// Trackable lets a motion bound to a raw pointer notice that the object behind it has been
// destroyed.
struct Target : lang::Trackable {
    float value = 0.f;
};

}  // namespace

TEST_F(MotionTest, RunsOverItsDurationAndCompletesOnce) {
    int completed = 0;
    MotionHandle h =
        Float(0.f, 10.f, 1.f).WithOnComplete(lang::Action<>::Lambda([&] { ++completed; })).Bind(Record());
    EXPECT_EQ(values, std::vector<float>{0.f});  // immediate bind writes the start
    EXPECT_TRUE(h.IsActive());
    scheduler.Update(0.25f);
    EXPECT_FLOAT_EQ(values.back(), 2.5f);
    // The time is now 1.25, past the end at 1: the value stops at 10 and does not run on to 12.5.
    scheduler.Update(1.f);
    EXPECT_FLOAT_EQ(values.back(), 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.TryCancel());  // finished ones are ignored
    scheduler.Update(1.f);
    EXPECT_EQ(completed, 1);
    // Finishing also takes the motion out of the scheduler; the handle outlives it and just reads
    // inactive.
    EXPECT_EQ(scheduler.count(), 0);
}

TEST_F(MotionTest, LoopsDelaysAndEases) {
    struct Case {
        int32_t loops;
        LoopType loopType;
        float delay;
        DelayType delayType;
        Ease ease;
        float at;  // seconds after the start
        float expected;
    };
    // With 0 to 10 in one second, 1.25 s is a quarter into the second loop: Restart gives 2.5,
    // Yoyo runs backwards and gives 10 - 2.5 = 7.5. Incremental adds the whole range per finished
    // loop: 2 * 10 + 5 = 25 at 2.5 s, and 30 once three loops are over. InQuad at half time gives
    // 0.25 * 10 = 2.5. A loop count of -1 never ends, so 100.25 s is again a quarter into a loop.
    const Case cases[] = {
        {2, LoopType::Restart, 0.f, DelayType::FirstLoop, Ease::Linear, 1.25f, 2.5f},
        {2, LoopType::Yoyo, 0.f, DelayType::FirstLoop, Ease::Linear, 1.25f, 7.5f},
        {2, LoopType::Yoyo, 0.f, DelayType::FirstLoop, Ease::Linear, 5.f, 0.f},  // ends back at the start
        {3, LoopType::Incremental, 0.f, DelayType::FirstLoop, Ease::Linear, 2.5f, 25.f},
        {3, LoopType::Incremental, 0.f, DelayType::FirstLoop, Ease::Linear, 9.f, 30.f},
        {1, LoopType::Restart, 0.5f, DelayType::FirstLoop, Ease::Linear, 1.f, 5.f},
        {2, LoopType::Restart, 0.5f, DelayType::EveryLoop, Ease::Linear, 2.5f,
         5.f},  // second loop: 1.5 + 0.5 delay
        {1, LoopType::Restart, 0.f, DelayType::FirstLoop, Ease::InQuad, 0.5f, 2.5f},
        {-1, LoopType::Restart, 0.f, DelayType::FirstLoop, Ease::Linear, 100.25f, 2.5f},
    };
    for (const Case& c : cases) {
        // A scheduler per case starts the clock at 0 and takes the endless motion of the last case
        // away with it.
        ManualMotionScheduler s;
        // No case expects -1, so a motion that writes nothing fails.
        float last = -1.f;
        Motion::Create(0.f, 10.f, 1.f)
            .WithScheduler(&s)
            .WithLoops(c.loops, c.loopType)
            .WithDelay(c.delay, c.delayType)
            .WithEase(c.ease)
            .Bind([&last](const float& v) { last = v; });
        s.Update(c.at);
        EXPECT_NEAR(last, c.expected, 1e-4f) << "loops " << c.loops << " at " << c.at;
    }
}

TEST_F(MotionTest, DelaySkipsValuesUnlessAsked) {
    Float(1.f, 2.f, 1.f).WithDelay(1.f).Bind(Record());
    scheduler.Update(0.5f);
    // Skipping also holds back the start value that an immediate bind would otherwise have
    // written.
    EXPECT_TRUE(values.empty());

    // The first motion still runs on the same scheduler and reaches the end of its delay in the
    // next Update, so the second one needs a list of its own.
    std::vector<float> shown;
    Float(1.f, 2.f, 1.f).WithDelay(1.f, DelayType::FirstLoop, false).Bind([&](const float& v) {
        shown.push_back(v);
    });
    scheduler.Update(0.5f);
    // One entry comes from Bind, the other from the Update half-way through the delay; both are
    // the start value.
    EXPECT_EQ(shown, (std::vector<float>{1.f, 1.f}));
}

TEST_F(MotionTest, CancelCompleteAndNone) {
    int cancelled = 0;
    int completed = 0;
    MotionHandle h = Float(0.f, 1.f, 1.f)
                         .WithOnCancel(lang::Action<>::Lambda([&] { ++cancelled; }))
                         .WithOnComplete(lang::Action<>::Lambda([&] { ++completed; }))
                         .Bind(Record());
    EXPECT_TRUE(h.TryCancel());
    EXPECT_FALSE(h.TryCancel());
    h.Complete();  // inactive: ignored
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(completed, 0);
    // The single entry is the start value written by Bind; a cancelled motion adds nothing on
    // later advances.
    scheduler.Update(0.5f);
    EXPECT_EQ(values.size(), 1u);

    MotionHandle k =
        Float(0.f, 4.f, 1.f).WithOnComplete(lang::Action<>::Lambda([&] { ++completed; })).Bind(Record());
    // Completing needs no Update: it writes the end value and calls the completion callback at
    // once.
    EXPECT_TRUE(k.TryComplete());
    EXPECT_EQ(values.back(), 4.f);
    EXPECT_EQ(completed, 1);

    MotionHandle none;
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.TryCancel());
    EXPECT_EQ(none, MotionHandle::None());
    // Both are inactive by now and still differ: handles compare by the motion they stand for, not
    // by its state.
    EXPECT_NE(h, k);
}

TEST_F(MotionTest, TargetGoneCancelsQuietly) {
    auto target = std::make_unique<Target>();
    int cancelled = 0;
    MotionHandle h = Float(0.f, 1.f, 1.f)
                         .WithOnCancel(lang::Action<>::Lambda([&] { ++cancelled; }))
                         .Bind(target.get(), [](Target& t, float v) { t.value = v; });
    scheduler.Update(0.5f);
    EXPECT_FLOAT_EQ(target->value, 0.5f);
    // Nothing tells the scheduler here. The motion finds its target gone in the next Update and
    // ends without calling the setter or the cancel callback.
    target.reset();
    scheduler.Update(0.1f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(cancelled, 0);
    // The cast is needed because a bare nullptr carries no target type. A null target is refused
    // by Bind itself, not at the first advance.
    EXPECT_THROW(Float(0.f, 1.f, 1.f).Bind(static_cast<Target*>(nullptr), [](Target&, float) {}),
                 lang::ArgumentNullException);
}

TEST_F(MotionTest, ValueKinds) {
    ManualMotionScheduler s;
    int32_t i = -1;
    Motion::Create<int32_t>(0, 5, 1.f).WithScheduler(&s).Bind([&](const int32_t& v) { i = v; });
    Vector3 v3;
    Motion::Create(Vector3(0, 0, 0), Vector3(2, 4, 6), 1.f).WithScheduler(&s).Bind([&](const Vector3& v) {
        v3 = v;
    });
    Color c;
    Motion::Create(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 1.f).WithScheduler(&s).Bind([&](const Color& v) {
        c = v;
    });
    // Half-way, vectors and colours are interpolated per component, so (2, 4, 6) gives (1, 2, 3).
    // The integer lands on 2.5, where the rounding rule shows.
    s.Update(0.5f);
    EXPECT_EQ(i, 2);  // 2.5 rounds half to even
    EXPECT_TRUE(v3.Equals(Vector3(1, 2, 3)));
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(MotionTest, TimerAndZeroDuration) {
    int fired = 0;
    // A timer: start and end are equal and nothing is bound, so only the duration and the
    // completion callback matter.
    Motion::Create<int32_t>(0, 0, 0.75f)
        .WithScheduler(&scheduler)
        .WithOnComplete(lang::Action<>::Lambda([&] { ++fired; }))
        .RunWithoutBinding();
    scheduler.Update(0.5f);
    EXPECT_EQ(fired, 0);
    // 0.5 + 0.25 is exactly 0.75 in binary, so this pins that reaching the duration is enough and
    // it need not be passed.
    scheduler.Update(0.25f);
    EXPECT_EQ(fired, 1);

    // With no duration the motion is over at the next advance, even one of 0 seconds.
    Float(3.f, 7.f, 0.f).Bind(Record());
    scheduler.Update(0.f);
    EXPECT_EQ(values.back(), 7.f);
}

TEST_F(MotionTest, MotionsStartedDuringAnAdvanceMoveNextTime) {
    std::vector<float> second;
    Float(0.f, 1.f, 1.f)
        .WithOnComplete(lang::Action<>::Lambda(
            [&] { Float(0.f, 1.f, 1.f).Bind([&](const float& v) { second.push_back(v); }); }))
        .Bind(Record());
    // The first motion completes in this Update and its callback starts the second. That one has
    // only its start value afterwards; being advanced in the same pass would have added another
    // entry.
    scheduler.Update(1.f);
    EXPECT_EQ(second, std::vector<float>{0.f});
    scheduler.Update(0.5f);
    EXPECT_EQ(second.back(), 0.5f);
}

TEST_F(MotionTest, ErrorsAreLoggedAndCancelOnErrorStops) {
    LogCapture capture;
    int calls = 0;
    // The first call is the start value written by Bind and has to pass, so that the error falls
    // into Update. The count is captured by reference and therefore shared by both motions below.
    auto thrower = [&](const float&) {
        if (++calls > 1) throw std::runtime_error("setter failed");
    };
    MotionHandle keeps = Float(0.f, 1.f, 1.f).Bind(thrower);
    scheduler.Update(0.1f);
    EXPECT_TRUE(keeps.IsActive());
    // Stops it from throwing again in the next Update, which is meant for the second motion alone.
    keeps.Cancel();

    calls = 0;
    MotionHandle stops = Float(0.f, 1.f, 1.f).WithCancelOnError().Bind(thrower);
    scheduler.Update(0.1f);
    EXPECT_FALSE(stops.IsActive());
    // One error from each motion: cancelling on error does not replace the logging.
    EXPECT_GE(capture.Count(LogType::Error), 2);
}

TEST_F(MotionTest, BadSettingsAreRefused) {
    // The builder calls and Bind stand in one expression, so these lines leave open which of them
    // refuses the value.
    EXPECT_THROW(Float(0.f, 1.f, -1.f).Bind(Record()), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(Float(0.f, 1.f, 1.f).WithDelay(-1.f).Bind(Record()), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(Float(0.f, 1.f, 1.f).WithLoops(0).Bind(Record()), lang::ArgumentOutOfRangeException);
    // Each setting is valid alone; endless loops of zero length are refused only as a pair.
    EXPECT_THROW(Float(0.f, 1.f, 0.f).WithLoops(-1).Bind(Record()), lang::ArgumentException);
    EXPECT_THROW(scheduler.Update(-0.1f), lang::ArgumentOutOfRangeException);
    auto builder = Float(0.f, 1.f, 1.f);
    // A builder starts one motion only; using it again is an error, not a second motion.
    builder.Bind(Record());
    EXPECT_THROW(builder.Bind(Record()), lang::InvalidOperationException);
}

TEST_F(MotionTest, SchedulerGoneLeavesHandlesInactive) {
    // Declared outside the block so that it outlives the scheduler; asking it later must not reach
    // into the destroyed object.
    MotionHandle h;
    {
        ManualMotionScheduler local;
        h = Motion::Create(0.f, 1.f, 1.f).WithScheduler(&local).RunWithoutBinding();
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.TryCancel());
}

// A finished motion's entry runs a later motion: it lets go of what the first one
// held, and the first one's handle neither reads active nor reaches the second.
TEST_F(MotionTest, AReusedEntryDropsItsOldCallbacksAndItsOldHandlesStayInactive) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    MotionHandle first =
        Float(0.f, 1.f, 0.5f).WithOnComplete(lang::Action<>::Lambda([held] { ++*held; })).Bind(Record());
    // From here the callback's copy is the only owner, so `watch` expires exactly when the entry
    // lets go of the callback, even though `first` still exists.
    held.reset();
    scheduler.Update(1.f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(watch.expired());  // the finished motion's callback is gone
    // The count is static and not tied to this scheduler, so earlier tests can affect it. It is
    // compared with this snapshot, not with a fixed number.
    const std::size_t free = detail::TypedMotionEntry<float>::FreeCount();
    ASSERT_GT(free, 0u);

    int cancelled = 0;
    MotionHandle second =
        Float(0.f, 1.f, 1.f).WithOnCancel(lang::Action<>::Lambda([&] { ++cancelled; })).Bind(Record());
    EXPECT_EQ(detail::TypedMotionEntry<float>::FreeCount(), free - 1);  // it took the free entry
    EXPECT_FALSE(first.IsActive());
    // `second` now runs in the entry that `first` was given. If the old handle still reached it,
    // `second` would stop here and `cancelled` would become 1.
    EXPECT_FALSE(first.TryCancel());
    EXPECT_FALSE(first.TryComplete());
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(cancelled, 0);
    EXPECT_NE(first, second);
    scheduler.Update(0.5f);
    EXPECT_FLOAT_EQ(values.back(), 0.5f);

    // Cancelled ones and those a reset cancels go back too.
    EXPECT_TRUE(second.TryCancel());
    // An advance of 0 seconds is enough for the scheduler to hand back the entry of a cancelled
    // motion.
    scheduler.Update(0.f);
    EXPECT_EQ(detail::TypedMotionEntry<float>::FreeCount(), free);
    MotionHandle third = Float(0.f, 1.f, 1.f).Bind(Record());
    // `third` took the free entry, so an unchanged count afterwards means that Reset returned it.
    scheduler.Reset();
    EXPECT_FALSE(third.IsActive());
    EXPECT_EQ(detail::TypedMotionEntry<float>::FreeCount(), free);
}

// A restart runs the motion again from the scheduler's time as a new one would (its
// start value at once when bound so, its completion once, at the new end), keeps its
// handle and calls no cancel callback; it refuses a finished motion, one whose scheduler
// is advancing and one whose scheduler is gone.
TEST_F(MotionTest, RestartStartsARunningMotionOverInPlace) {
    int completed = 0;
    int cancelled = 0;
    MotionHandle h = Float(0.f, 10.f, 1.f)
                         .WithOnComplete(lang::Action<>::Lambda([&] { ++completed; }))
                         .WithOnCancel(lang::Action<>::Lambda([&] { ++cancelled; }))
                         .Bind(Record());
    scheduler.Update(0.75f);
    EXPECT_FLOAT_EQ(values.back(), 7.5f);
    // Taken before the restart, to show that handles already given out stay valid.
    const MotionHandle copy = h;
    EXPECT_TRUE(h.TryRestart());
    EXPECT_FLOAT_EQ(values.back(), 0.f);  // immediate bind: the start value again
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(scheduler.count(), 1);
    scheduler.Update(0.5f);  // 1.25 s after the first start, 0.5 s after the restart
    EXPECT_FLOAT_EQ(values.back(), 5.f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(copy.IsActive());
    scheduler.Update(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.TryRestart());  // finished
    EXPECT_EQ(completed, 1);

    // Without immediate bind (and a timer) nothing is written until the next advance.
    MotionHandle timer = Float(0.f, 1.f, 1.f).WithImmediateBind(false).Bind(Record());
    const std::size_t written = values.size();
    scheduler.Update(0.5f);
    EXPECT_TRUE(timer.TryRestart());
    // The one new entry is the 0.5 from the Update above; the restart itself wrote nothing.
    EXPECT_EQ(values.size(), written + 1);
    scheduler.Update(0.25f);
    EXPECT_FLOAT_EQ(values.back(), 0.25f);

    // From inside the scheduler's own advance: refused, the motion goes on.
    bool refused = false;
    MotionHandle inner = Float(0.f, 1.f, 2.f).Bind(Record());
    // Its 0.1 s end within the next Update, so the callback runs while the scheduler is advancing.
    // `inner` lasts 2 s and is still running then, which leaves the advance as the reason for the
    // refusal.
    Float(0.f, 1.f, 0.1f)
        .WithOnComplete(lang::Action<>::Lambda([&] { refused = !inner.TryRestart(); }))
        .RunWithoutBinding();
    scheduler.Update(0.5f);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(inner.IsActive());

    MotionHandle orphan;
    {
        ManualMotionScheduler local;
        orphan = Motion::Create(0.f, 1.f, 1.f).WithScheduler(&local).RunWithoutBinding();
    }
    EXPECT_FALSE(orphan.TryRestart());
}

TEST(MotionSettings, ValueSemanticsAndText) {
    MotionSettings<float> a;
    a.startValue = 0.5f;
    a.endValue = 2.f;
    a.duration = 1.5f;
    MotionSettings<float> b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.loops = 3;
    EXPECT_FALSE(a == b);
    // Pins the defaults along with the format. The unset curve and scheduler print as nothing,
    // which leaves two spaces before the closing brace.
    EXPECT_EQ(a.ToString(),
              "MotionSettings { StartValue = 0.5, EndValue = 2, Duration = 1.5, Options = NoOptions, Ease = "
              "Linear, "
              "CustomEaseCurve = , Delay = 0, DelayType = FirstLoop, Loops = 1, LoopType = Restart, "
              "CancelOnError = False, SkipValuesDuringDelay = True, ImmediateBind = True, Scheduler =  }");
}
