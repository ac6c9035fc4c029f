#include "channel/bridge/HostNameTable.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

#include "channel/bridge/BridgeDefaults.h"
#include "engine/platform/Md5.h"
#include "lang/Exceptions.h"

namespace {

constexpr std::string_view kDeriveError = "proguard-rules error...";

// The renaming never gives a name equal to one of these ("true" and "false" are
// listed twice by the host; membership is all that counts).
constexpr std::string_view kReservedWords[] = {
    "boolean",  "byte",    "char",       "double",    "false",      "float",        "int",       "long",
    "new",      "short",   "true",       "void",      "instanceof", "break",        "case",      "catch",
    "continue", "default", "do",         "else",      "for",        "if",           "return",    "switch",
    "try",      "while",   "finally",    "throw",     "this",       "super",        "abstract",  "final",
    "native",   "private", "protected",  "public",    "static",     "synchronized", "transient", "volatile",
    "class",    "extends", "implements", "interface", "package",    "import",       "throws",    "true",
    "false",    "null"};

// Hex digits as a number; at most 16 digits.
uint64_t HexValue(std::string_view hex) {
    uint64_t value = 0;
    for (char c : hex) {
        const uint64_t digit =
            c <= '9' ? static_cast<uint64_t>(c - '0') : static_cast<uint64_t>(c - 'a' + 10);
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

const std::vector<std::string>& HostNameTable::keys() {
    if (!keysSet_) {
        keys_.assign(BridgeDefaults::hostMethodKeys.begin(), BridgeDefaults::hostMethodKeys.end());
        keysSet_ = true;
    }
    return keys_;
}

void HostNameTable::SetKeys(std::vector<std::string> keys) {
    keys_ = std::move(keys);
    keysSet_ = true;
}

void HostNameTable::Build(std::string_view seed) {
    if (seed.empty()) return;
    const std::vector<std::string>& plain = keys();
    std::vector<std::string> derived = DeriveNames(seed, plain);
    if (derived.size() != plain.size()) throw lang::InvalidOperationException(std::string(kDeriveError));
    table_.Clear();
    for (std::size_t i = 0; i < plain.size(); ++i)
        table_.Set(plain[i], derived[i]);
}

std::string HostNameTable::Lookup(std::string_view name) const {
    if (const std::string* derived = table_.Find(std::string(name))) return *derived;
    return std::string(name);
}

std::vector<std::string> HostNameTable::DeriveNames(std::string_view seed,
                                                    const std::vector<std::string>& keys) {
    std::set<std::string_view> seen;
    for (const std::string& key : keys)
        if (!seen.insert(key).second) throw lang::InvalidOperationException(std::string(kDeriveError));
    // A key's digest does not depend on the level: each is made once, for every level tried.
    std::vector<std::string> digests;
    digests.reserve(keys.size());
    std::string text(seed);
    for (const std::string& key : keys) {
        text.resize(seed.size());
        text += key;
        digests.push_back(Md5Hex(text));
    }
    for (int level = 1;; ++level)
        if (std::optional<std::vector<std::string>> names = DeriveLevel(digests, level)) return std::move(*names);
}

std::optional<std::vector<std::string>> HostNameTable::DeriveLevel(const std::vector<std::string>& digests,
                                                                   int level) {
    // Past 16 digits the value no longer fits 64 bits; no real key list gets near it.
    if (level > 16) throw lang::InvalidOperationException(std::string(kDeriveError));
    std::vector<std::string> names;
    names.reserve(digests.size());
    std::set<std::string_view> seen;
    for (const std::string& digest : digests) {
        const int c = static_cast<int>(HexValue(std::string_view(digest).substr(0, 6)) % 10);
        const std::size_t take = static_cast<std::size_t>(std::max(level, c));
        names.push_back(NumberToName(HexValue(std::string_view(digest).substr(digest.size() - take))));
    }
    for (const std::string& name : names)
        if (!seen.insert(name).second) return std::nullopt;  // a clash: the next level
    return names;
}

std::string HostNameTable::NumberToName(uint64_t n) {
    // The letters from the last: name(n) is name(n / 26 - 1) followed by the letter of n % 26
    // (n below 26: that letter alone), and each such prefix, the whole name included, that
    // spells a reserved word gets an "a" in front; built here from the first letter on.
    char letters[16];
    int count = 0;
    for (;; n = n / 26 - 1) {
        letters[count++] = static_cast<char>('a' + n % 26);
        if (n < 26) break;
    }
    std::string name;
    name.reserve(static_cast<std::size_t>(count) + 4);
    while (count > 0) {
        name.push_back(letters[--count]);
        if (IsReservedWord(name)) name.insert(name.begin(), 'a');
    }
    return name;
}

bool HostNameTable::IsReservedWord(std::string_view word) {
    return std::find(std::begin(kReservedWords), std::end(kReservedWords), word) != std::end(kReservedWords);
}

std::string HostNameTable::Md5Hex(std::string_view text) {
    return engine::Md5::Of(text);
}
