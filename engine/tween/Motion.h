#pragma once
// Motion: the entry point of the tween library.
//
//   engine::MotionHandle h = engine::Motion::Create(0.f, 1.f, 0.5f)
//                                .WithEase(engine::Ease::OutBack)
//                                .WithOnComplete(done)
//                                .Bind(canvasGroup, [](CanvasGroup& g, float a) { g.SetAlpha(a); });
//
// A motion moves a value of float, int32_t, Vector2, Vector3, Vector4 or Color
// from a start to an end over a duration (with ease, delay, loops and
// callbacks) and hands every value to its binding. Bound to a target (any
// lang::Trackable, such as an engine object), it is cancelled quietly once the
// target is gone. Integer values are rounded halves to even.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/MotionHandle.h"
#include "engine/tween/MotionScheduler.h"
#include "engine/tween/MotionSettings.h"
#include "lang/Delegate.h"
#include "lang/Exceptions.h"
#include "lang/Trackable.h"

namespace engine {

// How a value type is interpolated. Specialised for the supported types.
template <class T>
struct MotionValue;

template <>
struct MotionValue<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Offset(float a, float b, int64_t loop) { return (b - a) * static_cast<float>(loop); }
};

template <>
struct MotionValue<int32_t> {
    static int32_t Lerp(int32_t a, int32_t b, float t) {
        const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
        return CheckedToInt(std::nearbyint(v));
    }
    static int32_t Offset(int32_t a, int32_t b, int64_t loop) {
        const double v = (static_cast<double>(b) - static_cast<double>(a)) * static_cast<double>(loop);
        return CheckedToInt(v);
    }
};

template <class V>
struct LinearMotionValue {
    static V Lerp(const V& a, const V& b, float t) { return V::LerpUnclamped(a, b, t); }
    static V Offset(const V& a, const V& b, int64_t loop) { return (b - a) * static_cast<float>(loop); }
};
template <>
struct MotionValue<Vector2> : LinearMotionValue<Vector2> {};
template <>
struct MotionValue<Vector3> : LinearMotionValue<Vector3> {};
template <>
struct MotionValue<Vector4> : LinearMotionValue<Vector4> {};
template <>
struct MotionValue<Color> : LinearMotionValue<Color> {};

namespace detail {

// The entries of one value type come from a free list: a finished motion's entry
// (its callbacks, binding and curve dropped) runs a later one, so a steady stream
// of motions allocates nothing once the list has grown to its peak.
template <class T>
class TypedMotionEntry final : public MotionEntry {
public:
    // Entries kept for reuse, per value type, at most.
    static constexpr std::size_t kMaxFree = 4096;

    T startValue{};
    T endValue{};
    std::function<void(const T&)> setter;  // empty: unbound
    std::weak_ptr<const void> life;        // the target's token when bound to one
    bool tracked = false;

    // A fresh entry: a reused one when the free list has one.
    static std::shared_ptr<TypedMotionEntry> Take() {
        auto& free = FreeList();
        if (free.empty()) return std::make_shared<TypedMotionEntry>();
        std::shared_ptr<TypedMotionEntry> entry = std::move(free.back());
        free.pop_back();
        return entry;
    }
    static std::size_t FreeCount() { return FreeList().size(); }

    void Retire(std::shared_ptr<MotionEntry> self) override {
        // What the motion held is let go of first: its release may start motions.
        setter = nullptr;
        life.reset();
        tracked = false;
        onComplete = {};
        onCancel = {};
        timing = {};
        startValue = T{};
        endValue = T{};
        serial = 0;  // no handle names it any more
        scheduler = nullptr;
        writeOnStart = false;
        state = State::Active;
        currentLoop = 0;
        startTime = 0.0;
        auto& free = FreeList();
        if (free.size() < kMaxFree)
            free.push_back(std::static_pointer_cast<TypedMotionEntry>(std::move(self)));
    }

protected:
    bool Apply(float eased, int64_t loop) override {
        if (tracked && life.expired()) return false;
        if (!setter) return true;
        T value = MotionValue<T>::Lerp(startValue, endValue, eased);
        if (loop != 0) value = value + MotionValue<T>::Offset(startValue, endValue, loop);
        setter(value);
        return true;
    }

private:
    static std::vector<std::shared_ptr<TypedMotionEntry>>& FreeList() {
        static std::vector<std::shared_ptr<TypedMotionEntry>> free;
        return free;
    }
};

void ValidateTiming(const MotionTiming& timing);

}  // namespace detail

// Builds one motion; Bind, or RunWithoutBinding, starts it. A builder starts one
// motion only: a second start throws lang::InvalidOperationException.
template <class T>
class MotionBuilder {
public:
    explicit MotionBuilder(MotionSettings<T> settings) : settings_(std::move(settings)) {}

    MotionBuilder& WithEase(Ease ease) {
        settings_.ease = ease;
        return *this;
    }
    // Eases with a curve (ease becomes CustomAnimationCurve).
    MotionBuilder& WithEase(AnimationCurve curve) {
        settings_.ease = Ease::CustomAnimationCurve;
        settings_.customEaseCurve = std::move(curve);
        return *this;
    }
    MotionBuilder& WithDelay(float delay, DelayType delayType = DelayType::FirstLoop,
                             bool skipValuesDuringDelay = true) {
        settings_.delay = delay;
        settings_.delayType = delayType;
        settings_.skipValuesDuringDelay = skipValuesDuringDelay;
        return *this;
    }
    // -1 loops for ever.
    MotionBuilder& WithLoops(int32_t loops, LoopType loopType = LoopType::Restart) {
        settings_.loops = loops;
        settings_.loopType = loopType;
        return *this;
    }
    MotionBuilder& WithCancelOnError(bool cancelOnError = true) {
        settings_.cancelOnError = cancelOnError;
        return *this;
    }
    MotionBuilder& WithImmediateBind(bool immediateBind) {
        settings_.immediateBind = immediateBind;
        return *this;
    }
    // Null means the default scheduler. The scheduler must outlive the motion's handle use.
    MotionBuilder& WithScheduler(MotionScheduler* scheduler) {
        settings_.scheduler = scheduler;
        return *this;
    }
    // Called once, after the final value is written.
    MotionBuilder& WithOnComplete(lang::Action<> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }
    // Called when the motion is cancelled through its handle.
    MotionBuilder& WithOnCancel(lang::Action<> callback) {
        onCancel_ = std::move(callback);
        return *this;
    }

    const MotionSettings<T>& settings() const { return settings_; }

    // Starts the motion, handing each value to `setter`.
    MotionHandle Bind(std::function<void(const T&)> setter) {
        if (!setter) throw lang::ArgumentNullException("setter");
        return Start(std::move(setter), {}, false);
    }
    // Starts the motion bound to `target` (a lang::Trackable): `setter(target, value)`
    // for each value, until the target is gone. A null target throws ArgumentNullException.
    template <class TTarget, class F>
    requires std::is_invocable_v<F&, TTarget&, const T&> MotionHandle Bind(TTarget* target, F setter) {
        static_assert(std::is_base_of_v<lang::Trackable, TTarget>, "bind motions to Trackable targets");
        if (target == nullptr) throw lang::ArgumentNullException("target");
        auto life = static_cast<const lang::Trackable*>(target)->LifeToken();
        return Start([target, setter = std::move(setter)](const T& v) mutable { setter(*target, v); },
                     std::move(life), true);
    }
    // Starts the motion without a binding (a timer: only its callbacks matter).
    MotionHandle RunWithoutBinding() { return Start({}, {}, false); }

private:
    MotionHandle Start(std::function<void(const T&)> setter, std::weak_ptr<const void> life, bool tracked) {
        if (started_)
            throw lang::InvalidOperationException("This motion builder has already started its motion.");
        auto entry = detail::TypedMotionEntry<T>::Take();
        entry->timing = {settings_.duration,        settings_.delay,         settings_.delayType,
                         settings_.loops,           settings_.loopType,      settings_.ease,
                         settings_.customEaseCurve, settings_.cancelOnError, settings_.skipValuesDuringDelay};
        detail::ValidateTiming(entry->timing);
        started_ = true;
        entry->startValue = settings_.startValue;
        entry->endValue = settings_.endValue;
        entry->setter = std::move(setter);
        entry->life = std::move(life);
        entry->tracked = tracked;
        entry->onComplete = std::move(onComplete_);
        entry->onCancel = std::move(onCancel_);
        MotionScheduler& scheduler = settings_.scheduler ? *settings_.scheduler : MotionScheduler::Default();
        const bool delayedWithoutValues = settings_.delay > 0.f && settings_.skipValuesDuringDelay;
        entry->writeOnStart = settings_.immediateBind && !delayedWithoutValues;
        MotionHandle handle = scheduler.Schedule(entry);
        if (entry->writeOnStart) entry->WriteAt(0.f, 0);
        return handle;
    }

    MotionSettings<T> settings_;
    lang::Action<> onComplete_;
    lang::Action<> onCancel_;
    bool started_ = false;
};

class Motion {
public:
    Motion() = delete;

    // A motion from `start` to `end` over `duration` seconds, linear, once.
    template <class T>
    static MotionBuilder<T> Create(T start, T end, float duration) {
        MotionSettings<T> settings;
        settings.startValue = std::move(start);
        settings.endValue = std::move(end);
        settings.duration = duration;
        return MotionBuilder<T>(std::move(settings));
    }
    // A motion described by a settings record.
    template <class T>
    static MotionBuilder<T> Create(const MotionSettings<T>& settings) {
        return MotionBuilder<T>(settings);
    }
};

}  // namespace engine
