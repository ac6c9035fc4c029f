#pragma once
// Colours as HTML text: "#RRGGBB" forms and a table of named colours.

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

struct ColorUtility {
    // Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; a missing
    // alpha is opaque; a single digit d stands for dd) or a colour name (red, cyan, blue,
    // darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, black, orange,
    // brown, maroon, green, olive, navy, teal, aqua, magenta; any case). On failure returns
    // false and sets color to clear.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // "RRGGBB", upper-case hex, each channel round(channel * 255) clamped to [0, 255].
    static std::string ToHtmlStringRGB(const Color& color);
    // "RRGGBBAA", upper-case hex, as ToHtmlStringRGB with alpha.
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
