#pragma once
// Generated character tables of the Basic Multilingual Plane (see
// lang/tools/GenerateUnicodeTables.py). Internal to lang/Text16.cpp.

#include <span>

namespace lang::unicode {

// An inclusive range of code units, sorted and disjoint within a table.
struct Range {
    char16_t first;
    char16_t last;
};

// A code unit and its simple case mapping, sorted by `from`.
struct Mapping {
    char16_t from;
    char16_t to;
};

std::span<const Range> Letters();        // general categories Lu, Ll, Lt, Lm, Lo
std::span<const Range> Uppercase();      // Lu
std::span<const Range> Lowercase();      // Ll
std::span<const Range> DecimalDigits();  // Nd
std::span<const Mapping> ToUpperMap();   // simple uppercase mappings
std::span<const Mapping> ToLowerMap();   // simple lowercase mappings

}  // namespace lang::unicode
