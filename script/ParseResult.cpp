/*
 * Makes, compares, hashes and prints expression values, and keeps the process-wide text list
 * behind the String ones. A value carries only its type and 32 bits: CreateString stores a list
 * position there, and s() looks the text up again. Equality and hashing work on the type and those
 * bits, so neither reads a text.
 */
#include "script/ParseResult.h"

#include "lang/Format.h"
#include "script/ParseResultExtension.h"
#include "script/VarUtil.h"

namespace Korvo::Script {

ParseResult ParseResult::CreateString(std::string_view text) {
    return ParseResult(Type::String, static_cast<uint32_t>(ScriptTexts::Intern(text)));
}

ParseResult ParseResult::CreateFloatVariable(std::string_view name) {
    const int32_t key = VarUtil::IndexOf(name);
    if (key < 0) return CreateFloat(0.0F);
    return ParseResult(Type::FloatVariable, static_cast<uint32_t>(key));
}

const std::string& ParseResult::s() const {
    // The result is a reference, so the fallback needs static storage to outlive the call.
    static const std::string empty;
    return type == Type::String ? ScriptTexts::Get(i()) : empty;
}

bool ParseResult::operator==(const ParseResult& other) const {
    // Int 1 and Float 1 therefore differ, though both evaluate to 1.
    if (type != other.type) return false;
    switch (type) {
        case Type::None:
            return true;
        case Type::Float:
            return f() == other.f();
        default:
            return bits_ == other.bits_;
    }
}

std::size_t ParseResult::GetHashCode() const {
    uint32_t value = bits_;
    switch (type) {
        case Type::None:
            return 0;
        case Type::Float:
            if (f() == 0.0F) value = 0;  // 0 and -0 are equal, so they hash alike
            break;
        default:
            break;
    }
    // Mixing in the type separates equal slots of different types: with a 64-bit size_t, Int 3
    // gives 0x9E3779B97F4A7C16 and FloatVariable 3 another value.
    return (static_cast<std::size_t>(type) * 0x9E3779B97F4A7C15ULL) ^ value;
}

std::string ParseResult::ToString() const {
    switch (type) {
        case Type::None:
            return "None";
        case Type::Int:
            return "Int_" + std::to_string(i());
        case Type::Float:
            return "Float_" + ParseResultExtension::FloatText(f());
        case Type::String:
            return "String_" + s();
        case Type::FloatVariable:
            return "FloatVariable_" + std::to_string(i());
        case Type::Expression:
            return "Expression_" + std::to_string(i());
    }
    return "None";
}

MapListSet<std::string>& ScriptTexts::List() {
    static MapListSet<std::string> list;
    return list;
}

int32_t ScriptTexts::Intern(std::string_view text) {
    return List().TryAdd(std::string(text));
}

const std::string& ScriptTexts::Get(int32_t index) {
    static const std::string empty;
    auto& list = List();
    // A value made before a reset may hold a position past the end of the new list; it reads as
    // empty instead of indexing out of bounds.
    return index >= 0 && index < list.Count() ? list[index] : empty;
}

int32_t ScriptTexts::Count() {
    return List().Count();
}

std::string ParseResultExtension::FloatText(float value) {
    return lang::FormatNumber(value, "G7");
}

void ScriptTexts::ResetForTests() {
    List().Clear();
}

}  // namespace Korvo::Script
