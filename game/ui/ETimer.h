#pragma once
// ETimer: one live countdown of the timer service (EasyTimerManager). It counts its duration
// down frame by frame, loop after loop, calling back on every frame (OnUpdate), on every
// completed loop (OnOnceLoop) and once all its loops are done (OnAllLoopFinish), after which
// the service removes it at the next frame. A timer is made by the service (Create), which
// registers and starts it at the next frame; the builders set it up meanwhile:
//   EasyTimerManager::Instance()->Create("PlotTimer")->SetDuration(60).SetPersistent(true);
//
// Timers are shared objects: a delayed callback keeps its timer alive after the service has
// removed it. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "game/ui/TimerData.h"
#include "lang/DateTime.h"
#include "lang/Delegate.h"

namespace EasyTimer {

class EasyTimerManager;

class ETimer : public std::enable_shared_from_this<ETimer> {
public:
    using Callback = lang::Action<ETimer&>;

    explicit ETimer(TimerData data) : _timerData(std::move(data)) {}

    ETimer& SetDuration(float duration);
    ETimer& SetLoopTimes(int32_t loopTimes);
    // Counts unscaled (real) frame time when true.
    ETimer& SetUpdate(bool realtime);
    ETimer& SetPersistent(bool persistent);
    ETimer& SetInitAvailable(bool initAvailable);
    ETimer& SetAutoNext(bool autoNext);
    ETimer& SetCountTimeOverflowInBackground(bool count);
    ETimer& SetData(const TimerData& data);

    ETimer& OnCreate(const Callback& callback);
    ETimer& OnUpdate(const Callback& callback);
    ETimer& OnOnceLoop(const Callback& callback);
    ETimer& OnAllLoopFinish(const Callback& callback);
    // Removes the last finish callback equal to `callback`.
    ETimer& RemoveAllLoopFinish(const Callback& callback);

    const std::string& TimerId() const { return _timerData.timerId; }
    const TimerData& Data() const { return _timerData; }
    // Seconds left of the running loop (0 or below once it is complete).
    double RestTime() const { return _restTime; }
    bool IsReady() const { return _restTime <= 0; }
    bool NeedToSave() const { return _timerData.persistent; }

    // The rest time as "hh:mm:ss" (total hours), "mm:ss" (total minutes) and "hh:mm" (total
    // hours); a rest time below 0 reads as 0.
    std::string RestTimeInFormat_HMS() const;
    std::string RestTimeInFormat_MS() const;
    std::string RestTimeInFormat_HM() const;

    // Starts a loop: ready at once when initAvailable is set (which clears it), else the full
    // duration to go; the start moment is now. A duration that is not positive is logged.
    void Start();

private:
    friend class EasyTimerManager;

    // One frame of `deltaTime` (scaled) or `unscaledDeltaTime` (real), by realtimeUpdate.
    void Tick(EasyTimerManager& manager, float deltaTime, float unscaledDeltaTime);
    // Completes `loops` loops, never more than are left: their callbacks now or at the end of
    // the frame (delay); the next loop starts when restart and autoNext are set and loops are
    // left; the last loop queues the timer's removal.
    void CompleteLoops(EasyTimerManager& manager, int64_t loops, bool delay, bool restart);
    // Brings the timer up to date with the clock after a reload or a return to the foreground.
    void CatchUp(EasyTimerManager& manager, const lang::DateTime& now);
    // Calls every callback of a list (a copy: a callback may change the list).
    void Call(const std::vector<Callback>& callbacks);

    TimerData _timerData;
    double _restTime = 0;
    std::vector<Callback> _onCreate;
    std::vector<Callback> _onUpdate;
    std::vector<Callback> _onOnceLoop;
    std::vector<Callback> _onAllLoopFinish;
};

}  // namespace EasyTimer
