/*
 * Turns If/Else/EndIf and Loop/EndLoop lines into jumps, in place. Lines are neither added nor
 * removed, so a jump target is simply a zero-based index into the vector, and it equals the
 * vector's size when a block ends on the last line.
 */
#include "script/BlockRewriter.h"

#include <string_view>
#include <utility>

#include "script/Instruction.h"

namespace Korvo::Script {

namespace {

void Replace(InstructionLine& line, std::string_view name, std::string args) {
    line.name = std::string(name);
    line.args = std::move(args);
}

std::string Number(std::size_t n) {
    return std::to_string(n);
}

// With If at 0, Else at 2 and EndIf at 4, EndIf and Else become jumps to 5 and If jumps to 3 when
// its condition fails; without the Else it would jump to 5. An EndIf without an If still becomes a
// jump to the next line.
void RewriteIfBlocks(std::vector<InstructionLine>& lines) {
    std::vector<std::pair<std::size_t, bool>> stack;  // (position, is "Else")
    for (std::size_t e = 0; e < lines.size(); ++e) {
        const std::string& name = lines[e].name;
        if (name == Instruction::OrderIf || name == Instruction::OrderElse) {
            stack.emplace_back(e, name == Instruction::OrderElse);
            continue;
        }
        if (name != Instruction::OrderEndIf) continue;
        Replace(lines[e], Instruction::HandlerGoTo, Number(e + 1));
        std::size_t b = e;
        while (!stack.empty()) {
            const auto [p, isElse] = stack.back();
            stack.pop_back();
            if (isElse) {
                if (b == e) {
                    Replace(lines[p], Instruction::HandlerGoTo, Number(e + 1));
                    b = p;
                }
                continue;  // a second "Else" of the block is dropped and stays as written
            }
            // An If without a condition stays as written, though its block is closed all the same.
            if (lines[p].args)
                Replace(lines[p], Instruction::HandlerIfNotGoTo, *lines[p].args + "," + Number(b + 1));
            break;
        }
    }
}

// With Loop at 0 and EndLoop at 2, Loop jumps to 3 when its condition fails and EndLoop jumps back
// to 0, so the condition is tested before each round. A Loop without a condition leaves both lines
// as written, as does an EndLoop without a Loop.
void RewriteLoops(std::vector<InstructionLine>& lines) {
    std::vector<std::size_t> stack;
    for (std::size_t e = 0; e < lines.size(); ++e) {
        const std::string& name = lines[e].name;
        if (name == Instruction::OrderLoop) {
            stack.push_back(e);
        } else if (name == Instruction::OrderEndLoop && !stack.empty()) {
            const std::size_t p = stack.back();
            stack.pop_back();
            if (!lines[p].args) continue;
            Replace(lines[p], Instruction::HandlerIfNotGoTo, *lines[p].args + "," + Number(e + 1));
            Replace(lines[e], Instruction::HandlerGoTo, Number(p));
        }
    }
}

}  // namespace

// Each pass looks only at its own keywords and keeps every index, so the first pass's targets
// still hold after the second.
void BlockRewriter::Rewrite(std::vector<InstructionLine>& lines) {
    RewriteIfBlocks(lines);
    RewriteLoops(lines);
}

bool BlockRewriter::IsBlockKeyword(const std::string& name) {
    return name == Instruction::OrderIf || name == Instruction::OrderElse ||
           name == Instruction::OrderEndIf || name == Instruction::OrderLoop ||
           name == Instruction::OrderEndLoop;
}

}  // namespace Korvo::Script
