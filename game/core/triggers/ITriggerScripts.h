#pragma once
// ITriggerScripts: what the trigger system needs of the script engine: whether a
// script of a key is loaded, its condition for a trigger record, and running its
// actions at once with the record as their context. The game installs the script
// engine's adapter with TriggerSystem::SetScripts; tests install a stand-in.

#include <string>

class TriggerInfo;

class ITriggerScripts {
public:
    virtual ~ITriggerScripts() = default;
    // Whether a script with this key is loaded.
    virtual bool HasScript(const std::string& scriptKey) const = 0;
    // The script's condition evaluated with the record as its variable context.
    virtual bool EvaluateCondition(const std::string& scriptKey, const TriggerInfo& info) = 0;
    // Runs the script's actions at once (run-at-once mode) with the record as context.
    virtual void Run(const std::string& scriptKey, const TriggerInfo& info) = 0;
};
