#pragma once
// TriggerScriptEngine: the trigger system's scripts on the script engine. A
// trigger row names a script of the store; its condition is evaluated with the
// trigger record as the data object, and its actions run at once on the one
// runner of trigger records (the record is copied in). The trigger system never
// runs two records at once (it queues what a running script raises), so one
// runner serves every record.
//
// The loading sequence installs it once the scripts are parsed (Install); until
// then the battle queues no trigger.

#include <string>

#include "game/core/triggers/ITriggerScripts.h"
#include "game/core/triggers/TriggerInfo.h"
#include "script/KorvoScript.h"

namespace Korvo::Script {

class TriggerScriptEngine final : public ITriggerScripts {
public:
    static TriggerScriptEngine& Instance();
    // Makes it the trigger system's scripts.
    static void Install();

    bool HasScript(const std::string& scriptKey) const override;
    // False for a key the store does not hold.
    bool EvaluateCondition(const std::string& scriptKey, const TriggerInfo& info) override;
    // Nothing for a key the store does not hold.
    void Run(const std::string& scriptKey, const TriggerInfo& info) override;

    KorvoScript<TriggerInfo>& Runner() { return _script; }

private:
    TriggerScriptEngine() = default;

    KorvoScript<TriggerInfo> _script;
};

}  // namespace Korvo::Script
