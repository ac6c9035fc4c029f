#pragma once
// The records the host's callbacks carry, decoded from their JSON. Each field is
// the JSON member of the same name.

#include <optional>
#include <string>
#include <string_view>

// The envelope of every host message: {"method": callback name, "param": text}.
struct AndrodData {
    std::optional<std::string> method;
    std::optional<std::string> param;

    // The record of `json`; nothing for the JSON null. A member that is absent or
    // null stays empty. Throws lang::FormatException for text that is not JSON,
    // is not an object, or has a member of another type.
    static std::optional<AndrodData> FromJson(std::string_view json);
};

// The payload of every advert callback.
struct GameAd {
    std::string entry;     // the advert place
    double revenue = 0.0;  // absent or null members keep these defaults

    // Throws lang::FormatException for text that is not a JSON object of these members.
    static GameAd FromJson(std::string_view json);
};
