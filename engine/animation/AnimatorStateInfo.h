#pragma once
// What an animator reports about the state a layer is in.

#include <cstdint>
#include <string_view>

namespace engine {

// The id of an animator name (state, full path or parameter): our stable 32-bit
// hash of its UTF-8 text, the same in every run and build.
int32_t AnimatorStringToHash(std::string_view name);

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;  // hash of the state's name
    int32_t fullPathHash = 0;   // hash of "<layer>.<state>"
    // Time in the state divided by its length: the integer part counts loops; 1
    // means a state that does not loop has played through (and it keeps growing).
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds
    float speed = 1.0f;
    bool loop = false;

    // True when `name` is the state's name or its full path.
    bool IsName(std::string_view name) const;
};

}  // namespace engine
