/*
 * Compiles script text into instructions in two passes. The first filters the lines and cuts each
 * into name and argument text. The block rewriter then works on that whole list, and only
 * afterwards are names resolved to keys and arguments parsed, so each entry carries its source
 * line for error messages.
 */
#include "script/Instruction.h"

#include "script/BlockRewriter.h"
#include "script/InstructionHandlerUtil.h"
#include "script/ScriptParseException.h"
#include "script/ScriptUtil.h"

namespace Korvo::Script {

const std::string& Instruction::KeyString() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string empty;
    const auto& names = InstructionHandlerUtil::HandlerList();
    return Key >= 0 && Key < names.Count() ? names[Key] : empty;
}

Instruction Instruction::Parse(std::string_view name, std::optional<std::string_view> args) {
    Instruction instruction;
    instruction.Key = InstructionHandlerUtil::IndexOf(name);
    if (instruction.Key < 0 || !args) return instruction;
    std::string_view rest = *args;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a comma the npos length takes all that is left. "1,2" gives two pieces, and "1,"
        // gives "1" and an empty piece that is parsed too.
        instruction.Params.push_back(ParseResult::Parse(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return instruction;
}

std::vector<Instruction> Instruction::ParseArray(const std::vector<std::string_view>& lines,
                                                 std::size_t start) {
    std::vector<InstructionLine> valid;
    for (std::size_t i = start; i < lines.size(); ++i) {
        const std::string_view line = ScriptUtil::TrimLine(lines[i]);
        if (!ScriptUtil::TrimLineIsValid(line)) continue;
        InstructionLine entry;
        const std::size_t space = line.find(' ');
        entry.name = std::string(line.substr(0, space));
        if (space != std::string_view::npos) entry.args = std::string(line.substr(space + 1));
        entry.line = static_cast<int32_t>(i + 1);
        entry.text = std::string(line);
        valid.push_back(std::move(entry));
    }
    // Must follow the filtering and precede compiling: jump targets are positions in this list,
    // and the loop below keeps them by adding one instruction per entry or throwing.
    BlockRewriter::Rewrite(valid);

    std::vector<Instruction> compiled;
    compiled.reserve(valid.size());
    for (const InstructionLine& entry : valid) {
        try {
            if (BlockRewriter::IsBlockKeyword(entry.name))
                throw ScriptParseException("unmatched block keyword ::: " + entry.name);
            Instruction instruction = Parse(entry.name, entry.args);
            if (instruction.Key < 0)
                throw ScriptParseException("instruction not registered ::: " + entry.name);
            instruction.Line = entry.line;
            compiled.push_back(std::move(instruction));
        } catch (const ScriptParseException& e) {
            throw e.AtLine(entry.line, entry.text);
        }
    }
    return compiled;
}

std::vector<Instruction> Instruction::ParseArray(std::string_view code) {
    return ParseArray(ScriptUtil::SplitLines(code), 0);
}

}  // namespace Korvo::Script
