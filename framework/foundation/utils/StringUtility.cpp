#include "framework/foundation/utils/StringUtility.h"

namespace KorvoCommon {

std::string StringUtility::Join(std::string_view separator, std::span<const JoinArgument> args) {
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += separator;
        if (args[i]) out += args[i]->Text({});
    }
    return out;
}

bool StringUtility::ContainsNonAsciiChar(std::string_view str) {
    for (char c : str) {
        if (static_cast<unsigned char>(c) >= 128) return true;
    }
    return false;
}

std::int32_t StringUtility::CompareContain(const std::optional<std::string>& a,
                                           const std::optional<std::string>& b,
                                           StringComparison comparisonType) {
    if (!a || !b) return 0;
    std::string x = *a, y = *b;
    if (comparisonType == StringComparison::OrdinalIgnoreCase) {
        x = lang::ToUpperInvariant(x);
        y = lang::ToUpperInvariant(y);
    }
    if (x.find(y) != std::string::npos) return 1;
    if (y.find(x) != std::string::npos) return -1;
    return 0;
}

std::int32_t StringUtility::LastIndexOfSamePart(std::string_view a, std::string_view b) {
    const std::u16string x = lang::ToUtf16(a);
    const std::u16string y = lang::ToUtf16(b);
    std::size_t n = 0;
    while (n < x.size() && n < y.size() && x[n] == y[n])
        ++n;
    return static_cast<std::int32_t>(n) - 1;
}

}  // namespace KorvoCommon
