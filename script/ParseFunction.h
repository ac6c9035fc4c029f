#pragma once
// ParseFunction: the operators of script expressions. One shared instance of each
// concrete operator exists, found by its symbol in the operator table (GetFunction).
//
//   symbol  class            priority  result
//   []      GetFloatArray    10        element GetInt(right) of the array variable `left`
//   * /     Mul, Divide      5         product, quotient (IEEE: 1/0 is infinity)
//   + -     Add, Sub         4         sum, difference
//   == !=   Equal, NotEqual  3         flags: exact float comparison
//   > >=    Greater, ...     3
//   < <=    Less, ...        3
//   && ||   And, Or          2         flags; the right side is evaluated only when needed
//
// Every result is a Float (a flag is 1 or 0); all arithmetic is 32-bit float. The
// evaluation itself (Calc, generic over the data type) is in ParseResultExtension.h:
// it switches on Code() rather than calling a virtual function, so evaluating a
// condition costs no call per operator.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Korvo::Script {

class ParseFunction {
public:
    enum class Op : uint8_t {
        GetFloatArray,
        Mul,
        Divide,
        Add,
        Sub,
        Equal,
        NotEqual,
        Greater,
        GreaterOrEqual,
        Less,
        LessOrEqual,
        And,
        Or,
    };

    ParseFunction(const ParseFunction&) = delete;
    ParseFunction& operator=(const ParseFunction&) = delete;
    virtual ~ParseFunction() = default;

    const std::string& Operator() const { return symbol_; }
    int32_t Priority() const { return priority_; }
    Op Code() const { return code_; }

    // The shared operator of a symbol ("[]", "*", "&&", ...), or null.
    static const ParseFunction* GetFunction(std::string_view symbol);

protected:
    ParseFunction(std::string symbol, int32_t priority, Op code)
        : symbol_(std::move(symbol)), priority_(priority), code_(code) {}

private:
    std::string symbol_;
    int32_t priority_;
    Op code_;
};

class GetFloatArray final : public ParseFunction {
public:
    GetFloatArray() : ParseFunction("[]", 10, Op::GetFloatArray) {}
};
class Mul final : public ParseFunction {
public:
    Mul() : ParseFunction("*", 5, Op::Mul) {}
};
class Divide final : public ParseFunction {
public:
    Divide() : ParseFunction("/", 5, Op::Divide) {}
};
class Add final : public ParseFunction {
public:
    Add() : ParseFunction("+", 4, Op::Add) {}
};
class Sub final : public ParseFunction {
public:
    Sub() : ParseFunction("-", 4, Op::Sub) {}
};
class Equal final : public ParseFunction {
public:
    Equal() : ParseFunction("==", 3, Op::Equal) {}
};
class NotEqual final : public ParseFunction {
public:
    NotEqual() : ParseFunction("!=", 3, Op::NotEqual) {}
};
class Greater final : public ParseFunction {
public:
    Greater() : ParseFunction(">", 3, Op::Greater) {}
};
class GreaterOrEqual final : public ParseFunction {
public:
    GreaterOrEqual() : ParseFunction(">=", 3, Op::GreaterOrEqual) {}
};
class Less final : public ParseFunction {
public:
    Less() : ParseFunction("<", 3, Op::Less) {}
};
class LessOrEqual final : public ParseFunction {
public:
    LessOrEqual() : ParseFunction("<=", 3, Op::LessOrEqual) {}
};
class And final : public ParseFunction {
public:
    And() : ParseFunction("&&", 2, Op::And) {}
};
class Or final : public ParseFunction {
public:
    Or() : ParseFunction("||", 2, Op::Or) {}
};

}  // namespace Korvo::Script
