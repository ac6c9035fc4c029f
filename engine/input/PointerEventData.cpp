/*
 * Stores the pointer id, which has no setter, and throws from the constructor for the reserved
 * one, so no such event gets built.
 */
#include "engine/input/PointerEventData.h"

#include "lang/Exceptions.h"

namespace engine {

PointerEventData::PointerEventData(int32_t pointerId) : pointerId_(pointerId) {
    if (pointerId == kNoPointerId) {
        throw lang::ArgumentOutOfRangeException("pointerId",
                                                "-2 is reserved for \"no pointer\" and names no pointer.");
    }
}

}  // namespace engine
