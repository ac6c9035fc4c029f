#pragma once
// MotionSettings<TValue, TOptions>: the full description of one motion of the
// tween library, as a value (copyable, comparable, hashable, printable).
// Motion::Create(settings) runs it; the builder of Motion::Create(start, end,
// duration) fills one step by step.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "lang/Format.h"

namespace engine {

class MotionScheduler;

// No per-motion options.
struct NoOptions {
    bool operator==(const NoOptions&) const = default;
    std::string ToString() const { return "NoOptions"; }
};

// When the delay applies: before the first loop only, or before every loop.
enum class DelayType : int32_t { FirstLoop = 0, EveryLoop = 1 };
// How loops follow each other: from the start again; back and forth; each
// loop continuing from where the last ended (adding end - start).
enum class LoopType : int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

std::string_view DelayTypeName(DelayType value);
std::string_view LoopTypeName(LoopType value);

namespace detail {
// Exact value equality (the engine's == on float vectors and colours is approximate).
template <class T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (requires {
                      { a.Equals(b) } -> std::convertible_to<bool>;
                  }) {
        return a.Equals(b);
    } else {
        return a == b;
    }
}
}  // namespace detail

template <class TValue, class TOptions = NoOptions>
struct MotionSettings {
    TValue startValue{};
    TValue endValue{};
    // Seconds of one loop (without the delay); 0 completes at the first advance.
    float duration = 0.f;
    TOptions options{};
    Ease ease = Ease::Linear;
    // Used when `ease` is CustomAnimationCurve: the curve's value at the progress.
    std::optional<AnimationCurve> customEaseCurve;
    float delay = 0.f;
    DelayType delayType = DelayType::FirstLoop;
    // Number of loops; -1 loops for ever.
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    // A motion whose setter or callback throws is cancelled (else it goes on).
    bool cancelOnError = false;
    // During the delay the start value is not written.
    bool skipValuesDuringDelay = true;
    // The start value is written when the motion is bound (unless a skipped delay comes first).
    bool immediateBind = true;
    // Where the motion runs; null means the default per-frame scheduler.
    MotionScheduler* scheduler = nullptr;

    bool operator==(const MotionSettings& other) const {
        return detail::ValueEquals(startValue, other.startValue) &&
               detail::ValueEquals(endValue, other.endValue) && duration == other.duration &&
               options == other.options && ease == other.ease && customEaseCurve == other.customEaseCurve &&
               delay == other.delay && delayType == other.delayType && loops == other.loops &&
               loopType == other.loopType && cancelOnError == other.cancelOnError &&
               skipValuesDuringDelay == other.skipValuesDuringDelay && immediateBind == other.immediateBind &&
               scheduler == other.scheduler;
    }

    // Combines every member (values and the curve through their text form where
    // they have no hash of their own).
    std::size_t GetHashCode() const {
        std::size_t h = 17;
        auto mix = [&h](std::size_t v) { h = h * 31 + v; };
        mix(std::hash<std::string>{}(lang::ToText(startValue)));
        mix(std::hash<std::string>{}(lang::ToText(endValue)));
        mix(std::hash<float>{}(duration));
        mix(std::hash<std::string>{}(lang::ToText(options)));
        mix(static_cast<std::size_t>(ease));
        mix(customEaseCurve ? customEaseCurve->keys().size() + 1 : 0);
        mix(std::hash<float>{}(delay));
        mix(static_cast<std::size_t>(delayType));
        mix(static_cast<std::size_t>(loops));
        mix(static_cast<std::size_t>(loopType));
        mix(cancelOnError ? 1 : 0);
        mix(skipValuesDuringDelay ? 1 : 0);
        mix(immediateBind ? 1 : 0);
        mix(std::hash<const void*>{}(scheduler));
        return h;
    }

    // Appends "StartValue = ..., EndValue = ..., ..." (every member, in order)
    // and returns true when something was printed.
    bool PrintMembers(std::string& builder) const;

    // "MotionSettings { StartValue = 0, ... }".
    std::string ToString() const {
        std::string text = "MotionSettings { ";
        if (PrintMembers(text)) text += ' ';
        text += '}';
        return text;
    }
};

namespace detail {
std::string SchedulerText(const MotionScheduler* scheduler);
}

template <class TValue, class TOptions>
bool MotionSettings<TValue, TOptions>::PrintMembers(std::string& b) const {
    b += "StartValue = " + lang::ToText(startValue);
    b += ", EndValue = " + lang::ToText(endValue);
    b += ", Duration = " + lang::ToText(duration);
    b += ", Options = " + lang::ToText(options);
    b += ", Ease = ";
    b += EaseUtility::Name(ease);
    b += ", CustomEaseCurve = ";
    if (customEaseCurve) b += "AnimationCurve";
    b += ", Delay = " + lang::ToText(delay);
    b += ", DelayType = ";
    b += DelayTypeName(delayType);
    b += ", Loops = " + lang::ToText(loops);
    b += ", LoopType = ";
    b += LoopTypeName(loopType);
    b += ", CancelOnError = " + lang::ToText(cancelOnError);
    b += ", SkipValuesDuringDelay = " + lang::ToText(skipValuesDuringDelay);
    b += ", ImmediateBind = " + lang::ToText(immediateBind);
    b += ", Scheduler = " + detail::SchedulerText(scheduler);
    return true;
}

}  // namespace engine
