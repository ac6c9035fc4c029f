/*
 * Owns the table of live timers, ticks them once a frame and keeps the persistent ones in the
 * stored settings. Additions and removals pass through one queue that Update drains before
 * ticking, so callbacks can create or delete timers freely while others run. Save writes each
 * timer's data with its start moment but not its rest time, which is why Load passes every stored
 * timer through CatchUp. Loaded timers enter the table directly, without the queue.
 */
#include "game/ui/EasyTimerManager.h"

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/SingletonMono.h"
#include "framework/runtime/DataStrategy.h"
#include "game/core/GuidText.h"

namespace EasyTimer {

namespace {

engine::Ref<EasyTimerManager>& Slot() {
    static engine::Ref<EasyTimerManager> slot;
    return slot;
}

// The callback is taken by value so that it lives in the coroutine's own frame across the waits.
// With 0 frames the loop is skipped and nothing is waited for.
engine::Routine DelayFrameRoutine(int32_t frames, lang::Action<> callback) {
    for (int32_t i = 0; i < frames; ++i)
        co_await engine::WaitForEndOfFrame{};
    callback.Invoke();
}

}  // namespace

EasyTimerManager* EasyTimerManager::Instance() {
    if (EasyTimerManager* registered = Slot().Get()) return registered;
    if (EasyTimerManager* found = KorvoCommon::detail::FindActiveComponent<EasyTimerManager>()) {
        Slot() = found;
        return found;
    }
    engine::GameObject* holder = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(holder);
    // Adding the component runs Awake, which fills the slot that is read on the next line.
    holder->AddComponent<EasyTimerManager>();
    return Slot().Get();
}

EasyTimerManager* EasyTimerManager::InstanceNoAlloc() {
    return Slot().Get();
}

void EasyTimerManager::Awake() {
    // The first component keeps the slot; a later one does not replace it, and OnDestroy clears
    // the slot only for its holder.
    if (!Slot().Get()) Slot() = this;
    Load();
}

void EasyTimerManager::OnDestroy() {
    if (Slot().Get() == this) Slot() = nullptr;
}

void EasyTimerManager::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) Save();
}

void EasyTimerManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Load();
}

std::shared_ptr<ETimer> EasyTimerManager::Enqueue(std::shared_ptr<ETimer> timer) {
    // The timer is not started yet, which leaves the caller time to chain its settings and
    // callbacks before the next drain.
    _toDoList.emplace_back(timer, true);
    return timer;
}

std::shared_ptr<ETimer> EasyTimerManager::Create(const std::string& id) {
    TimerData data;
    data.timerId = id.empty() ? Korvo::NewGuidText() : id;
    return Enqueue(std::make_shared<ETimer>(std::move(data)));
}

std::shared_ptr<ETimer> EasyTimerManager::Create(const TimerData& data, const std::string& id) {
    std::shared_ptr<ETimer> timer = Create(id);
    timer->SetData(data);
    return timer;
}

std::shared_ptr<ETimer> EasyTimerManager::Get(const std::string& id) const {
    if (const auto* registered = _timers.Find(id)) return *registered;
    for (const auto& [timer, add] : _toDoList)
        if (timer->TimerId() == id) return timer;
    return nullptr;
}

std::shared_ptr<ETimer> EasyTimerManager::GetOrCreate(const std::string& id) {
    if (const auto* registered = _timers.Find(id)) return *registered;
    return Create(id);
}

std::shared_ptr<ETimer> EasyTimerManager::GetOrCreate(const std::string& id, bool create) {
    if (const auto* registered = _timers.Find(id)) return *registered;
    return create ? Create(id) : nullptr;
}

void EasyTimerManager::Delete(const std::string& id) {
    // Get also finds timers still in the queue. One created and deleted before the next drain is
    // added, started and then removed there, in queue order, without a tick.
    if (std::shared_ptr<ETimer> timer = Get(id)) QueueRemoval(timer);
}

void EasyTimerManager::Delete(const std::shared_ptr<ETimer>& timer) {
    if (timer) Delete(timer->TimerId());
}

void EasyTimerManager::Restart(const std::string& id, bool checkReady) {
    Restart(Get(id), checkReady);
}

void EasyTimerManager::Restart(const std::shared_ptr<ETimer>& timer, bool checkReady) {
    // With checkReady a loop still running is left alone; without it the loop begins again at its
    // full duration. The loops left are not reset.
    if (timer && (!checkReady || timer->RestTime() <= 0)) timer->Start();
}

void EasyTimerManager::DelayFrame(int32_t frames, lang::Action<> callback) {
    StartCoroutine(DelayFrameRoutine(frames, std::move(callback)));
}

void EasyTimerManager::Update() {
    if (engine::Time::frameCount() % kSaveInterval == 0) Save();
    DrainQueue();
    running_.clear();
    // Ticks walk a copy, so a change of the table during a callback cannot upset the loop, and
    // each timer stays alive through its own tick.
    for (const auto& [id, timer] : _timers)
        running_.push_back(timer);
    const float deltaTime = engine::Time::deltaTime();
    const float unscaledDeltaTime = engine::Time::unscaledDeltaTime();
    for (const auto& timer : running_)
        timer->Tick(*this, deltaTime, unscaledDeltaTime);
    running_.clear();
}

void EasyTimerManager::DrainQueue() {
    while (!_toDoList.empty()) {
        // The entry is moved out before the pop, and the local pointer keeps the id reference
        // valid even after the table lets go of the timer. Entries queued by an OnCreate callback
        // are handled in this same drain.
        auto [timer, add] = std::move(_toDoList.front());
        _toDoList.pop_front();
        const std::string& id = timer->TimerId();
        if (add) {
            if (_timers.ContainsKey(id)) {
                engine::Debug::LogError("Add timer failed! Because repeat timer id:" + id);
                continue;
            }
            _timers.Add(id, timer);
            // Called before Start, so a duration set by the callback already applies to the first
            // loop.
            timer->Call(timer->_onCreate);
            timer->Start();
        } else if (!_timers.Remove(id)) {
            engine::Debug::LogError("Delete timer failed! There is no timer with id:" + id);
        }
    }
}

void EasyTimerManager::Save() {
    EasyTimerDataForSave save;
    // A timer at 0 loops is done and only waits for its removal; saving it would bring it back at
    // the next load.
    for (const auto& [id, timer] : _timers)
        if (timer->NeedToSave() && timer->Data().loopTimes != 0) save.list.push_back(timer->Data());
    text_.clear();
    DataStrategyText::Write(save, text_);
    // The data does not change as time runs down, only when a loop starts or ends or a setting
    // changes, so most periodic saves can stop here.
    if (text_ == saved_) return;  // stored already
    engine::StoredSettings::SetString(kSaveKey, text_);
    DataStrategySaveBatch::Flush();
    saved_ = text_;
}

void EasyTimerManager::Load() {
    const std::string text = engine::StoredSettings::GetString(kSaveKey, "");
    if (text.empty()) return;
    EasyTimerDataForSave saved;
    try {
        DataStrategyText::Read(text, saved);
    } catch (const DataStrategyText::ReadError& e) {
        const std::string kept = std::string(kSaveKey) + ".corrupt";
        engine::Debug::LogError("EasyTimerManager: the stored timers \"" + std::string(kSaveKey) +
                                "\" cannot be read (" + e.what() + "); they are kept as \"" + kept + "\"");
        // The unreadable text is copied to a second key because a later Save writes over the
        // first.
        engine::StoredSettings::SetString(kept, text);
        DataStrategySaveBatch::Flush();
        return;
    }
    const lang::DateTime now = lang::DateTime::Now();
    for (const TimerData& data : saved.list) {
        std::shared_ptr<ETimer> timer;
        // A timer already in the table keeps its own data and callbacks; the stored entry serves
        // only to find it by id.
        if (const auto* registered = _timers.Find(data.timerId)) {
            timer = *registered;
        } else {
            timer = std::make_shared<ETimer>(data);
            _timers.Add(data.timerId, timer);
        }
        try {
            timer->CatchUp(*this, now);
        } catch (const lang::ArgumentException& e) {
            engine::Debug::LogError("EasyTimerManager: the timer \"" + data.timerId +
                                    "\" has an unreadable start time (" + e.what() + "); it starts again");
            // Start writes a fresh start moment over the unreadable one, so the next save holds a
            // valid time.
            timer->Start();
        }
    }
}

}  // namespace EasyTimer
