#include "channel/bridge/HostRecords.h"

#include <nlohmann/json.hpp>

#include "lang/Exceptions.h"

using nlohmann::json;

namespace {

json ParseObject(std::string_view text, std::string_view record, bool allowNull) {
    json value;
    try {
        value = json::parse(text);
    } catch (const json::exception& e) {
        throw lang::FormatException(std::string(record) + " is not JSON: " + e.what());
    }
    if (!value.is_object() && !(allowNull && value.is_null()))
        throw lang::FormatException(std::string(record) + " is not a JSON object");
    return value;
}

// The member's text, nothing when absent or null.
std::optional<std::string> TextMember(const json& object, const char* name, std::string_view record) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string())
        throw lang::FormatException(std::string(record) + " member \"" + name + "\" is not a text");
    return it->get<std::string>();
}

}  // namespace

std::optional<AndrodData> AndrodData::FromJson(std::string_view text) {
    const json value = ParseObject(text, "host message", true);
    if (value.is_null()) return std::nullopt;
    return AndrodData{TextMember(value, "method", "host message"),
                      TextMember(value, "param", "host message")};
}

GameAd GameAd::FromJson(std::string_view text) {
    const json value = ParseObject(text, "advert payload", false);
    GameAd ad;
    if (auto entry = TextMember(value, "entry", "advert payload")) ad.entry = *entry;
    if (auto it = value.find("revenue"); it != value.end() && !it->is_null()) {
        if (!it->is_number())
            throw lang::FormatException("advert payload member \"revenue\" is not a number");
        ad.revenue = it->get<double>();
    }
    return ad;
}
