#pragma once
// The framework's generic triggers: a trigger fires its handle for an event
// when the trigger is enabled, the event's time point is one of the handle's,
// and the handle's own condition holds. In Korvo::Framework, beside the phase
// system (the game's own trigger system is a script runner of the game core).
//
// TimeT is the time-point type (an enumeration); InfoT the event record, an
// ITriggerInfo of TimeT.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/runtime/GameContracts.h"

namespace Korvo::Framework {

template <class TimeT>
class ITriggerInfo {
public:
    virtual ~ITriggerInfo() = default;
    // The time point the event happened at.
    virtual TimeT TimePoint() const = 0;
};

template <class TimeT, class InfoT>
class ITrigger : public virtual Korvo::Game::IEnable {
public:
    virtual bool Contains(TimeT timePoint) const = 0;
    virtual int32_t Priority() const = 0;
    virtual bool Emit(const InfoT& info) = 0;
};

template <class TimeT, class InfoT>
class ITriggerHandle {
public:
    virtual ~ITriggerHandle() = default;
    // The time points the handle listens to.
    virtual const std::vector<TimeT>& TimePoints() const = 0;
    virtual bool CheckCondition(const InfoT& info) = 0;
    virtual bool Emit(const InfoT& info) = 0;
};

template <class TimeT>
class IReadOnlyTrigger {
public:
    virtual ~IReadOnlyTrigger() = default;
};

template <class TimeT, class InfoT, class TriggerT, class ActorT>
class ITriggerMananger {
public:
    virtual ~ITriggerMananger() = default;
    virtual ActorT* Actor() const = 0;
    virtual const std::vector<TriggerT*>& AllTriggers() const = 0;
    virtual void AddTrigger(TriggerT* trigger) = 0;
    virtual void RemoveTrigger(TriggerT* trigger) = 0;
    virtual void Emit(const InfoT& info) = 0;
};

template <class TimeT, class InfoT>
class TriggerBase : public ITrigger<TimeT, InfoT> {
public:
    explicit TriggerBase(std::shared_ptr<ITriggerHandle<TimeT, InfoT>> handle) : handle_(std::move(handle)) {}

    int32_t Priority() const override { return priority_; }
    bool Enable() const override { return enable_; }
    void SetEnable(bool value) override { enable_ = value; }
    ITriggerHandle<TimeT, InfoT>* handle() const { return handle_.get(); }

    // False while disabled (the handle is not asked); otherwise the handle's Emit.
    bool Emit(const InfoT& info) override {
        if (!enable_ || !handle_) return false;
        return handle_->Emit(info);
    }

protected:
    void SetPriority(int32_t value) { priority_ = value; }

private:
    std::shared_ptr<ITriggerHandle<TimeT, InfoT>> handle_;
    int32_t priority_ = 0;
    bool enable_ = true;
};

template <class TimeT, class InfoT>
class TriggerHandleBase : public ITriggerHandle<TimeT, InfoT> {
public:
    // False when the event's time point is not one of TimePoints (the
    // condition is not evaluated then) or the condition fails; otherwise
    // DoAction and true.
    bool Emit(const InfoT& info) override {
        const auto& points = this->TimePoints();
        if (std::find(points.begin(), points.end(), info.TimePoint()) == points.end()) return false;
        if (!this->CheckCondition(info)) return false;
        DoAction(info);
        return true;
    }

protected:
    virtual void DoAction(const InfoT& info) = 0;
};

}  // namespace Korvo::Framework
