// Fuzzes the script text parser and the runner: every input is one script text.
// A text that parses is run at once and stepped, so compiled jumps, waits and
// variable writes of any shape are executed too.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzData.h"
#include "script/KorvoScript.h"
#include "script/ScriptParseException.h"

using namespace korvo_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    ResetScripts();
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    ScriptConfigPtr config;
    try {
        config = ScriptConfig::Parse(text);
    } catch (const ScriptParseException&) {
        return 0;
    }
    Expression::FinishPrewarm();
    FuzzData data;
    KorvoScript<FuzzData> runner;
    try {
        if (ParseResultExtension::GetBool(config->Condition(), data))
            runner.Init(config, data, UpdateType::AtOnce);
    } catch (const lang::Exception&) {
    }
    try {
        runner.Init(config, data, UpdateType::Sync);
        for (int step = 0; step < 16 && !runner.End(); ++step)
            runner.Update(0.25F);
    } catch (const lang::Exception&) {
    }
    return 0;
}
