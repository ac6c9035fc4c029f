#pragma once
// HostNameTable: the host's method names. The host SDK renames its methods by a
// scheme seeded with the application id; the bridge derives the same names from
// the same seed at start and looks every plain method name up here before a call.
//
// Derivation (DeriveNames): for each plain key in order, d = Md5Hex(seed + key);
// c = (first 6 hex digits of d) mod 10; the key's name is NumberToName of the last
// max(level, c) hex digits of d, starting at level 1. When two names come out
// equal, every name is derived again at the next level.
//
// Main thread only; lives for the process (ResetInstanceForTests between tests).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/SingletonCSharp.h"
#include "lang/Dictionary.h"

class HostNameTable : public KorvoCommon::SingletonCSharp<HostNameTable> {
public:
    // The plain names the table maps: BridgeDefaults::hostMethodKeys until SetKeys.
    const std::vector<std::string>& keys();
    // A host whose method list holds more names than the bridge calls gives the
    // whole list here, since every name takes part in the duplicate test.
    void SetKeys(std::vector<std::string> keys);

    // Plain name to derived name, in key order; empty until a Build with a seed.
    const lang::Dictionary<std::string, std::string>& table() const { return table_; }

    // Derives the names for `seed` and installs them. An empty seed leaves the
    // table as it is. A key listed twice, or a derivation of the wrong length,
    // throws lang::InvalidOperationException("proguard-rules error...") and keeps
    // the earlier table.
    void Build(std::string_view seed);
    // The derived name of `name`, or `name` itself when the table has none.
    std::string Lookup(std::string_view name) const;

    // The derived names of `keys` for `seed`, in key order (the same errors as Build).
    static std::vector<std::string> DeriveNames(std::string_view seed, const std::vector<std::string>& keys);
    // Bijective base 26 over 'a'..'z' (0 "a", 25 "z", 26 "aa"), where every part
    // that spells a reserved word of the host's language gets an "a" in front.
    static std::string NumberToName(uint64_t n);
    static bool IsReservedWord(std::string_view word);
    // The MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
    static std::string Md5Hex(std::string_view text);

private:
    friend class KorvoCommon::SingletonCSharp<HostNameTable>;
    HostNameTable() = default;

    // The names at `level` from the keys' digests, or none when two of them are equal.
    static std::optional<std::vector<std::string>> DeriveLevel(const std::vector<std::string>& digests, int level);

    std::vector<std::string> keys_;
    bool keysSet_ = false;
    lang::Dictionary<std::string, std::string> table_;
};
