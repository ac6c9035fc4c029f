#pragma once
// ITimer: a restartable one-shot timer: TimeOut schedules a callback after a
// delay, Stop cancels what is scheduled.

#include "lang/Delegate.h"

namespace Korvo {

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void TimeOut(float timeOut, lang::Action<> callback) = 0;
    virtual void Stop() = 0;
};

}  // namespace Korvo
