#pragma once
// Engine time. Simulated: it advances only through Engine::Step, never with the
// wall clock. Scaled time follows timeScale; unscaled time and
// realtimeSinceStartup follow the frame times given to Step. Inside a fixed
// step (FixedUpdate, physics, WaitForFixedUpdate routines) deltaTime reads
// fixedDeltaTime and time reads fixedTime.

#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    double time = 0.0;  // scaled, at the current frame
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0F;
    float unscaledDeltaTime = 0.0F;
    float timeScale = 1.0F;
    float fixedDeltaTime = 0.02F;
    float maximumDeltaTime = 0.3333333F;
    int32_t frameCount = 0;
    int32_t targetFrameRate = -1;
    int32_t vSyncCount = 0;
    bool inFixedStep = false;
};
inline TimeState timeState;

// Deadlines (waits, delayed calls and destroys, task delays, fixed steps) count
// as reached within this many seconds, so that n frames of dt reach n * dt
// although float frame times do not add up exactly.
inline constexpr double kDeadlineTolerance = 1e-6;
inline bool Reached(double now, double deadline) {
    return now + kDeadlineTolerance >= deadline;
}
}  // namespace detail

class Time {
public:
    // Scaled seconds of this frame (min(frame time, maximumDeltaTime) * timeScale).
    static float deltaTime() {
        const auto& s = detail::timeState;
        return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
    }
    // Seconds of this frame as given to Step (inside a fixed step: the fixed step in unscaled time).
    static float unscaledDeltaTime() {
        const auto& s = detail::timeState;
        if (s.inFixedStep) return s.timeScale > 0.0F ? s.fixedDeltaTime / s.timeScale : 0.0F;
        return s.unscaledDeltaTime;
    }
    // Scaled seconds since start-up at this frame (fixedTime inside a fixed step).
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble() {
        const auto& s = detail::timeState;
        return s.inFixedStep ? s.fixedTime : s.time;
    }
    static float unscaledTime() { return static_cast<float>(detail::timeState.unscaledTime); }
    static double unscaledTimeAsDouble() { return detail::timeState.unscaledTime; }
    static float realtimeSinceStartup() { return static_cast<float>(detail::timeState.realtime); }
    static double realtimeSinceStartupAsDouble() { return detail::timeState.realtime; }

    static float timeScale() { return detail::timeState.timeScale; }
    // 0 stops scaled time (and fixed steps). Throws
    // lang::ArgumentOutOfRangeException for a negative or non-finite scale.
    static void SetTimeScale(float value);

    // Frames stepped since start-up; 1 during the first Step.
    static int32_t frameCount() { return detail::timeState.frameCount; }

    static float fixedDeltaTime() { return detail::timeState.fixedDeltaTime; }
    // Throws lang::ArgumentOutOfRangeException unless the value is positive and finite.
    static void SetFixedDeltaTime(float value);
    // Scaled time at the latest fixed step.
    static float fixedTime() { return static_cast<float>(detail::timeState.fixedTime); }
    static double fixedTimeAsDouble() { return detail::timeState.fixedTime; }
    static bool inFixedTimeStep() { return detail::timeState.inFixedStep; }

    // The longest frame time scaled time and fixed steps take from one Step.
    static float maximumDeltaTime() { return detail::timeState.maximumDeltaTime; }
    // Throws lang::ArgumentOutOfRangeException unless the value is positive and finite.
    static void SetMaximumDeltaTime(float value);

    // Settings kept for the presentation layer; they do not pace Step.
    static int32_t targetFrameRate() { return detail::timeState.targetFrameRate; }
    static void SetTargetFrameRate(int32_t value) { detail::timeState.targetFrameRate = value; }
    static int32_t vSyncCount() { return detail::timeState.vSyncCount; }
    static void SetVSyncCount(int32_t value) { detail::timeState.vSyncCount = value; }
};

}  // namespace engine
