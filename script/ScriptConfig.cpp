/*
 * Compiles a script into its name, condition and instructions, either from three separate texts or
 * from one whole text read line by line. Place information is added to a failure as it leaves:
 * ParseCondition adds the line, then the catch around the parsing adds the script name. In the
 * whole-text form one index runs through the lines, so each stage starts where the last one
 * stopped.
 */
#include "script/ScriptConfig.h"

#include "script/ScriptParseException.h"
#include "script/ScriptUtil.h"

namespace Korvo::Script {

namespace {

ParseResult ParseCondition(std::string_view cond, int32_t line) {
    try {
        return ParseResult::Parse(cond);
    } catch (const ScriptParseException& e) {
        throw e.AtLine(line, std::string(cond));
    }
}

}  // namespace

ScriptConfig::ScriptConfig(std::string_view name, std::string_view cond, std::string_view act) {
    const std::string_view n = ScriptUtil::TrimLine(name);
    const std::string_view c = ScriptUtil::TrimLine(cond);
    if (!ScriptUtil::TrimLineIsValid(n))
        throw ScriptParseException("name not valid !!! name is [" + std::string(n) + "]");
    if (!ScriptUtil::TrimLineIsValid(c))
        throw ScriptParseException("cond not valid !!! name is [" + std::string(c) + "]");
    _key = std::string(n);
    try {
        _cond = ParseCondition(c, 0);
        _act = Instruction::ParseArray(act);
    } catch (const ScriptParseException& e) {
        throw e.InScript(_key);
    }
}

ScriptConfig& ScriptConfig::Parse(std::string_view code, ScriptConfig& target) {
    const std::vector<std::string_view> lines = ScriptUtil::SplitLines(code);
    if (lines.empty()) throw ScriptParseException("脚本一行都没有");
    std::size_t i = 0;
    const std::optional<std::string_view> name = ScriptUtil::GetNextValidLine(lines, i);
    if (!name) throw ScriptParseException("脚本名称文本不合法");
    // Copied before the try block so that the catch can name the script whichever later stage
    // fails.
    const std::string key(*name);
    try {
        const std::optional<std::string_view> cond = ScriptUtil::GetNextValidLine(lines, i);
        if (!cond) throw ScriptParseException("脚本条件文本不合法");
        // GetNextValidLine has already moved i past the condition, so i is its 1-based line
        // number: a condition at index 1 leaves i at 2.
        ParseResult condition = ParseCondition(*cond, static_cast<int32_t>(i));
        std::vector<Instruction> act = Instruction::ParseArray(lines, i);
        // The target is written only after both parses have succeeded, so a script that fails to
        // parse leaves its old contents untouched.
        target._key = key;
        target._cond = condition;
        target._act = std::move(act);
    } catch (const ScriptParseException& e) {
        throw e.InScript(key);
    }
    return target;
}

std::shared_ptr<ScriptConfig> ScriptConfig::Parse(std::string_view code) {
    auto config = std::make_shared<ScriptConfig>();
    Parse(code, *config);
    return config;
}

}  // namespace Korvo::Script
