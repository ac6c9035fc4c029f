#pragma once
// Hashes with a fixed, documented definition, for anything stored or compared across
// runs (saved tables, type ids, dictionary hash codes kept in stored data). Unlike
// std::hash they never change between builds, libraries or machines.

#include <cstdint>
#include <string_view>

namespace lang {

// FNV-1a, 32 bits, over the text's UTF-8 bytes: h = 2166136261; for each byte b:
// h = (h XOR b) * 16777619 (mod 2^32). The empty text gives 2166136261.
constexpr std::uint32_t StableHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// The 31-multiplier hash over the text's UTF-16 code units, wrapping in 32 bits:
// h = 0; for each unit u: h = 31 * h + u. Malformed UTF-8 counts as U+FFFD.
// ("AuraConfig" gives -1877781851.) The configuration tables use it for type ids.
std::int32_t Hash31Utf16(std::string_view text);

}  // namespace lang
