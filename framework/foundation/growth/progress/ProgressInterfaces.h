#pragma once
// The interfaces of a timeline of actions: actions that start, end and are updated with
// elapsed time, conditional actions, actions placed on a progress's clock, and triggers
// that act at a time point when their condition holds.

#include <cstdint>
#include <memory>

#include "framework/runtime/IUpdate.h"

namespace Progress {

class Progress;

class IAction : public IUpdate {
public:
    virtual void Start() = 0;
    virtual void End() = 0;
    virtual void Update(float dt) = 0;
};

class IConditionAction : public IAction {
public:
    virtual bool CheckCondition() = 0;
};

// An action placed on the clock of its owning progress, from StartTime to EndTime (seconds).
class IProgressAction : public IAction {
public:
    // The owning progress (not owned; nullptr when none).
    virtual Progress* GetProgress() const = 0;
    virtual void SetProgress(Progress* progress) = 0;
    virtual float StartTime() const = 0;
    virtual float EndTime() const = 0;
};

class IStart {
public:
    virtual ~IStart() = default;
    virtual void Start() = 0;
};

class IAwaitAction {
public:
    virtual ~IAwaitAction() = default;
};

// Time points of triggers; the game code that uses triggers names its values.
enum class E_TriggerTimePoint : std::int32_t {};

template <class T>
class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual E_TriggerTimePoint TimePoint() const = 0;
    virtual bool CheckCondition() = 0;
    virtual void DoAction(T info) = 0;
    // Acts when `tp` is this trigger's time point and its condition holds (the condition
    // is not evaluated at another time point). True when it acted.
    virtual bool Emit(E_TriggerTimePoint tp, T info) {
        if (tp != TimePoint() || !CheckCondition()) return false;
        DoAction(std::move(info));
        return true;
    }
};

struct TimeAction {
    float startTime = 0.0f;
    float endTime = 0.0f;
    std::shared_ptr<IAction> action;
};

}  // namespace Progress
