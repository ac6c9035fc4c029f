/*
 * Reads typed values out of the HostValue variant and names kinds for error texts. Nothing is
 * converted: asking an integer for its boolean throws through WrongKind instead of testing for
 * zero.
 */
#include "engine/interop/HostValue.h"

#include "engine/interop/HostException.h"

namespace engine::interop {

namespace {
// Being noreturn lets the As methods end on this call without a return statement.
[[noreturn]] void WrongKind(HostValue::Kind wanted, HostValue::Kind actual) {
    throw HostException(
        HostException::Reason::BadSignature,
        "host value is " + std::string(KindName(actual)) + ", not " + std::string(KindName(wanted)));
}
}  // namespace

const std::string& HostValue::AsText() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    WrongKind(Kind::Text, kind());
}

bool HostValue::AsBool() const {
    if (const auto* value = std::get_if<bool>(&value_)) return *value;
    WrongKind(Kind::Bool, kind());
}

int32_t HostValue::AsInt() const {
    if (const auto* value = std::get_if<int32_t>(&value_)) return *value;
    WrongKind(Kind::Int, kind());
}

std::string HostValue::ToString() const {
    // kind() is the variant's index, so Kind must list its values in the order of the variant's
    // types: 0 none, 1 text, 2 bool, 3 int.
    switch (kind()) {
        case Kind::None:
            return "none";
        case Kind::Text:
            // The quotes tell the text "true" from the boolean true; quotes inside the text are
            // not escaped.
            return "\"" + std::get<std::string>(value_) + "\"";
        case Kind::Bool:
            return std::get<bool>(value_) ? "true" : "false";
        case Kind::Int:
            return std::to_string(std::get<int32_t>(value_));
    }
    return "none";
}

std::string_view KindName(HostValue::Kind kind) {
    switch (kind) {
        case HostValue::Kind::None:
            return "none";
        case HostValue::Kind::Text:
            return "text";
        case HostValue::Kind::Bool:
            return "bool";
        case HostValue::Kind::Int:
            return "int";
    }
    return "none";
}

std::string_view ReturnName(HostReturn returns) {
    switch (returns) {
        case HostReturn::Void:
            return "void";
        case HostReturn::Text:
            return "text";
        case HostReturn::Bool:
            return "bool";
    }
    return "void";
}

}  // namespace engine::interop
