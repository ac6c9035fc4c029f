#pragma once
// Composite formatting of log messages: "{0}", "{1,8}", "{2:F2}", with "{{" and
// "}}" for literal braces. A malformed format, or a placeholder whose number has
// no argument, throws lang::FormatException.

#include <span>
#include <string>
#include <string_view>

#include "framework/foundation/logging/KorvoLogArg.h"

namespace KorvoCommon {

class KorvoLogFormat {
public:
    // Appends `format` with its placeholders replaced to `out`. On failure `out`
    // keeps what was appended before the fault.
    static void AppendFormat(std::string& out, std::string_view format, std::span<const KorvoLogArg> args);
    static std::string Format(std::string_view format, std::span<const KorvoLogArg> args);
};

}  // namespace KorvoCommon
