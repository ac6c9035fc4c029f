/*
 * Composes the full message once, when the exception is constructed, and makes better-placed
 * copies as the failure moves outwards. AtLine and InScript leave the original unchanged and fill
 * in only what is still unknown, so the place given by the innermost catch wins.
 */
#include "script/ScriptParseException.h"

#include <utility>

namespace Korvo::Script {

ScriptParseException::ScriptParseException(std::string reason, std::string expression)
    : ScriptParseException(std::move(reason), std::move(expression), {}, 0, {}) {}

// The base class is initialised before the members, so Compose reads the arguments before they are
// moved away.
ScriptParseException::ScriptParseException(std::string reason, std::string expression, std::string script,
                                           int32_t line, std::string text)
    : lang::Exception(Compose(reason, expression, script, line, text)),
      reason_(std::move(reason)),
      expression_(std::move(expression)),
      script_(std::move(script)),
      line_(line),
      text_(std::move(text)) {}

ScriptParseException ScriptParseException::AtLine(int32_t line, std::string text) const {
    if (line_ != 0) return *this;
    return ScriptParseException(reason_, expression_, script_, line, std::move(text));
}

ScriptParseException ScriptParseException::InScript(std::string script) const {
    if (!script_.empty()) return *this;
    return ScriptParseException(reason_, expression_, std::move(script), line_, text_);
}

std::string ScriptParseException::Compose(const std::string& reason, const std::string& expression,
                                          const std::string& script, int32_t line, const std::string& text) {
    std::string place;
    auto add = [&](const std::string& part) {
        place += place.empty() ? " (" : ", ";
        place += part;
    };
    if (!script.empty()) add("script \"" + script + "\"");
    if (line > 0) add("line " + std::to_string(line) + ": \"" + text + "\"");
    if (!expression.empty() && expression != text) add("expression \"" + expression + "\"");
    if (!place.empty()) place += ")";
    return reason + place;
}

}  // namespace Korvo::Script
