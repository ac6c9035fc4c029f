/*
 * Draws four 32-bit words, stamps the version and variant bits over them and prints the 16 bytes
 * as hexadecimal with dashes.
 */
#include "game/core/GuidText.h"

#include <array>
#include <cstdint>

#include "library/RandomSource.h"

namespace Korvo {

std::string NewGuidText() {
    std::array<uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = Korvo::detail::RandomSource::NextUInt();
        // The lowest byte goes first, whatever the machine's byte order, so a seed gives the same
        // text everywhere.
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    // Forces the high digit to 4, so 0xA7 becomes 0x47.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Forces the top two bits to 10, so 0xFF becomes 0xBF and the digit is 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0xF];
    }
    return text;
}

}  // namespace Korvo
