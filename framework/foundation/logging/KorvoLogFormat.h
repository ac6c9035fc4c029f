#pragma once
// Composite formatting of log messages over captured arguments, with the
// project's rules (lang::Format): "{0}", "{1,8}", "{2:F2}", "{{" and "}}" for
// literal braces. A malformed format, or a placeholder whose number has no
// argument, throws lang::FormatException.

#include <span>
#include <string>
#include <string_view>

#include "framework/foundation/logging/KorvoLogArg.h"

namespace KorvoCommon {

class KorvoLogFormat {
public:
    // Appends `format` with its placeholders replaced to `out`; on failure `out`
    // keeps what was formatted before the fault.
    static void AppendFormat(std::string& out, std::string_view format, std::span<const KorvoLogArg> args);
    static std::string Format(std::string_view format, std::span<const KorvoLogArg> args);
};

}  // namespace KorvoCommon
