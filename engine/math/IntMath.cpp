/*
 * Divides int32 values, treating divisors 0 and -1 apart because plain division can be undefined
 * there.
 */
#include "engine/math/IntMath.h"

#include "lang/Exceptions.h"

namespace engine {

int32_t intmath::Div(int32_t a, int32_t b) {
    if (b == 0) throw lang::ArgumentException("Attempted to divide by zero.", "divisor");
    if (b == -1) return Neg(a);
    return a / b;
}

}  // namespace engine
