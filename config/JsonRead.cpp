/*
 * Holds the error throwers behind the Read* templates and a nesting check on raw JSON text. The
 * throwers build a TableLoadException without its outer path, which callers prepend as it unwinds.
 * FindExcessNesting works on the text itself, so it needs no parsed value.
 */
#include "config/JsonRead.h"

#include <fmt/format.h>

namespace cfg::detail {

namespace {

const char* KindName(const Json* v) {
    // A null pointer means the key is absent, which is reported differently from a JSON null.
    if (v == nullptr) return "nothing";
    switch (v->type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unreadable value";
    }
}

}  // namespace

void ThrowExpected(const char* what, const Json* value) {
    throw TableLoadException(TableLoadException::ErrorKind::Serialization,
                             std::string("expected ") + what + ", found " + KindName(value));
}

void ThrowMissing(const char* key) {
    TableLoadException e(TableLoadException::ErrorKind::Serialization, "missing required key");
    // The key is added here because ObjectReader::Required calls this outside the try block that
    // would otherwise prepend it.
    e.PrependField(key);
    throw e;
}

void ThrowDuplicate(const std::string& keyText) {
    throw TableLoadException(TableLoadException::ErrorKind::DuplicateKey,
                             "An item with the same key has already been added. Key: " + keyText);
}

void ThrowFloatRange(double value) {
    // The double is printed unconverted, so 1e40 shows as 1e+40 rather than as an infinity.
    throw TableLoadException(TableLoadException::ErrorKind::Serialization,
                             fmt::format("expected a number within the 32-bit float range, found {}", value));
}

// One loop with a depth counter, so deep text costs no stack. With maxDepth 2, "[1,[[2]]]" counts
// row 1 at the comma and stops at the third bracket, giving offset 4 and row 1.
std::optional<ExcessNesting> FindExcessNesting(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    std::size_t row = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) {
                    ExcessNesting found{i, std::nullopt};
                    // At depth 1 the excess bracket is the root itself, which lies in no row.
                    if (depth > 1) found.row = row;
                    return found;
                }
                break;
            case ']':
            case '}':
                // A stray closing bracket must not wrap the unsigned depth around to a huge value.
                if (depth > 0) --depth;
                break;
            case ',':
                // Only commas directly inside the root separate rows; deeper ones belong to a
                // row's own content.
                if (depth == 1) ++row;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace cfg::detail
