#pragma once
// Keyed timers on a clock that the owner advances itself (RunTime, or setting
// Time): callbacks run after a delay, once, a given number of times, or for ever.
// The manager never reads the engine's time. Due timers are found through the keyed
// priority queue, so an idle advance costs one comparison whatever the number of
// timers.
//
// TimerManager<KeyType> is the generic form; TimerManager<> hands out numeric ids
// as keys; ActionTimerManager keys each timer by its callback (its identity).
//
// Firing, after every advance, while the earliest timer is due: it is taken out; a
// callback that is empty, has no target object (a free function or an ownerless
// lambda) or whose target is gone is dropped; a repeating timer is scheduled again
// from the current clock (late runs do not catch up) before its callback runs.
// Each key runs at most once per firing pass: a repeating timer that is due again
// at once (an interval of 0 or less), or a one-shot timer whose callback adds its
// key again due at once, waits for the next advance, which even RunTime(0) is.
// One thread owns a manager.

#include <cstdint>
#include <utility>
#include <vector>

#include "lang/Delegate.h"
#include "library/IdManager.h"
#include "library/PriorityQueue.h"

namespace Korvo {

template <class KeyType = void>
class TimerManager;

template <class KeyType>
class TimerManager {
public:
    // One timer: its key, its callback, the delay before the first run and between
    // runs (in the clock's unit), and the runs still to come including the next
    // (1: the last; n > 1: n runs; 0 or less: for ever).
    struct TimerParam {
        TimerParam() = default;
        TimerParam(KeyType key, lang::Action<> action, float interval, int32_t loop)
            : key(std::move(key)), action(std::move(action)), interval(interval), loop(loop) {}

        KeyType key{};
        lang::Action<> action;
        float interval = 0.0f;
        int32_t loop = 0;

    private:
        friend class TimerManager;
        uint64_t firedInPass = 0;  // the firing pass that last ran this timer
        uint64_t running = 0;      // while its callback runs (moved out for it): the run's number
    };

    TimerManager() : m_quene(0) {}
    virtual ~TimerManager() = default;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Schedules the timer at Time() + interval; false (nothing changes) when a timer
    // with the same key is pending. Adding never fires anything by itself.
    bool AddTimer(TimerParam timer) {
        if (IsDeferred(timer.key)) return false;
        const float due = time + timer.interval;
        // A key that already ran in the pass under way and would be due again at
        // once waits for the next pass, as a repeating timer does.
        if (m_firingDepth > 0 && !(due > time) && RanOnceThisPass(timer.key)) timer.firedInPass = m_pass;
        KeyType key = timer.key;
        return m_quene.TryAdd(due, std::move(key), std::move(timer));
    }
    bool AddTimer(KeyType key, lang::Action<> action, float interval, int32_t loop) {
        return AddTimer(TimerParam(std::move(key), std::move(action), interval, loop));
    }

    // Cancels the pending timer with that key; nothing when there is none.
    void StopTimer(const KeyType& key) {
        m_quene.Remove(key);
        for (std::size_t i = 0; i < m_deferred.size(); ++i) {
            if (detail::DefaultEquals(m_deferred[i].key, key)) {
                m_deferred.erase(m_deferred.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }

    // Whether a timer with that key is pending.
    bool HasTimer(const KeyType& key) const { return m_quene.Contains(key) || IsDeferred(key); }
    // Number of pending timers.
    int32_t Count() const { return m_quene.Count() + static_cast<int32_t>(m_deferred.size()); }

    // Advances the clock by `delta` (a negative value moves it back) and fires what is
    // due. An exception from a callback reaches the caller; the timers still due wait
    // for the next advance.
    void RunTime(float delta) {
        time += delta;
        FireDue();
    }

    // The manager's clock.
    float Time() const { return time; }
    // Sets the clock and fires what is due (several due times in one pass, earliest first).
    void SetTime(float value) {
        time = value;
        FireDue();
    }

protected:
    using Queue = PriorityQueue<KeyType, TimerParam>;

    float time = 0.0f;
    Queue m_quene;

private:
    using Item = typename Queue::Item;

    // Ends a firing pass, even when a callback throws: puts the timers held back
    // during it into the queue again and forgets the one-shot keys it ran.
    struct PassEnd {
        TimerManager& owner;
        ~PassEnd() {
            if (--owner.m_firingDepth > 0) return;
            for (auto& item : owner.m_deferred) {
                item.index = owner.m_quene.Count() + 1;
                owner.m_quene.TryAdd(std::move(item));
            }
            owner.m_deferred.clear();
            owner.m_ranOnce.clear();
        }
    };
    // Gives a repeating timer's callback back to its timer after the run: in the
    // queue, or among the timers held back (an advance made by the callback itself
    // held it back); nowhere when the timer was stopped meanwhile.
    struct ActionReturn {
        TimerManager& owner;
        typename Queue::Handle handle;
        uint64_t run;
        lang::Action<>& action;
        ~ActionReturn() {
            TimerParam* timer = nullptr;
            if (Item* item = owner.m_quene.Get(handle)) {
                timer = &item->value;
            } else {
                for (auto& held : owner.m_deferred)
                    if (held.value.running == run) timer = &held.value;
            }
            if (timer && timer->running == run) {
                timer->action = std::move(action);
                timer->running = 0;
            }
        }
    };

    void FireDue() {
        const uint64_t pass = ++m_pass;
        ++m_firingDepth;
        PassEnd end{*this};
        while (m_quene.Count() > 0) {
            if (m_quene.TopPriority() > time) break;
            Item& top = *m_quene.Peek();
            TimerParam& timer = top.value;
            if (timer.firedInPass == pass || timer.running != 0) {
                // Ran in this pass already (or runs now, in an advance made by its own
                // callback): due again at once, it waits for the next pass.
                m_deferred.push_back(std::move(*m_quene.Pop()));
                continue;
            }
            const lang::Action<>& action = timer.action;
            if (action.IsEmpty() || !action.HasTarget() || !action.IsTargetAlive()) {
                m_quene.Pop();
                continue;
            }
            if (timer.loop != 1) {
                // Scheduled again before the run, from the current clock. The callback
                // runs from here, not from the queue's storage, which the callback may
                // change (by adding or stopping timers).
                if (timer.loop > 0) --timer.loop;
                timer.firedInPass = pass;
                const uint64_t run = ++m_runs;
                timer.running = run;
                lang::Action<> running = std::move(timer.action);
                ActionReturn back{*this, m_quene.RequeueTop(time + timer.interval), run, running};
                running.Invoke();
            } else {
                Item done = std::move(*m_quene.Pop());
                m_ranOnce.push_back(std::move(done.key));
                done.value.action.Invoke();
            }
        }
    }

    bool IsDeferred(const KeyType& key) const {
        for (const auto& item : m_deferred)
            if (detail::DefaultEquals(item.key, key)) return true;
        return false;
    }
    bool RanOnceThisPass(const KeyType& key) const {
        for (const auto& ran : m_ranOnce)
            if (detail::DefaultEquals(ran, key)) return true;
        return false;
    }

    std::vector<Item> m_deferred;
    std::vector<KeyType> m_ranOnce;  // keys of the one-shot timers run in the pass under way
    uint64_t m_pass = 0;
    uint64_t m_runs = 0;
    int32_t m_firingDepth = 0;
};

// Timers keyed by numeric ids 0, 1, 2, ...
template <>
class TimerManager<void> : public TimerManager<uint32_t> {
public:
    using TimerManager<uint32_t>::AddTimer;

    // Schedules `action` under the next id (taken whether or not scheduling succeeds)
    // and returns that id, the key for StopTimer.
    uint32_t AddTimer(lang::Action<> action, float interval, int32_t loop) {
        const uint32_t id = _autoIncrementIdMgr.Get();
        AddTimer(TimerParam(id, std::move(action), interval, loop));
        return id;
    }

private:
    IdManager _autoIncrementIdMgr;
};

// The key of a timer keyed by its callback: the callback's identity (what it is bound
// to), equal exactly when the callbacks are equal as delegates. A callback converts to
// its key; the key of an empty callback is the null key.
struct ActionKey {
    ActionKey() = default;
    // Implicit: a callback stands for its key.
    ActionKey(const lang::Action<>& action)
        : id(action.IsEmpty() ? lang::detail::DelegateIdentity{} : action.Identity()) {}

    bool IsEmpty() const { return id.kind == nullptr; }
    bool operator==(const ActionKey& other) const { return id == other.id; }
    std::size_t Hash() const { return IsEmpty() ? 0 : id.Hash(); }

    lang::detail::DelegateIdentity id;
};

// Timers keyed by their callback: one callback is pending at most once, and
// StopTimer(callback) cancels it (callbacks are the same key when equal as
// delegates: same function bound to the same object). The callback itself is kept
// once, in its timer; the queue and its dictionary hold its identity.
class ActionTimerManager : public TimerManager<ActionKey> {
public:
    using TimerManager<ActionKey>::AddTimer;

    // False when the callback is already pending. An empty callback raises
    // ArgumentNullException("key").
    bool AddTimer(lang::Action<> action, float interval, int32_t loop) {
        const ActionKey key(action);
        return AddTimer(TimerParam(key, std::move(action), interval, loop));
    }
};

}  // namespace Korvo
