/*
 * Converts between quality tags and their numbers through one shared array, whose order is the
 * numbering.
 */
#include "game/core/TagUtil.h"

#include <array>

namespace {
constexpr std::array<cfg::E_TagType, 5> kQualities{cfg::E_TagType::Common, cfg::E_TagType::Uncommon,
                                                   cfg::E_TagType::Rare, cfg::E_TagType::Epic,
                                                   cfg::E_TagType::Legend};
}  // namespace

int32_t TagUtil::GetQualityId(cfg::E_TagType value) {
    // Compares the whole value, so a tag carrying further bits gives -1 unless GetQualityTag
    // strips them first.
    for (std::size_t i = 0; i < kQualities.size(); ++i)
        if (kQualities[i] == value) return static_cast<int32_t>(i);
    return -1;
}

cfg::E_TagType TagUtil::GetQualityById(int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= kQualities.size()) return cfg::E_TagType::None;
    return kQualities[static_cast<std::size_t>(id)];
}
