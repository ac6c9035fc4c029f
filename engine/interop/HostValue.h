#pragma once
// HostValue: one argument or result of a static call into the host. Host calls pass
// texts, booleans and 32-bit integers, and answer with a text, a boolean or nothing;
// HostValue holds one of those, or nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine::interop {

// What a host method is declared to return.
enum class HostReturn { Void, Text, Bool };

class HostValue {
public:
    enum class Kind { None, Text, Bool, Int };

    HostValue() = default;
    HostValue(std::string text) : value_(std::move(text)) {}
    HostValue(std::string_view text) : value_(std::string(text)) {}
    HostValue(const char* text) : value_(std::string(text)) {}
    HostValue(bool value) : value_(value) {}
    HostValue(int32_t value) : value_(value) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool IsNone() const { return kind() == Kind::None; }
    // The value of that kind; HostException when the value is of another kind.
    const std::string& AsText() const;
    bool AsBool() const;
    int32_t AsInt() const;

    // A readable form for call records and messages: "text" quoted, true/false, digits, or "none".
    std::string ToString() const;

    friend bool operator==(const HostValue& a, const HostValue& b) { return a.value_ == b.value_; }

private:
    std::variant<std::monostate, std::string, bool, int32_t> value_;
};

// The name of a kind ("none", "text", "bool", "int") and of a declared return ("void", "text", "bool").
std::string_view KindName(HostValue::Kind kind);
std::string_view ReturnName(HostReturn returns);

}  // namespace engine::interop
