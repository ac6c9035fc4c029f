#pragma once
// Two's-complement wrapping int32 arithmetic for the integer value types: the
// engine's unchecked int arithmetic wraps, and signed overflow must never be
// undefined behaviour here.

#include <cstdint>

namespace engine {

namespace intmath {

constexpr int32_t Add(int32_t a, int32_t b) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t Sub(int32_t a, int32_t b) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t Mul(int32_t a, int32_t b) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int32_t Neg(int32_t a) noexcept {
    return static_cast<int32_t>(0U - static_cast<uint32_t>(a));
}
// a / b truncated toward zero; b == 0 throws lang::ArgumentException ("Attempted to divide
// by zero."); INT32_MIN / -1 wraps to INT32_MIN.
int32_t Div(int32_t a, int32_t b);
}  // namespace intmath

}  // namespace engine
