#pragma once
// Small boolean vectors, with "any" and "all" tests.

namespace EngineExtensions {

struct bool2 {
    bool x = false;
    bool y = false;
    bool anyTrue() const { return x || y; }
    bool allTrue() const { return x && y; }
    bool operator==(const bool2&) const = default;
};

struct bool3 {
    bool x = false;
    bool y = false;
    bool z = false;
    bool anyTrue() const { return x || y || z; }
    bool allTrue() const { return x && y && z; }
    // All three set.
    static constexpr bool3 AllTrue() { return bool3{true, true, true}; }
    bool operator==(const bool3&) const = default;
};

struct bool4 {
    bool x = false;
    bool y = false;
    bool z = false;
    bool w = false;
    bool anyTrue() const { return x || y || z || w; }
    bool allTrue() const { return x && y && z && w; }
    bool operator==(const bool4&) const = default;
};

}  // namespace EngineExtensions
