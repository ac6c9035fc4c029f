/*
 * Turns names into ids with one shared hash, so IsName can compare numbers and needs no stored
 * text.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "lang/StableHash.h"

namespace engine {

int32_t AnimatorStringToHash(std::string_view name) {
    return static_cast<int32_t>(lang::StableHash(name));
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int32_t h = AnimatorStringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

}  // namespace engine
