/*
 * Turns HTML colour text into a Color and back. Text that starts with # goes to the hex parser and
 * other text is compared with a fixed table of names; both routes build a Color32, whose
 * conversion to Color divides by 255. The formatters go the other way and let Color32 round and
 * clamp the channels before printing them.
 */
#include "engine/math/ColorUtility.h"

#include <cstdint>
#include <cstdio>

#include "engine/math/Color32.h"

namespace engine {

namespace {

// rgba holds red in the top byte and alpha in the lowest, the order in which FromRgba unpacks it.
struct NamedColor {
    const char* name;
    uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},   {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},  {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},   {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff},  {"brown", 0xa52a2aff},  {"maroon", 0x800000ff},
    {"green", 0x008000ff},     {"olive", 0x808000ff},   {"navy", 0x000080ff},   {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},      {"magenta", 0xff00ffff},
};

// Gives 0 to 15, or -1 for a character that is not a hex digit, which ParseHex tests for.
int HexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char ToLowerAscii(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

Color FromRgba(uint32_t rgba) noexcept {
    return Color32(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                   static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba));
}

// Takes the digits without the leading #. color is written only once every digit is accepted, so
// on failure the caller's value stays.
bool ParseHex(std::string_view hex, Color& color) noexcept {
    size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8];
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255, so the 3 and 6 digit forms come out opaque.
    uint8_t channels[4] = {0, 0, 0, 255};
    bool shortForm = n <= 4;
    size_t count = shortForm ? n : n / 2;
    for (size_t c = 0; c < count; ++c) {
        // Multiplying by 17 repeats a digit: a is 10, and 170 is 0xaa.
        channels[c] = shortForm ? static_cast<uint8_t>(digits[c] * 17)
                                : static_cast<uint8_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
    }
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
    // Set before the checks so that each failing return leaves clear.
    color = Color::clear;
    if (htmlString.empty()) return false;
    if (htmlString[0] == '#') return ParseHex(htmlString.substr(1), color);
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(htmlString, named.name)) {
            color = FromRgba(named.rgba);
            return true;
        }
    }
    return false;
}

// The bytes are Color32's: round(channel * 255) clamped to [0, 255], NaN giving 0.
std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    const Color32 c(color);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c(color);
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

}  // namespace engine
