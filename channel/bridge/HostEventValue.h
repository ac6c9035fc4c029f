#pragma once
// The typed values of an analytics event's parameters, and how the host's event
// calls write them: integers and doubles as JSON numbers, booleans as JSON
// booleans, texts as strings, date-times as the text "yyyy-MM-dd HH:mm:ss.fff"
// (the wall-clock time the value holds, without a zone).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "lang/DateTime.h"
#include "lang/Dictionary.h"

using HostEventValue = std::variant<int32_t, int64_t, double, bool, std::string, lang::DateTime>;
// Parameters by name, written in insertion order.
using HostEventParams = lang::Dictionary<std::string, HostEventValue>;

namespace HostEventJson {
// The date-time form of event parameters.
inline constexpr std::string_view kDateTimeFormat = "yyyy-MM-dd HH:mm:ss.fff";

nlohmann::ordered_json ToJson(const HostEventValue& value);
nlohmann::ordered_json ToJson(const HostEventParams& params);
}  // namespace HostEventJson
