#pragma once
// The eight compass directions and the centre as bit combinations (E_Direction,
// stored as numbers in configuration data), and Direction, which pairs each with
// its unit step on an integer grid (x to the right, y upwards) and combines
// directions by their bits.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/Vector2Int.h"
#include "lang/EnumNames.h"

namespace Korvo {

// Right, Left, Up and Down are single bits; the diagonals are their unions.
enum class E_Direction : int32_t {
    Mid = 0,
    Right = 1,
    Left = 2,
    Up = 4,
    Down = 8,
    LeftUp = 6,
    RightUp = 5,
    LeftDown = 10,
    RightDown = 9,
};
KORVO_ENUM_NAMES(E_Direction, Mid, Right, Left, Up, Down, LeftUp, RightUp, LeftDown, RightDown)

class Direction {
public:
    static const Direction Mid, Left, Right, Down, Up, LeftDown, LeftUp, RightDown, RightUp;
    // The four straight directions: Up, Down, Left, Right.
    static const std::array<Direction, 4> Cross;

    // The named direction for the eight non-centre numbers; Mid for every other number
    // (0, and combinations such as Right + Left = 3 or Up + Down = 12).
    static Direction GetDirection(E_Direction direction);
    static Direction GetDirection(int32_t direction) {
        return GetDirection(static_cast<E_Direction>(direction));
    }

    // The union of the two bit sets (Up + Right = RightUp; Left + Right = Mid).
    friend Direction operator+(const Direction& a, const Direction& b) {
        return GetDirection(static_cast<int32_t>(a.dir) | static_cast<int32_t>(b.dir));
    }
    // The left bits without the right's (RightUp - Up = Right; Up - Up = Mid).
    friend Direction operator-(const Direction& a, const Direction& b) {
        return GetDirection(static_cast<int32_t>(a.dir) & ~static_cast<int32_t>(b.dir));
    }
    // Directions are equal when their dir are (offsets are not compared).
    friend bool operator==(const Direction& a, const Direction& b) { return a.dir == b.dir; }
    bool Equals(const Direction& other) const { return dir == other.dir; }
    std::size_t GetHashCode() const { return std::hash<int32_t>()(static_cast<int32_t>(dir)); }

    E_Direction dir;
    engine::Vector2Int offset;

private:
    constexpr Direction(E_Direction d, engine::Vector2Int o) : dir(d), offset(o) {}
};

inline constexpr Direction Direction::Mid{E_Direction::Mid, {0, 0}};
inline constexpr Direction Direction::Left{E_Direction::Left, {-1, 0}};
inline constexpr Direction Direction::Right{E_Direction::Right, {1, 0}};
inline constexpr Direction Direction::Down{E_Direction::Down, {0, -1}};
inline constexpr Direction Direction::Up{E_Direction::Up, {0, 1}};
inline constexpr Direction Direction::LeftDown{E_Direction::LeftDown, {-1, -1}};
inline constexpr Direction Direction::LeftUp{E_Direction::LeftUp, {-1, 1}};
inline constexpr Direction Direction::RightDown{E_Direction::RightDown, {1, -1}};
inline constexpr Direction Direction::RightUp{E_Direction::RightUp, {1, 1}};
inline constexpr std::array<Direction, 4> Direction::Cross{Direction::Up, Direction::Down, Direction::Left,
                                                           Direction::Right};

inline Direction Direction::GetDirection(E_Direction direction) {
    switch (direction) {
        case E_Direction::Left:
            return Left;
        case E_Direction::Right:
            return Right;
        case E_Direction::Down:
            return Down;
        case E_Direction::Up:
            return Up;
        case E_Direction::LeftDown:
            return LeftDown;
        case E_Direction::LeftUp:
            return LeftUp;
        case E_Direction::RightDown:
            return RightDown;
        case E_Direction::RightUp:
            return RightUp;
        default:
            return Mid;
    }
}

}  // namespace Korvo

template <>
struct std::hash<Korvo::Direction> {
    std::size_t operator()(const Korvo::Direction& d) const noexcept { return d.GetHashCode(); }
};
