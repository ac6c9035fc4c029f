#pragma once
// A piece of work run by an action queue: initialised, started, ticked while it reports
// it can tick and is not finished, aborted when removed or cleared while running, and
// uninitialised when retired.

#include <string>
#include <typeinfo>

#include "engine/platform/StackTrace.h"

namespace KorvoCommon {

class IQueueAction {
public:
    virtual ~IQueueAction() = default;
    virtual bool CanTick() const = 0;
    virtual bool IsFinished() const = 0;
    virtual void Init() = 0;
    virtual void UnInit() = 0;
    virtual void Start() = 0;
    virtual void Tick() = 0;
    virtual void Abort() = 0;
    // The text form used in the queue's messages: the class name by default.
    virtual std::string ToString() const { return engine::StackTrace::Demangle(typeid(*this).name()); }
};

class ActionQueueId {
public:
    ActionQueueId() = delete;
    // The id of the default queue.
    static constexpr int ACTION_QUEUE_DEFAULT = 0;
};

}  // namespace KorvoCommon
