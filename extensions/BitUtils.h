#pragma once
// Single-bit and mask operations for every integer width, signed and unsigned.
// The bit index is taken modulo 32 for 8-, 16- and 32-bit values and modulo 64 for
// 64-bit ones, as a shift count of that width would be. For 8- and 16-bit values an
// index beyond the width changes nothing; reading such an index of a signed value
// gives its sign bit (the value is widened with its sign first). All of it is done
// in unsigned arithmetic, so no index or value is undefined behaviour.

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace EngineExtensions {

class BitUtils {
public:
    BitUtils() = delete;

    template <std::integral T>
    static bool ContainsBits(T value, T target) {
        return (Bits(value) & Bits(target)) == Bits(target);
    }
    template <std::integral T>
    static bool OverlapBits(T value1, T value2) {
        return (Bits(value1) & Bits(value2)) != 0;
    }
    template <std::integral T>
    static void RemoveBits(T& value, T target) {
        value = static_cast<T>(Bits(value) & ~Bits(target));
    }
    template <std::integral T>
    static void SetBit0(T& value, int32_t bit) {
        value = static_cast<T>(Bits(value) & ~Mask<T>(bit));
    }
    template <std::integral T>
    static void SetBit1(T& value, int32_t bit) {
        value = static_cast<T>(Bits(value) | Mask<T>(bit));
    }
    template <std::integral T>
    static void SetBit(T& value, int32_t bit, bool is1) {
        if (is1)
            SetBit1(value, bit);
        else
            SetBit0(value, bit);
    }
    template <std::integral T>
    static void ReverseBit(T& value, int32_t bit) {
        value = static_cast<T>(Bits(value) ^ Mask<T>(bit));
    }
    template <std::integral T>
    static bool GetBit(T value, int32_t bit) {
        if constexpr (sizeof(T) <= 4) {
            // Widened to 32 bits with its sign, as the value is promoted before the test.
            const auto widened = static_cast<uint32_t>(
                static_cast<std::conditional_t<std::is_signed_v<T>, int32_t, uint32_t>>(value));
            return ((widened >> Index<T>(bit)) & 1u) != 0;
        } else {
            return ((static_cast<uint64_t>(value) >> Index<T>(bit)) & 1u) != 0;
        }
    }

private:
    template <class T>
    using Word = std::conditional_t<(sizeof(T) <= 4), uint32_t, uint64_t>;

    // The value's bits zero-extended to the working width (the mask cut back to the
    // value's width on the way out keeps out-of-width bits from mattering).
    template <class T>
    static Word<T> Bits(T value) {
        return static_cast<Word<T>>(static_cast<std::make_unsigned_t<T>>(value));
    }
    template <class T>
    static uint32_t Index(int32_t bit) {
        return static_cast<uint32_t>(bit) & (sizeof(T) <= 4 ? 31u : 63u);
    }
    template <class T>
    static Word<T> Mask(int32_t bit) {
        return Word<T>{1} << Index<T>(bit);
    }
};

}  // namespace EngineExtensions
