#pragma once
// ScriptConfig: one compiled script: its name, its start condition and its
// instructions in execution order. Immutable once parsed and shared by every
// runner that runs it.
//
// The script text: lines separated by line feeds, each trimmed (a carriage return
// before the line feed goes with the trimming); blank lines and lines starting
// with "#" are skipped everywhere. The first valid line is the name (the whole
// line, spaces included), the second the start condition (one expression, so it
// cannot hold a comma), every further one an instruction (Instruction.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/Instruction.h"
#include "script/ParseResult.h"

namespace Korvo::Script {

class ScriptConfig;
using ScriptConfigPtr = std::shared_ptr<const ScriptConfig>;

class ScriptConfig {
public:
    ScriptConfig() = default;
    // From three texts: the name and the condition are trimmed and must be valid lines
    // ("name not valid !!! name is [...]", "cond not valid !!! name is [...]"); all of
    // `act` is instruction lines.
    ScriptConfig(std::string_view name, std::string_view cond, std::string_view act);
    // From ready parts.
    ScriptConfig(std::string name, ParseResult cond, std::vector<Instruction> act)
        : _key(std::move(name)), _cond(cond), _act(std::move(act)) {}

    // Parses one script text into `target`. Failures raise ScriptParseException:
    // "脚本名称文本不合法" (no name line), "脚本条件文本不合法" (no condition line), or the
    // failure of an expression or instruction line, with the script's name and the line.
    static ScriptConfig& Parse(std::string_view code, ScriptConfig& target);
    static std::shared_ptr<ScriptConfig> Parse(std::string_view code);

    const std::string& Key() const { return _key; }
    const ParseResult& Condition() const { return _cond; }
    const std::vector<Instruction>& Action() const { return _act; }

private:
    std::string _key;
    ParseResult _cond;
    std::vector<Instruction> _act;
};

}  // namespace Korvo::Script
