#include "channel/bridge/HostEventValue.h"

namespace HostEventJson {

nlohmann::ordered_json ToJson(const HostEventValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, lang::DateTime>)
                return v.ToString(kDateTimeFormat);
            else
                return v;
        },
        value);
}

nlohmann::ordered_json ToJson(const HostEventParams& params) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        object[key] = ToJson(value);
    return object;
}

}  // namespace HostEventJson
