// Fuzzes the expression parser: every input is one expression text; one that
// parses is evaluated in every reading (float, int, flag, text).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzData.h"
#include "script/ParseResultExtension.h"
#include "script/ScriptParseException.h"

using namespace korvo_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    ResetScripts();
    ParseResult value;
    try {
        value = ParseResult::Parse(std::string_view(reinterpret_cast<const char*>(bytes), size));
    } catch (const ScriptParseException&) {
        return 0;
    }
    Expression::FinishPrewarm();
    FuzzData data;
    volatile float f = ParseResultExtension::GetFloat(value, data);
    volatile int32_t i = ParseResultExtension::GetInt(value, data);
    volatile bool b = ParseResultExtension::GetBool(value, data);
    const std::string s = ParseResultExtension::GetString(value, data);
    (void)f;
    (void)i;
    (void)b;
    return static_cast<int>(s.size() & 0);
}
