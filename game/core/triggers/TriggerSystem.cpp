/*
 * Drains the process-wide trigger queue one record at a time, passing each record and its
 * configuration to the script adapter.
 */
#include "game/core/triggers/TriggerSystem.h"

#include <exception>

#include "engine/LogConsole.h"

TriggerSystem& TriggerSystem::Instance() {
    static TriggerSystem system;
    return system;
}

void TriggerSystem::_Emit() {
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(_emiting);
    while (!_queue.empty()) {
        // Copied and popped before the script runs, so a script that throws does not leave its
        // record at the front to be run again.
        const TriggerInfo info = _queue.front();
        _queue.pop_front();
        ITriggerScripts* scripts = _scripts;
        if (!scripts) continue;
        try {
            if (scripts->EvaluateCondition(info.Config(), info)) scripts->Run(info.Config(), info);
        } catch (const std::exception& e) {
            engine::Debug::LogError("trigger \"" + (info.Trigger() ? info.Trigger()->Key : std::string()) +
                                    "\" failed: " + e.what());
        }
    }
}
