#pragma once
// TriggerSystem: the first-in first-out queue of trigger records and its drain.
// A drain takes records oldest first, tests each script's condition with the
// record as context and runs the script's actions at once when it holds.
// Records queued while a drain runs (a trigger's script that spawns or kills a
// unit) join the same queue and are reached after the ones before them: chains
// run breadth-first, never recursively. The re-entrancy flag is cleared on every
// way out; a script that throws is logged with its trigger's key and the drain
// goes on with the next record.

#include <cstdint>
#include <deque>

#include "game/core/triggers/ITriggerScripts.h"
#include "game/core/triggers/TriggerInfo.h"

class TriggerSystem {
public:
    // The one trigger system of the process.
    static TriggerSystem& Instance();

    // The script engine's adapter (not owned; null: no script is loaded, nothing runs).
    void SetScripts(ITriggerScripts* scripts) { _scripts = scripts; }
    ITriggerScripts* Scripts() const { return _scripts; }

    void Enqueue(const TriggerInfo& info) { _queue.push_back(info); }
    // Drains the queue unless a drain is already running or it is empty.
    void Emit() {
        if (!_emiting && !_queue.empty()) _Emit();
    }
    void EnqueueAndEmit(const TriggerInfo& info) {
        Enqueue(info);
        if (!_emiting) _Emit();
    }
    int32_t Count() const { return static_cast<int32_t>(_queue.size()); }
    bool Emiting() const { return _emiting; }

    // Empties the queue and forgets the adapter (between tests).
    void ResetForTests() {
        _queue.clear();
        _emiting = false;
        _scripts = nullptr;
    }

private:
    TriggerSystem() = default;
    void _Emit();

    ITriggerScripts* _scripts = nullptr;
    std::deque<TriggerInfo> _queue;
    bool _emiting = false;
};
