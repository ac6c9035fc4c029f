#pragma once
// EasyTimerManager: the timer service, one engine component for the whole game, made on first
// use ("[EasyTimerManager]", kept across scene loads). It keeps named countdowns (ETimer) that
// may repeat, and writes the persistent ones to the stored settings ("EasyTimer") so that the
// time that passed while the game was closed or in the background counts when it comes back.
//
// Each frame: every 300th frame the persistent timers are saved; then the queued additions and
// removals take effect, in order (a timer made in a frame registers and starts at the next one,
// so the map never changes while timers run); then every registered timer runs. The service
// also saves when the application is paused, and reloads (Load) when it is made and whenever
// the application regains focus.
//
// Reloading a timer: the seconds since its start are counted. An auto-repeating timer that
// counts background time completes every whole loop that passed, up to the loops it has left,
// and the running loop keeps the rest; its start moves to that loop's start, so a later reload
// counts no loop twice. Another timer that was running completes once its time ran out. The
// loops reloading completes report one frame later. Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/ui/ETimer.h"
#include "lang/Dictionary.h"

namespace EasyTimer {

class EasyTimerManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kSaveKey = "EasyTimer";
    static constexpr const char* kObjectName = "[EasyTimerManager]";
    // The persistent timers are saved on every frame whose number is a multiple of this.
    static constexpr int32_t kSaveInterval = 300;

    // The service: the registered one, else one found in the scenes, else a new one.
    static EasyTimerManager* Instance();
    // The registered service or null; never makes one.
    static EasyTimerManager* InstanceNoAlloc();

    // A new timer (one loop, everything else off) named `id`, or a new GUID text when `id` is
    // empty; it registers and starts at the next frame.
    std::shared_ptr<ETimer> Create(const std::string& id = "");
    // The same with `data` in place of the fresh data; it registers under data's id.
    std::shared_ptr<ETimer> Create(const TimerData& data, const std::string& id);
    // The registered timer, else the first one of that id waiting in the queue, else null.
    std::shared_ptr<ETimer> Get(const std::string& id) const;
    std::shared_ptr<ETimer> GetOrCreate(const std::string& id);
    // Makes the timer only when `create` is true.
    std::shared_ptr<ETimer> GetOrCreate(const std::string& id, bool create);
    // Queues the removal of the timer of that id, when there is one.
    void Delete(const std::string& id);
    void Delete(const std::shared_ptr<ETimer>& timer);
    // Starts the timer again, unless checkReady is set and it is still running.
    void Restart(const std::string& id, bool checkReady);
    void Restart(const std::shared_ptr<ETimer>& timer, bool checkReady);
    // Calls `callback` at the end of the frame, `frames` times over (1: this frame's end).
    void DelayFrame(int32_t frames, lang::Action<> callback);

    // Writes every persistent registered timer (in registration order) and flushes the store,
    // unless that text is what this service wrote last. A timer whose last loop is done is left
    // out: its removal is on its way.
    void Save();
    // Reads the stored timers: each is taken from the registered ones by id, or registered at
    // once, and brought up to date with the clock. An unreadable text is logged and kept under
    // "EasyTimer.corrupt".
    void Load();

    // The registered timers, in registration order.
    const lang::Dictionary<std::string, std::shared_ptr<ETimer>>& Timers() const { return _timers; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    friend class ETimer;
    std::shared_ptr<ETimer> Enqueue(std::shared_ptr<ETimer> timer);
    void QueueRemoval(const std::shared_ptr<ETimer>& timer) { _toDoList.emplace_back(timer, false); }
    void DrainQueue();

    lang::Dictionary<std::string, std::shared_ptr<ETimer>> _timers;
    std::deque<std::pair<std::shared_ptr<ETimer>, bool>> _toDoList;  // (timer, add)
    std::vector<std::shared_ptr<ETimer>> running_;                   // this frame's timers, reused
    std::string text_;   // the text being saved; its capacity is reused
    std::string saved_;  // the text this service last wrote
};

}  // namespace EasyTimer
