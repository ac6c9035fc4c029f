#pragma once
// Bit-mask tests and edits in 32-bit and 64-bit forms. The in-place forms take a
// pointer to the variable they change.

#include <cstdint>

namespace Korvo {

class BitUtil {
public:
    BitUtil() = delete;

    // True when value and mask share a set bit.
    static bool Any(int32_t value, int32_t mask) { return (value & mask) != 0; }
    static bool Any(int64_t value, int64_t mask) { return (value & mask) != 0; }
    // True when every set bit of mask is set in value (an empty mask: true).
    static bool All(int32_t value, int32_t mask) { return (value & mask) == mask; }
    static bool All(int64_t value, int64_t mask) { return (value & mask) == mask; }

    // value with the bits of mask set (flag true) or cleared (flag false).
    static int32_t SetMask(int32_t value, int32_t mask, bool flag) {
        return flag ? (value | mask) : (value & ~mask);
    }
    static int64_t SetMask(int64_t value, int64_t mask, bool flag) {
        return flag ? (value | mask) : (value & ~mask);
    }
    static void SetMask(int32_t* value, int32_t mask, bool flag) { *value = SetMask(*value, mask, flag); }
    static void SetMask(int64_t* value, int64_t mask, bool flag) { *value = SetMask(*value, mask, flag); }

    // 1 shifted left by index modulo 32 (ToMaskI) or 64 (ToMaskL).
    static int32_t ToMaskI(int32_t index) { return static_cast<int32_t>(uint32_t{1} << (index & 31)); }
    static int64_t ToMaskL(int32_t index) { return static_cast<int64_t>(uint64_t{1} << (index & 63)); }

    // SetMask with the single bit of index (modulo the width).
    static int32_t SetIndex(int32_t value, int32_t index, bool flag) {
        return SetMask(value, ToMaskI(index), flag);
    }
    static int64_t SetIndex(int64_t value, int32_t index, bool flag) {
        return SetMask(value, ToMaskL(index), flag);
    }
    static void SetIndex(int32_t* value, int32_t index, bool flag) { *value = SetIndex(*value, index, flag); }
    static void SetIndex(int64_t* value, int32_t index, bool flag) { *value = SetIndex(*value, index, flag); }
};

}  // namespace Korvo
