#pragma once
// Instruction: one compiled instruction of a script: the position of its name in
// the handler-name list (the instruction key) and its arguments.
//
// The instruction text: every line is trimmed; blank lines and lines starting with
// "#" are skipped and never count as positions. A line is cut at its first space
// into the instruction name and the argument text; the argument text is cut at
// every "," (also inside quotes, so a quoted text cannot hold a comma) and each
// piece parsed as one expression. Before names are looked up, the block keywords
// If, Else, EndIf, Loop and EndLoop are rewritten into GoTo and IfNotGoTo jumps on
// the positions of the instruction lines (BlockRewriter.h).
//
// Compiling fails (ScriptParseException with the line and its text) for a name
// that no handler is registered under, a block keyword the rewriting left
// unmatched, and an argument that does not parse. Either would otherwise run
// wrong: a dropped line shifts every jump target behind it, and a keyword left in
// place stops the run on it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/ParseResult.h"

namespace Korvo::Script {

class Instruction {
public:
    int32_t Key = -1;                 // position in the handler-name list; -1: not registered
    std::vector<ParseResult> Params;  // the arguments in order; empty without arguments
    int32_t Line = 0;                 // the 1-based line of the text it was compiled from

    // The instruction's name (empty for a key outside the handler-name list).
    const std::string& KeyString() const;

    // The block keywords and jumps, by the names of their handler classes.
    static constexpr std::string_view OrderIf = "If";
    static constexpr std::string_view OrderElse = "Else";
    static constexpr std::string_view OrderEndIf = "EndIf";
    static constexpr std::string_view OrderLoop = "Loop";
    static constexpr std::string_view OrderEndLoop = "EndLoop";
    static constexpr std::string_view HandlerGoTo = "GoTo";
    static constexpr std::string_view HandlerIfNotGoTo = "IfNotGoTo";

    // One line already cut into name and argument text. A name that is not
    // registered gives Key -1 and no arguments; an argument that does not parse raises.
    static Instruction Parse(std::string_view name, std::optional<std::string_view> args);
    // Compiles the instruction lines of a split text from line index `start` on.
    static std::vector<Instruction> ParseArray(const std::vector<std::string_view>& lines, std::size_t start);
    // Splits `code` at line feeds and compiles it from line 0.
    static std::vector<Instruction> ParseArray(std::string_view code);
};

}  // namespace Korvo::Script
