/*
 * Turns captured log arguments into text and expands composite formats: Format builds a new string
 * through AppendFormat, which wraps each argument for the project's formatter.
 */
#include "framework/foundation/logging/KorvoLogFormat.h"

#include <vector>

#include "lang/Format.h"

namespace KorvoCommon {

std::string KorvoLogArg::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // An argument holding no value prints as empty text; if constexpr keeps ToText from
            // being instantiated for it.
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
    // Up to 8 arguments fit the stack array; 9 would use the vector, which is resized before
    // data() is taken so that the pointer stays valid.
    constexpr std::size_t kInline = 8;
    lang::detail::FormatArg inlineList[kInline]{};
    std::vector<lang::detail::FormatArg> longList;
    lang::detail::FormatArg* list = inlineList;
    if (args.size() > kInline) {
        longList.resize(args.size());
        list = longList.data();
    }
    for (std::size_t i = 0; i < args.size(); ++i)
        list[i] = lang::detail::MakeFormatArg(args[i]);
    lang::detail::AppendComposite(out, format, list, args.size());
}

std::string KorvoLogFormat::Format(std::string_view format, std::span<const KorvoLogArg> args) {
    std::string out;
    AppendFormat(out, format, args);
    return out;
}

}  // namespace KorvoCommon
