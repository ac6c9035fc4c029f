#pragma once
// Query texts and HTTP GET with retries.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lang/Delegate.h"
#include "lang/Format.h"

namespace Korvo::Engine {

class WebRequestUtil {
public:
    WebRequestUtil() = delete;

    static constexpr std::int32_t TimeoutSeconds = 10;

    // key=value pairs joined by "&", in the map's enumeration order, with keys and values
    // percent-encoded (RFC 3986: letters, digits and - . _ ~ stay, every other UTF-8 byte
    // becomes %XX), so that a value holding &, =, # or a space cannot change the request.
    // The empty text for an empty map.
    template <class Map>
    static std::string DictToQuery(const Map& keyValuePairs) {
        std::string out;
        for (const auto& [key, value] : keyValuePairs) {
            if (!out.empty()) out += '&';
            out += Escape(lang::ToText(key));
            out += '=';
            out += Escape(lang::ToText(value));
        }
        return out;
    }
    // The RFC 3986 percent-encoding of a text's UTF-8 bytes (upper-case hex digits).
    static std::string Escape(std::string_view text);

    // GETs `url` (header "Content-Type: application/json", 10 s time-out) up to `maxCount`
    // times. A success hands the body to `onSuccess`. A failure (no response, or a
    // protocol or data error) writes "try request get again. url is ::: " + url to the
    // engine's log and tries again `interval` seconds later (MotionUtil::SetTimeOut on the
    // default scheduler); when no attempt is left `onFail` is called instead, so it runs
    // `interval` seconds after the last failed attempt, and at once for a `maxCount` of 0
    // or less. Either callback may be empty. Main thread only.
    static void RequestGet(const std::string& url, const lang::Action<const std::string&>& onSuccess,
                           const lang::Action<>& onFail, std::int32_t maxCount, float interval);
};

}  // namespace Korvo::Engine
