#pragma once
// E_FsmInterruptPriority: how hard a state machine holds on. A change with a
// priority below the running state's InterruptPriorityType is refused.

#include <cstdint>

enum class E_FsmInterruptPriority : int32_t {
    Always = 0,
    Self = 1,
    Force = 2,
    Death = 3,
    Never = 2147483647,
};
