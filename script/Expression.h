#pragma once
// Expression: one two-operand node of a script expression: the positions of its
// operands in the result pool and its operator. The pools are process-wide and
// shared by every script and data type:
//
//   result pool      every distinct operand of every expression (ParseResult)
//   expression pool  every distinct node (Expression)
//
// Equal operands and equal sub-expressions are stored once: the text
// 'CurLevel>=2' written in two scripts is one node. The pools grow while scripts
// load; FinishPrewarm freezes them, after which they are only read (interning
// then raises InvalidOperationException, so no expression can be parsed once
// loading has finished). Positions never change, so a compiled script refers to
// operands and nodes by position.
//
// Evaluation is in ParseResultExtension.h (Calc, CalcFloat: one node decoded;
// CompiledExpressions: the flat programs the evaluation of a value runs). Main
// thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "library/MapListSet.h"
#include "script/ParseFunction.h"
#include "script/ParseResult.h"

namespace Korvo::Script {

class Expression {
public:
    int32_t _left = -1;   // position of the left operand in the result pool; -1 until set
    int32_t _right = -1;  // position of the right operand; -1 until set
    const ParseFunction* _func = nullptr;

    Expression() = default;
    explicit Expression(const ParseFunction* func) : _func(func) {}

    int32_t Priority() const { return _func ? _func->Priority() : 0; }
    // Interns the value and stores its position when the side is still unset.
    bool TryAddLeft(const ParseResult& value);
    bool TryAddRight(const ParseResult& value);

    // Evaluates for data object `it` (ParseResultExtension.h).
    template <class D>
    ParseResult Calc(D& it) const;
    template <class D>
    float CalcFloat(D& it) const;

    bool operator==(const Expression& other) const {
        return _left == other._left && _right == other._right && _func == other._func;
    }
    std::size_t GetHashCode() const;
    // "3+4": left position, symbol, right position.
    std::string ToString() const;

    // ---- the pools ----

    // The position of the value in the result pool (added when new).
    static int32_t InternResult(const ParseResult& value);
    // The position of the node in the expression pool (added when new).
    static int32_t InternExpression(const Expression& expression);
    // The pools as arrays, read by evaluation. Valid at any time; complete once frozen.
    static const std::vector<ParseResult>& ResultArray() { return pools_.resultArray; }
    static const std::vector<Expression>& ExpressionArray() { return pools_.expressionArray; }
    // Freezes the pools: their lookup sets are dropped and no value can be added any more.
    static void FinishPrewarm();
    static bool IsFrozen() { return pools_.frozen; }
    // Changes whenever the pools are emptied, so caches built from them know to start again.
    static uint32_t Epoch() { return pools_.epoch; }
    // Changes whenever the expression pool grows or is emptied, or the script modules change:
    // what compiled programs are made of, so their evaluation checks this one number.
    static uint32_t Stamp() { return pools_.stamp; }
    // Says that what compiled programs are made of changed (the script modules do so).
    static void Restamp() { ++pools_.stamp; }
    // Empties and unfreezes the pools (tests and fuzzing). Values made before name nothing.
    static void ResetForTests();

private:
    struct Pools {
        MapListSet<ParseResult> resultList;
        MapListSet<Expression> expressionList;
        std::vector<ParseResult> resultArray;
        std::vector<Expression> expressionArray;
        bool frozen = false;
        uint32_t epoch = 0;
        uint32_t stamp = 1;  // compiled state starts at 0, so its first evaluation syncs
    };
    static void RequireOpen();
    static Pools pools_;
};

}  // namespace Korvo::Script
