#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/tween/MotionScheduler.h"

namespace engine {

namespace {

class DefaultMotionScheduler final : public MotionScheduler {
public:
    std::string name() const override { return "Default"; }
    void Tick(double deltaTime) { Advance(deltaTime); }
    void Restart() {
        CancelAll();
        RestartClock();
    }
};

DefaultMotionScheduler& Scheduler() {
    static DefaultMotionScheduler scheduler;
    return scheduler;
}

// Runs the default scheduler first thing in each frame (before queued input),
// with the unscaled frame time.
class DefaultMotionSchedulerSystem final : public EngineSystem {
public:
    static constexpr int kOrder = -1000;

    void OnFrameStart() override { Scheduler().Tick(Time::unscaledDeltaTime()); }

    // The engine goes back to its start-up state: so do the default motions.
    void OnEngineReset() override;
};

DefaultMotionSchedulerSystem* registered = nullptr;

void DefaultMotionSchedulerSystem::OnEngineReset() {
    Scheduler().Restart();
    if (registered == this) registered = nullptr;
}

}  // namespace

MotionScheduler& MotionScheduler::Default() {
    if (registered == nullptr)
        registered = Engine::AddSystem<DefaultMotionSchedulerSystem>(DefaultMotionSchedulerSystem::kOrder);
    return Scheduler();
}

}  // namespace engine
