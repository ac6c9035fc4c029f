#pragma once
// TagUtil: tag masks (cfg::E_TagType) and the quality tags (Common to Legend) by number.

#include <cstdint>

#include "config/gen/Battle.h"

class TagUtil {
public:
    TagUtil() = delete;

    // The value and the mask share a bit.
    static bool Any(cfg::E_TagType value, cfg::E_TagType mask) {
        return (static_cast<int32_t>(value) & static_cast<int32_t>(mask)) != 0;
    }
    // Every bit of the mask is in the value.
    static bool All(cfg::E_TagType value, cfg::E_TagType mask) {
        return (static_cast<int32_t>(value) & static_cast<int32_t>(mask)) == static_cast<int32_t>(mask);
    }
    // The quality bits of a value.
    static cfg::E_TagType GetQualityTag(cfg::E_TagType value) { return value & cfg::E_TagType::Quality; }
    // Common 0, Uncommon 1, Rare 2, Epic 3, Legend 4; any other value -1.
    static int32_t GetQualityId(cfg::E_TagType value);
    // The inverse; None for any other number.
    static cfg::E_TagType GetQualityById(int32_t id);
};
