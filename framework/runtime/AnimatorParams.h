/*
 * Holds the animator keys as compile-time C strings in a class that cannot be instantiated;
 * slideJump is the one whose identifier differs from its text, slide_jump.
 */
#pragma once
// AnimatorParams: the fixed animator parameter names.

class AnimatorParams {
public:
    AnimatorParams() = delete;
    static constexpr const char* velocity_x = "velocity_x";
    static constexpr const char* velocity_y = "velocity_y";
    static constexpr const char* grounded = "grounded";
    static constexpr const char* air_dash = "air_dash";
    static constexpr const char* sliding = "sliding";
    static constexpr const char* slideJump = "slide_jump";
    static constexpr const char* climb_step = "climb_step";
    static constexpr const char* ride_bird = "ride_bird";
};
