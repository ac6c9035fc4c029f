#pragma once
// ParseResult: one value of a script expression: nothing, an integer, a 32-bit
// float, a quoted text, a variable reference or a reference to a two-operand
// expression of the expression pool (Expression.h). Every condition and every
// instruction argument of a compiled script is one ParseResult.
//
// A small value type (8 bytes, trivially copyable): the value is one 32-bit slot
// read according to `type`. Texts are interned once into a process-wide list
// (ScriptTexts) and a String value holds its position there, so equal texts are
// equal values and copying a value never copies a text.
//
// Parse() is the expression parser; the evaluation against a data object is in
// ParseResultExtension.h.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "library/MapListSet.h"

namespace Korvo::Script {

class ParseResult {
public:
    enum class Type : int32_t {
        None = 0,           // no value
        Int = 1,            // i; made only by CreateInt, never by the parser
        Float = 2,          // f: every number of a script text and every operator result
        String = 3,         // s: a quoted text
        FloatVariable = 4,  // i: the position of a name in the variable-name list (VarUtil)
        Expression = 5,     // i: the position of an Expression in the expression pool
    };

    Type type = Type::None;

    ParseResult() = default;

    static ParseResult CreateBool(bool b) { return CreateFloat(b ? 1.0F : 0.0F); }
    static ParseResult CreateInt(int32_t n) { return ParseResult(Type::Int, static_cast<uint32_t>(n)); }
    static ParseResult CreateFloat(float x) { return ParseResult(Type::Float, std::bit_cast<uint32_t>(x)); }
    // Interns the text (ScriptTexts).
    static ParseResult CreateString(std::string_view text);
    static ParseResult CreateExpression(int32_t n) {
        return ParseResult(Type::Expression, static_cast<uint32_t>(n));
    }
    // A FloatVariable for a name of the variable-name list, else Float 0.
    static ParseResult CreateFloatVariable(std::string_view name);

    // Parses one expression text (conditions and arguments). Failures raise
    // ScriptParseException with the messages of the expression rules, naming the text.
    // Operands and sub-expressions are interned into the pools of Expression, which
    // must not be frozen yet (InvalidOperationException otherwise).
    static ParseResult Parse(std::string_view code);

    int32_t i() const { return static_cast<int32_t>(bits_); }
    float f() const { return std::bit_cast<float>(bits_); }
    // The text of a String value (empty for other types).
    const std::string& s() const;

    // Types equal, then: None always; Float by float equality (NaN equals nothing);
    // the others by their slot (a String's slot is its interned text).
    bool operator==(const ParseResult& other) const;
    std::size_t GetHashCode() const;
    // For diagnostics: "Float_1.5", "FloatVariable_3", "String_abc", "None".
    std::string ToString() const;

private:
    ParseResult(Type t, uint32_t bits) : type(t), bits_(bits) {}

    uint32_t bits_ = 0;
};

// The process-wide list of the texts that String values name. It only grows while
// scripts load; ResetForTests empties it (values made before name other texts then).
class ScriptTexts {
public:
    ScriptTexts() = delete;
    static int32_t Intern(std::string_view text);
    // The text at a position; an unknown position gives the empty text.
    static const std::string& Get(int32_t index);
    static int32_t Count();
    static void ResetForTests();

private:
    static MapListSet<std::string>& List();
};

}  // namespace Korvo::Script
