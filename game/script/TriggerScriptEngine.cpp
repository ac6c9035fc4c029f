/*
 * Looks a script up in the store by key on each call, then either tests its condition or starts
 * its actions on the shared runner. The trigger system reaches it through the pointer set by
 * Install.
 */
#include "game/script/TriggerScriptEngine.h"

#include "game/core/triggers/TriggerSystem.h"
#include "script/ParseResultExtension.h"
#include "script/ScriptUtil.h"

namespace Korvo::Script {

TriggerScriptEngine& TriggerScriptEngine::Instance() {
    static TriggerScriptEngine engine;
    return engine;
}

void TriggerScriptEngine::Install() {
    TriggerSystem::Instance().SetScripts(&Instance());
}

bool TriggerScriptEngine::HasScript(const std::string& scriptKey) const {
    ScriptConfigPtr config;
    return ScriptUtil::TryGetConfig(scriptKey, config);
}

bool TriggerScriptEngine::EvaluateCondition(const std::string& scriptKey, const TriggerInfo& info) {
    ScriptConfigPtr config;
    if (!ScriptUtil::TryGetConfig(scriptKey, config)) return false;
    // Evaluation works on a local copy, so nothing it does to the record reaches the caller's.
    TriggerInfo record = info;
    return ParseResultExtension::GetBool(config->Condition(), record);
}

void TriggerScriptEngine::Run(const std::string& scriptKey, const TriggerInfo& info) {
    ScriptConfigPtr config;
    if (ScriptUtil::TryGetConfig(scriptKey, config))
        _script.Init(std::move(config), info, UpdateType::AtOnce);
}

}  // namespace Korvo::Script
