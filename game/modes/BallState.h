#pragma once
// BallState: the role of a ball in the board game's chain: the head leads, body balls follow,
// the tail closes the chain; a test ball estimates the damage and is not part of it.

#include <cstdint>

enum class BallState : int32_t {
    Head = 0,
    Body = 1,
    Tail = 2,
    Test = 3,
};
