// ParseResult::Parse: the priority-sort parser of script expressions.
//
// One left-to-right scan turns the text into a list of values and a list of
// pending operators, each remembering the position of its left operand and its
// priority (the operator's own plus 100 for every open "(" or "["). The operators
// are then reduced in order of priority (higher first; equal priorities from the
// left): each joins its two operands into one pooled Expression. So "[]" binds
// tighter than "*" and "/", those than "+" and "-", those than the comparisons,
// and those than "&&" and "||", which share a level ('a||b&&c' is '(a||b)&&c').
//
// Kept for content written against these rules: a lone "=" or "!" (or "&", "|") is
// ignored ('1=2' reads 1); values written next to each other are not combined
// ('1 2' reads 1); a "-" where an operand is due is the sign of the next token, so
// '-CurLevel' is a name that is no variable and reads 0; an unclosed "(" or "[" is
// not reported; an unclosed quote reads its tail back as one name token.
//
// Guards the rules leave open: "[" needs a left operand like every other operator
// (without one, '[1]' would index past the operand list), and an expression may
// hold at most kMaxOperators operators, which bounds the reduction (quadratic in
// the operator count) and the depth of evaluation.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "script/Expression.h"
#include "script/ParseResult.h"
#include "script/ScriptParseException.h"

namespace Korvo::Script {

namespace {

constexpr std::size_t kMaxOperators = 1024;

bool IsNameChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the token is a decimal number: an optional "-", digits with at most one
// ".", at least one digit, and an optional exponent ("e" or "E" and digits). No
// other sign reaches a token: "+" is an operator and a "-" after an operand ends
// the token, so '1e-5' reads as the name "1e" (0) minus 5.
bool IsDecimalNumber(std::string_view t) {
    std::size_t p = 0;
    if (p < t.size() && t[p] == '-') ++p;
    bool digits = false, point = false;
    for (; p < t.size(); ++p) {
        if (IsDigit(t[p])) {
            digits = true;
        } else if (t[p] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (p == t.size()) return true;
    if (t[p] != 'e' && t[p] != 'E') return false;
    const std::size_t expStart = ++p;
    while (p < t.size() && IsDigit(t[p]))
        ++p;
    return p > expStart && p == t.size();
}

// The float of a decimal number token, correctly rounded; beyond the float range a
// value becomes infinity (with its sign) and below it zero.
float ToFloat(std::string_view t) {
    float value = 0.0F;
    if (std::from_chars(t.data(), t.data() + t.size(), value).ec == std::errc()) return value;
    // Out of range (the mantissa has a nonzero digit): too large when the value is at
    // least 1, that is when the first nonzero digit stands at a place of 1 or more.
    const bool negative = t.front() == '-';
    std::size_t p = negative ? 1 : 0;
    int64_t place = 0;  // integer digits after leading zeros, or minus the zeros after the point
    bool point = false, nonzero = false;
    for (; p < t.size() && t[p] != 'e' && t[p] != 'E'; ++p) {
        if (t[p] == '.') {
            point = true;
        } else if (!point) {
            nonzero = nonzero || t[p] != '0';
            if (nonzero) ++place;
        } else if (!nonzero) {
            if (t[p] != '0')
                nonzero = true;
            else
                --place;
        }
    }
    int64_t exponent = 0;
    for (++p; p < t.size(); ++p)
        exponent = std::min<int64_t>(exponent * 10 + (t[p] - '0'), 1'000'000'000);
    const float magnitude = place + exponent > 0 ? std::numeric_limits<float>::infinity() : 0.0F;
    return negative ? -magnitude : magnitude;
}

// The bytes of the UTF-8 character that starts at `p` (one byte when malformed).
std::string CharAt(std::string_view code, std::size_t p) {
    const auto lead = static_cast<unsigned char>(code[p]);
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    n = std::min(n, code.size() - p);
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(code[p + k]) & 0xC0) != 0x80) return std::string(1, code[p]);
    return std::string(code.substr(p, n));
}

struct ExpressParam {
    const ParseFunction* function;
    int32_t index;     // position of the left operand in the value list
    int64_t priority;  // 100 × bracket depth + the operator's priority
};

class Parser {
public:
    explicit Parser(std::string_view code) : code_(code) {}

    ParseResult Run() {
        for (std::size_t p = 0; p < code_.size(); ++p)
            p = Step(p);
        Flush();
        if (!ops_.empty() && static_cast<int32_t>(results_.size()) == ops_.back().index + 1)
            Fail("表达式右侧没有变量");
        if (results_.empty()) Fail("empty expression");
        Reduce();
        return results_.front();
    }

private:
    // Handles the character at p; returns the position of the last character used.
    std::size_t Step(std::size_t p) {
        const char c = code_[p];
        if (inQuote_) {
            if (c == '"') {
                results_.push_back(ParseResult::CreateString(stack_));
                stack_.clear();
                leftNoVar_ = false;
                inQuote_ = false;
            } else {
                stack_.push_back(c);
            }
            return p;
        }
        const char next = p + 1 < code_.size() ? code_[p + 1] : '\0';
        switch (c) {
            case '"':
                inQuote_ = true;  // the pending token is not flushed: it starts the text
                return p;
            case ' ':
                Flush();
                return p;
            case '!':
            case '=':
                Flush();
                RequireLeft();
                if (next == '=') {
                    AddOperator(c == '!' ? "!=" : "==");
                    return p + 1;
                }
                return p;
            case '<':
            case '>':
                Flush();
                RequireLeft();
                if (next == '=') {
                    AddOperator(c == '<' ? "<=" : ">=");
                    return p + 1;
                }
                AddOperator(c == '<' ? "<" : ">");
                return p;
            case '&':
            case '|':
                Flush();
                RequireLeft();
                if (next == c) {
                    AddOperator(c == '&' ? "&&" : "||");
                    return p + 1;
                }
                return p;
            case '*':
            case '+':
            case '/':
                Flush();
                RequireLeft();
                AddOperator(std::string_view(&c, 1));
                return p;
            case '-':
                Flush();
                if (leftNoVar_)
                    stack_.push_back('-');
                else
                    AddOperator("-");
                return p;
            case '(':
                Flush();
                ++bracket_;
                leftNoVar_ = true;
                return p;
            case ')':
                Flush();
                if (bracket_ <= 0) Fail("can not found \"(\"");
                --bracket_;
                return p;
            case '[':
                Flush();
                RequireLeft();
                AddOperator("[]");
                ++squareBracket_;
                return p;
            case ']':
                Flush();
                if (squareBracket_ <= 0) Fail("can not found \"[\"");
                --squareBracket_;
                return p;
            default:
                if (!IsNameChar(c)) Fail("not support char ::: " + CharAt(code_, p));
                stack_.push_back(c);
                return p;
        }
    }

    // Turns the characters at the top of the stack into one value.
    void Flush() {
        if (stack_.empty()) return;
        std::size_t start = stack_.size();
        while (start > 0 && (IsNameChar(stack_[start - 1]) || stack_[start - 1] == '-'))
            --start;
        const std::string token = stack_.substr(start);
        stack_.resize(start);
        if (token.empty()) return;
        results_.push_back(IsDecimalNumber(token) ? ParseResult::CreateFloat(ToFloat(token))
                                                  : ParseResult::CreateFloatVariable(token));
        leftNoVar_ = false;
    }

    void RequireLeft() {
        if (leftNoVar_) Fail("表达式左侧没有变量");
    }

    void AddOperator(std::string_view symbol) {
        const ParseFunction* function = ParseFunction::GetFunction(symbol);
        if (!function) Fail("not found operator ::: " + std::string(symbol));
        if (ops_.size() >= kMaxOperators)
            Fail("an expression holds at most " + std::to_string(kMaxOperators) + " operators");
        ops_.push_back({function, static_cast<int32_t>(results_.size()) - 1,
                        100 * (bracket_ + squareBracket_) + function->Priority()});
        leftNoVar_ = true;
    }

    void Reduce() {
        std::stable_sort(ops_.begin(), ops_.end(), [](const ExpressParam& a, const ExpressParam& b) {
            return a.priority != b.priority ? a.priority > b.priority : a.index < b.index;
        });
        for (std::size_t k = 0; k < ops_.size(); ++k) {
            const int32_t at = ops_[k].index;
            Expression expression(ops_[k].function);
            expression.TryAddLeft(results_[static_cast<std::size_t>(at)]);
            expression.TryAddRight(results_[static_cast<std::size_t>(at) + 1]);
            results_[static_cast<std::size_t>(at)] =
                ParseResult::CreateExpression(Expression::InternExpression(expression));
            results_.erase(results_.begin() + at + 1);
            for (std::size_t later = k + 1; later < ops_.size(); ++later)
                if (ops_[later].index > at) --ops_[later].index;
        }
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw ScriptParseException(reason, std::string(code_));
    }

    std::string_view code_;
    std::vector<ParseResult> results_;
    std::vector<ExpressParam> ops_;
    std::string stack_;
    int64_t bracket_ = 0;
    int64_t squareBracket_ = 0;
    bool leftNoVar_ = true;
    bool inQuote_ = false;
};

}  // namespace

ParseResult ParseResult::Parse(std::string_view code) {
    return Parser(code).Run();
}

}  // namespace Korvo::Script
