// Fuzzes the expression parser: every input is one expression text; one that
// parses is evaluated in every reading (float, int, flag, text), and its value by the
// flat program, the tree of nodes and the decoding of its node must agree (with the
// member variable both 1 and 0), or the target stops.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    if (value.type == ParseResult::Type::Expression) {
        const auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
        const Expression& node = Expression::ExpressionArray()[static_cast<std::size_t>(value.i())];
        for (const float a : {1.0F, 0.0F}) {
            data.a = a;
            const float flat = ParseResultExtension::GetFloat(value, data);
            if (!same(flat, CompiledExpressions<FuzzData>::EvalTree(value.i(), data)) ||
                !same(flat, node.CalcFloat(data)))
                std::abort();
        }
    }
    return static_cast<int>(s.size() & 0);
}
