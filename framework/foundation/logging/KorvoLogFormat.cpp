#include "framework/foundation/logging/KorvoLogFormat.h"

#include <vector>

#include "lang/Format.h"

namespace KorvoCommon {

std::string KorvoLogArg::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;  // a text ignores the format
            } else {
                return lang::ToText(v, format);
            }
        },
        value_);
}

void KorvoLogFormat::AppendFormat(std::string& out, std::string_view format,
                                  std::span<const KorvoLogArg> args) {
    switch (args.size()) {
        case 0:
            out += lang::Format(format);
            break;
        case 1:
            out += lang::Format(format, args[0]);
            break;
        case 2:
            out += lang::Format(format, args[0], args[1]);
            break;
        case 3:
            out += lang::Format(format, args[0], args[1], args[2]);
            break;
        default: {
            std::vector<lang::FormatArgument> list(args.begin(), args.end());
            out += lang::FormatArray(format, list);
            break;
        }
    }
}

std::string KorvoLogFormat::Format(std::string_view format, std::span<const KorvoLogArg> args) {
    std::string out;
    AppendFormat(out, format, args);
    return out;
}

}  // namespace KorvoCommon
