#pragma once
// ScriptParseException: a script text or expression that cannot be compiled.
// Reason() is the bare message ("表达式左侧没有变量", "脚本条件文本不合法", ...);
// Script(), Line() and Text() say where, as far as the raiser knew: the expression
// parser knows only the expression, the instruction compiler adds the line, the
// script parser and the loader add the script. what() joins them:
//   表达式左侧没有变量 (script "Teach_A", line 5: "WaitTime *3", expression "*3")

#include <cstdint>
#include <string>

#include "lang/Exceptions.h"

namespace Korvo::Script {

class ScriptParseException : public lang::Exception {
public:
    explicit ScriptParseException(std::string reason, std::string expression = {});

    const std::string& Reason() const noexcept { return reason_; }
    // The expression text that failed (empty when the failure is not an expression's).
    const std::string& Expression() const noexcept { return expression_; }
    // The script name, or the asset's name when the name line itself is at fault; empty when unknown.
    const std::string& Script() const noexcept { return script_; }
    // The 1-based line of the script text (or of the instruction text); 0 when unknown.
    int32_t Line() const noexcept { return line_; }
    // The trimmed line at fault; empty when unknown.
    const std::string& Text() const noexcept { return text_; }

    // The same failure placed on a line; a place already known is kept.
    ScriptParseException AtLine(int32_t line, std::string text) const;
    // The same failure placed in a script; a script already known is kept.
    ScriptParseException InScript(std::string script) const;

private:
    ScriptParseException(std::string reason, std::string expression, std::string script, int32_t line,
                         std::string text);
    static std::string Compose(const std::string& reason, const std::string& expression,
                               const std::string& script, int32_t line, const std::string& text);

    std::string reason_;
    std::string expression_;
    std::string script_;
    int32_t line_ = 0;
    std::string text_;
};

}  // namespace Korvo::Script
