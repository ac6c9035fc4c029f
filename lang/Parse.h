#pragma once
// Invariant number and bool parsing, the reading side of lang/Format.h: "3.14" means
// the same on every machine whatever its locale.
//
// Integers: [white][+|-]digits[white], ASCII digits only; white space is space, tab,
// line feed, vertical tab, form feed and carriage return, as the managed runtime's
// number parser allows. "-0" is 0 for unsigned types too.
// Float and double: [white][+|-]mantissa[(e|E)[+|-]digits][white], where the mantissa
// has at least one digit, an optional "." and may group its integer digits with ","
// ("1,000.5"); or a sign and "Infinity" or "NaN" in any letter case. The result is the
// correctly rounded nearest value of the type (a float is rounded once, straight from
// the text); values past the type's range become infinities, tiny ones zero.
// Bool: "True" or "False" in any letter case, with Unicode white space around.
//
// The TryParse forms return false and leave `result` at 0 (false) on failure; the
// Parse forms throw FormatException for a malformed text and OverflowException for an
// integer outside its type's range.

#include <cstdint>
#include <string_view>

namespace lang {

bool TryParseInt32(std::string_view text, std::int32_t& result);
bool TryParseInt64(std::string_view text, std::int64_t& result);
bool TryParseUInt32(std::string_view text, std::uint32_t& result);
bool TryParseUInt64(std::string_view text, std::uint64_t& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
bool TryParseBool(std::string_view text, bool& result);

std::int32_t ParseInt32(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
std::uint32_t ParseUInt32(std::string_view text);
std::uint64_t ParseUInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace lang
