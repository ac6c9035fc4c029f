#pragma once
// BlockRewriter: rewrites the block keywords of a script's instruction lines into
// jumps, in place, before the names are looked up. Positions are indexes into the
// list of valid instruction lines; rewriting replaces whole entries and never adds
// or removes one.
//
//   If c / Else / EndIf     "If c" becomes "IfNotGoTo c,<after Else or EndIf>", the
//                           "Else" and the "EndIf" become "GoTo <after EndIf>"
//   Loop c / EndLoop        "Loop c" becomes "IfNotGoTo c,<after EndLoop>", the
//                           "EndLoop" becomes "GoTo <the Loop line>"
//
// Blocks nest and mix freely since every target is absolute. Left as written: an
// "If" or "Loop" without a condition (a "Loop" together with its "EndLoop"), a
// second "Else" of one block, an "If" or "Else" without "EndIf", an "EndLoop"
// without "Loop", a "Loop" without "EndLoop". An "EndIf" without an open block
// becomes a jump to the next line, which changes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvo::Script {

struct InstructionLine {
    std::string name;
    std::optional<std::string> args;
    int32_t line = 0;  // 1-based line of the text
    std::string text;  // the trimmed line as written
};

class BlockRewriter {
public:
    BlockRewriter() = delete;
    static void Rewrite(std::vector<InstructionLine>& lines);
    // Whether the name is one of the five block keywords.
    static bool IsBlockKeyword(const std::string& name);
};

}  // namespace Korvo::Script
