#pragma once
// The skeleton of a timeline of actions. Only its pause counter works: nothing fills the
// actions or advances the run time yet, and OnUpdate does nothing.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/growth/progress/ProgressInterfaces.h"

namespace Progress {

class Progress : public IUpdate {
public:
    // True while the pause counter is above 0.
    bool Enabled() const override { return _pauseCount > 0; }
    void OnUpdate(float delta) override { (void)delta; }

    // True while the pause counter is 0 or less.
    bool Pause() const { return _pauseCount <= 0; }
    // True adds one to the counter, false takes one away; the version moves when the
    // counter reaches 1 through a true or 0 through a false.
    void SetPause(bool value) {
        if (value) {
            if (++_pauseCount == 1) ++_version;
        } else {
            if (--_pauseCount == 0) ++_version;
        }
    }
    std::int32_t Version() const { return _version; }
    float RunTime() const { return _runTime; }

    // Updates `action` with min(run time, EndTime) - max(run time, StartTime).
    void UpdateAction(IProgressAction& action) {
        action.Update(std::min(_runTime, action.EndTime()) - std::max(_runTime, action.StartTime()));
    }

    std::vector<std::shared_ptr<IAction>> actions;

private:
    std::int32_t _pauseCount = 0;
    std::int32_t _version = 0;
    float _runTime = 0.0f;
};

// A list of updaters; it runs nothing itself.
class ProgressManager {
public:
    // Appends (the same action may be added twice).
    void AddUpdater(std::shared_ptr<IAction> update) { updaters.push_back(std::move(update)); }
    // Removes the first occurrence by moving the last element into its place.
    void RemoveUpdater(const std::shared_ptr<IAction>& update);
    const std::vector<std::shared_ptr<IAction>>& Updaters() const { return updaters; }

private:
    std::vector<std::shared_ptr<IAction>> updaters;
};

class OrderProgress {};

}  // namespace Progress
