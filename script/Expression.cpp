/*
 * Interns operands and nodes into shared pools and hands out their positions. Each pool pairs a
 * lookup set, which finds equal values, with an array that evaluation reads, so both must grow in
 * step until FinishPrewarm drops the sets.
 */
#include "script/Expression.h"

#include "lang/Exceptions.h"

namespace Korvo::Script {

Expression::Pools Expression::pools_;

// A side already set returns false before the value is interned.
bool Expression::TryAddLeft(const ParseResult& value) {
    if (_left != -1) return false;
    _left = InternResult(value);
    return true;
}

bool Expression::TryAddRight(const ParseResult& value) {
    if (_right != -1) return false;
    _right = InternResult(value);
    return true;
}

std::size_t Expression::GetHashCode() const {
    std::size_t h = static_cast<std::size_t>(static_cast<uint32_t>(_left));
    h = h * 0x100000001B3ULL ^ static_cast<std::size_t>(static_cast<uint32_t>(_right));
    return h * 0x100000001B3ULL ^ reinterpret_cast<std::size_t>(_func);
}

std::string Expression::ToString() const {
    return std::to_string(_left) + (_func ? _func->Operator() : std::string()) + std::to_string(_right);
}

void Expression::RequireOpen() {
    if (pools_.frozen)
        throw lang::InvalidOperationException(
            "the expression pools are frozen: scripts are parsed only while they load");
}

int32_t Expression::InternResult(const ParseResult& value) {
    RequireOpen();
    const int32_t position = pools_.resultList.TryAdd(value);
    // With 5 entries stored, a new value gets position 5 and is appended; one equal to entry 2
    // returns 2 and the array stays as it is.
    if (position == static_cast<int32_t>(pools_.resultArray.size())) pools_.resultArray.push_back(value);
    return position;
}

int32_t Expression::InternExpression(const Expression& expression) {
    RequireOpen();
    const int32_t position = pools_.expressionList.TryAdd(expression);
    if (position == static_cast<int32_t>(pools_.expressionArray.size())) {
        pools_.expressionArray.push_back(expression);
        // Only a new node restamps; finding an existing one leaves compiled programs current.
        Restamp();
    }
    return position;
}

void Expression::FinishPrewarm() {
    pools_.resultList.Clear();
    pools_.expressionList.Clear();
    pools_.resultArray.shrink_to_fit();
    pools_.expressionArray.shrink_to_fit();
    pools_.frozen = true;
}

void Expression::ResetForTests() {
    pools_.resultList.Clear();
    pools_.expressionList.Clear();
    pools_.resultArray.clear();
    pools_.expressionArray.clear();
    pools_.frozen = false;
    // Counts on instead of restarting, so caches from before the reset see a different number.
    ++pools_.epoch;
    Restamp();
}

}  // namespace Korvo::Script
