/*
 * Resolves an operator symbol to its one shared, immutable object, by a linear search of a table
 * built on the first call.
 */
#include "script/ParseFunction.h"

#include <array>

namespace Korvo::Script {

const ParseFunction* ParseFunction::GetFunction(std::string_view symbol) {
    static const GetFloatArray getFloatArray;
    static const class Mul mul;
    static const class Divide divide;
    static const class Add add;
    static const class Sub sub;
    static const class Equal equal;
    static const class NotEqual notEqual;
    static const class Greater greater;
    static const class GreaterOrEqual greaterOrEqual;
    static const class Less less;
    static const class LessOrEqual lessOrEqual;
    static const class And andOp;
    static const class Or orOp;
    static const std::array<const ParseFunction*, 13> table = {
        &getFloatArray,  &mul,  &divide,      &add,   &sub, &equal, &notEqual, &greater,
        &greaterOrEqual, &less, &lessOrEqual, &andOp, &orOp};
    // The whole symbol is compared, so ">" never matches ">=" and the table order is free. The
    // array size must equal the number of entries: a larger one would leave null pointers for this
    // loop to dereference.
    for (const ParseFunction* f : table)
        if (f->Operator() == symbol) return f;
    return nullptr;
}

}  // namespace Korvo::Script
