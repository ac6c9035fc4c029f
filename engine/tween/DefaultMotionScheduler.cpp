#include "engine/tween/MotionScheduler.h"

namespace engine {

namespace {

class DefaultMotionScheduler final : public MotionScheduler {
public:
    std::string name() const override { return "Default"; }
    void Tick(double deltaTime) { Advance(deltaTime); }
};

DefaultMotionScheduler& Instance() {
    static DefaultMotionScheduler scheduler;
    return scheduler;
}

}  // namespace

MotionScheduler& MotionScheduler::Default() { return Instance(); }

}  // namespace engine
