/*
 * Runs one countdown in two ways: Tick takes frame time off the rest, and CatchUp works the rest
 * out again from the stored start moment and the clock. Both end in CompleteLoops, which counts
 * the loops off, calls back and either starts the next loop or queues the removal. The settings
 * and the start moment live in the TimerData that gets saved, while the rest time and the
 * callbacks exist only in memory.
 */
#include "game/ui/ETimer.h"

#include <algorithm>
#include <cmath>

#include "engine/LogConsole.h"
#include "game/ui/EasyTimerManager.h"
#include "lang/Format.h"

namespace EasyTimer {

namespace {

// The whole seconds of a rest time, 0 for one below 0.
int64_t WholeSeconds(double restTime) {
    return restTime > 0 ? static_cast<int64_t>(restTime) : 0;
}

}  // namespace

ETimer& ETimer::SetDuration(float duration) {
    // Takes effect at the next Start or CatchUp; the rest time of a running loop stays as it is.
    _timerData.duration = duration;
    return *this;
}
ETimer& ETimer::SetLoopTimes(int32_t loopTimes) {
    _timerData.loopTimes = loopTimes;
    return *this;
}
ETimer& ETimer::SetUpdate(bool realtime) {
    _timerData.realtimeUpdate = realtime;
    return *this;
}
ETimer& ETimer::SetPersistent(bool persistent) {
    _timerData.persistent = persistent;
    return *this;
}
ETimer& ETimer::SetInitAvailable(bool initAvailable) {
    _timerData.initAvailable = initAvailable;
    return *this;
}
ETimer& ETimer::SetAutoNext(bool autoNext) {
    _timerData.autoNext = autoNext;
    return *this;
}
ETimer& ETimer::SetCountTimeOverflowInBackground(bool count) {
    _timerData.countTimeOverflowInBackground = count;
    return *this;
}
ETimer& ETimer::SetData(const TimerData& data) {
    _timerData = data;
    return *this;
}

ETimer& ETimer::OnCreate(const Callback& callback) {
    _onCreate.push_back(callback);
    return *this;
}
ETimer& ETimer::OnUpdate(const Callback& callback) {
    _onUpdate.push_back(callback);
    return *this;
}
ETimer& ETimer::OnOnceLoop(const Callback& callback) {
    _onOnceLoop.push_back(callback);
    return *this;
}
ETimer& ETimer::OnAllLoopFinish(const Callback& callback) {
    _onAllLoopFinish.push_back(callback);
    return *this;
}
ETimer& ETimer::RemoveAllLoopFinish(const Callback& callback) {
    // Runs from the back and stops at the first match, so A, B, A becomes A, B. Testing before the
    // decrement keeps the unsigned index from wrapping on an empty list.
    for (std::size_t i = _onAllLoopFinish.size(); i-- > 0;)
        if (_onAllLoopFinish[i] == callback) {
            _onAllLoopFinish.erase(_onAllLoopFinish.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    return *this;
}

std::string ETimer::RestTimeInFormat_HMS() const {
    const int64_t s = WholeSeconds(_restTime);
    // 3725.9 seconds read "01:02:05": the fraction is dropped, and only minutes and seconds wrap
    // at 60, so 100 hours read "100:00:00".
    return lang::Format("{0:00}:{1:D2}:{2:D2}", s / 3600, s / 60 % 60, s % 60);
}
std::string ETimer::RestTimeInFormat_MS() const {
    const int64_t s = WholeSeconds(_restTime);
    return lang::Format("{0:00}:{1:D2}", s / 60, s % 60);
}
std::string ETimer::RestTimeInFormat_HM() const {
    const int64_t s = WholeSeconds(_restTime);
    return lang::Format("{0:00}:{1:D2}", s / 3600, s / 60 % 60);
}

void ETimer::Start() {
    if (_timerData.duration <= 0) engine::Debug::LogError("Duration should be positive.");
    if (_timerData.initAvailable) {
        // The flag works once: this loop is ready without a callback, and the next Start counts
        // the full duration.
        _timerData.initAvailable = false;
        _timerData.isReady = true;
        _restTime = 0;
    } else {
        _timerData.isReady = false;
        _restTime = _timerData.duration;
    }
    _timerData.startDateTime = lang::DateTime::Now().ToBinary();
}

void ETimer::Tick(EasyTimerManager& manager, float deltaTime, float unscaledDeltaTime) {
    if (_restTime <= 0) {
        // Without autoNext a finished loop stays at rest here, with no update callbacks, until
        // Restart starts it.
        if (!_timerData.autoNext) return;
        Start();
    }
    // Runs before the subtraction, so callbacks see the rest time as it stood at the start of the
    // frame.
    Call(_onUpdate);
    _restTime -= _timerData.realtimeUpdate ? unscaledDeltaTime : deltaTime;
    if (_restTime <= 0) CompleteLoops(manager, 1, false, true);
}

void ETimer::CompleteLoops(EasyTimerManager& manager, int64_t loops, bool delay, bool restart) {
    TimerData& data = _timerData;
    data.isReady = true;
    // A negative loopTimes is never counted down and so never reaches 0: such a timer repeats
    // without end. With 3 left and 2 completed, 1 remains.
    if (data.loopTimes > 0) data.loopTimes -= static_cast<int32_t>(std::min<int64_t>(loops, data.loopTimes));
    const bool finished = data.loopTimes == 0;
    if (!delay) {
        for (int64_t i = 0; i < loops; ++i)
            Call(_onOnceLoop);
        if (finished) Call(_onAllLoopFinish);
    } else {
        // The lambda reads the callback lists when it runs, so callbacks added to a freshly loaded
        // timer before the end of the frame are still called. The shared pointer keeps the timer
        // alive until then.
        std::shared_ptr<ETimer> self = shared_from_this();
        manager.DelayFrame(1, lang::Action<>::Lambda([self, loops, finished] {
                               for (int64_t i = 0; i < loops; ++i)
                                   self->Call(self->_onOnceLoop);
                               if (finished) self->Call(self->_onAllLoopFinish);
                           }));
    }
    if (finished)
        manager.QueueRemoval(shared_from_this());
    else if (data.autoNext && restart)
        Start();
}

void ETimer::CatchUp(EasyTimerManager& manager, const lang::DateTime& now) {
    TimerData& data = _timerData;
    const lang::DateTime start = lang::DateTime::FromBinary(data.startDateTime);
    // A clock set back to before the start counts as no time passed.
    double elapsed = std::max(0.0, (now - start).TotalSeconds());
    if (data.autoNext && data.countTimeOverflowInBackground) {
        if (data.duration <= 0) {
            // No loop length to count by: the timer runs its loops frame by frame from here.
            engine::Debug::LogError("Duration should be positive.");
            _restTime = 0;
            return;
        }
        // With a duration of 60 and 150 seconds passed, 2 loops are counted, the start moves on by
        // 120 seconds and 30 seconds are left to go.
        int64_t loops = static_cast<int64_t>(std::floor(elapsed / data.duration));
        if (data.loopTimes >= 0) loops = std::min<int64_t>(loops, data.loopTimes);
        if (loops > 0) {
            elapsed -= static_cast<double>(loops) * data.duration;
            // The running loop started when the last counted one ended.
            data.startDateTime =
                start
                    .AddTicks(static_cast<int64_t>(std::llround(static_cast<double>(loops) * data.duration *
                                                                lang::TimeSpan::TicksPerSecond)))
                    .ToBinary();
            // No restart here: Start would set the start moment to now and lose the part of the
            // running loop already passed.
            CompleteLoops(manager, loops, true, false);
        }
        _restTime = data.loopTimes == 0 ? 0 : data.duration - elapsed;
    } else if (!data.isReady) {
        // However long the absence was, this branch completes a single loop, and the next one, if
        // autoNext is set, starts from now.
        _restTime = data.duration - elapsed;
        if (_restTime <= 0) {
            _restTime = 0;
            CompleteLoops(manager, 1, true, true);
        }
    }
}

void ETimer::Call(const std::vector<Callback>& callbacks) {
    if (callbacks.empty()) return;
    const std::vector<Callback> snapshot = callbacks;
    // The target is checked right before its own call, since an earlier callback in the list may
    // have destroyed it.
    for (const Callback& callback : snapshot)
        if (callback.IsTargetAlive()) callback.Invoke(*this);
}

}  // namespace EasyTimer
