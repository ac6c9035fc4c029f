#pragma once
// Routines that wait for animations to play out. Start them on a host behaviour.

#include <cstdint>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Korvo::Engine {

class AnimatorUtil {
public:
    AnimatorUtil() = delete;

    // Waits one frame, then while layer `index` is in the state `name` and its
    // normalised time is below 1, waits for the rest of the state's length; ends
    // when the animator is gone, the state changes or it has played through.
    static ::engine::Routine WaitForPlaying(::engine::Ref<::engine::Animator> anim, std::string name,
                                            int32_t index);
    // Waits one frame, then frame by frame while the animation plays.
    static ::engine::Routine WaitForPlaying(::engine::Ref<::engine::Animation> anim);
};

}  // namespace Korvo::Engine
