#pragma once
// Evaluating script values for a data object `it` (a tutorial module, a unit, a
// trigger record: any type with GetFloat(key) and GetArrFloat(key, index), which
// every IVar<> implementer has).
//
//   type            GetFloat          GetInt               GetBool         GetString
//   None            0                 0                    false           ""
//   Int             i                 i                    i != 0          decimal text of i
//   Float           f                 f toward zero        f != 0          text of f
//   String          0                 0                    true            the text
//   FloatVariable   it.GetFloat(i)    that, toward zero    that != 0       text of that value
//   Expression      its value         that, toward zero    that != 0       text of that value
//
// Float to int conversions are checked (NaN gives 0, out-of-range values clamp).
// The text of a float has at most 7 significant digits ("1.5", "2", "0.3333333").
// Numeric evaluation allocates nothing; only the text readers build a text.

#include <cstdint>
#include <string>

#include "engine/math/Mathf.h"
#include "script/Expression.h"
#include "script/ParseResult.h"

namespace Korvo::Script {

struct ParseResultExtension {
    ParseResultExtension() = delete;

    template <class D>
    static float GetFloat(const ParseResult& r, D& it) {
        switch (r.type) {
            case ParseResult::Type::Int:
                return static_cast<float>(r.i());
            case ParseResult::Type::Float:
                return r.f();
            case ParseResult::Type::FloatVariable:
                return it.GetFloat(r.i());
            case ParseResult::Type::Expression:
                return Expression::ExpressionArray()[static_cast<std::size_t>(r.i())].CalcFloat(it);
            default:
                return 0.0F;
        }
    }
    template <class D>
    static int32_t GetInt(const ParseResult& r, D& it) {
        if (r.type == ParseResult::Type::Int) return r.i();
        return engine::CheckedToInt(GetFloat(r, it));
    }
    template <class D>
    static bool GetBool(const ParseResult& r, D& it) {
        switch (r.type) {
            case ParseResult::Type::None:
                return false;
            case ParseResult::Type::Int:
                return r.i() != 0;
            case ParseResult::Type::String:
                return true;
            default:
                return GetFloat(r, it) != 0.0F;
        }
    }
    template <class D>
    static std::string GetString(const ParseResult& r, D& it) {
        switch (r.type) {
            case ParseResult::Type::None:
                return {};
            case ParseResult::Type::Int:
                return std::to_string(r.i());
            case ParseResult::Type::String:
                return r.s();
            default:
                return FloatText(GetFloat(r, it));
        }
    }

    // The text of a float value ("G7").
    static std::string FloatText(float value);
};

template <class D>
float Expression::CalcFloat(D& it) const {
    using E = ParseResultExtension;
    const ParseResult& l = ResultArray()[static_cast<std::size_t>(_left)];
    const ParseResult& r = ResultArray()[static_cast<std::size_t>(_right)];
    switch (_func->Code()) {
        case ParseFunction::Op::GetFloatArray:
            // Only a variable can be indexed; anything else (a number, an unknown name) reads 0.
            if (l.type != ParseResult::Type::FloatVariable) return 0.0F;
            return it.GetArrFloat(l.i(), E::GetInt(r, it));
        case ParseFunction::Op::Mul: {
            const float a = E::GetFloat(l, it);
            return a * E::GetFloat(r, it);
        }
        case ParseFunction::Op::Divide: {
            const float a = E::GetFloat(l, it);
            return a / E::GetFloat(r, it);
        }
        case ParseFunction::Op::Add: {
            const float a = E::GetFloat(l, it);
            return a + E::GetFloat(r, it);
        }
        case ParseFunction::Op::Sub: {
            const float a = E::GetFloat(l, it);
            return a - E::GetFloat(r, it);
        }
        case ParseFunction::Op::Equal: {
            const float a = E::GetFloat(l, it);
            return a == E::GetFloat(r, it) ? 1.0F : 0.0F;
        }
        case ParseFunction::Op::NotEqual: {
            const float a = E::GetFloat(l, it);
            return a != E::GetFloat(r, it) ? 1.0F : 0.0F;
        }
        case ParseFunction::Op::Greater: {
            const float a = E::GetFloat(l, it);
            return a > E::GetFloat(r, it) ? 1.0F : 0.0F;
        }
        case ParseFunction::Op::GreaterOrEqual: {
            const float a = E::GetFloat(l, it);
            return a >= E::GetFloat(r, it) ? 1.0F : 0.0F;
        }
        case ParseFunction::Op::Less: {
            const float a = E::GetFloat(l, it);
            return a < E::GetFloat(r, it) ? 1.0F : 0.0F;
        }
        case ParseFunction::Op::LessOrEqual: {
            const float a = E::GetFloat(l, it);
            return a <= E::GetFloat(r, it) ? 1.0F : 0.0F;
        }
        case ParseFunction::Op::And:
            return E::GetBool(l, it) && E::GetBool(r, it) ? 1.0F : 0.0F;
        case ParseFunction::Op::Or:
            return E::GetBool(l, it) || E::GetBool(r, it) ? 1.0F : 0.0F;
    }
    return 0.0F;
}

template <class D>
ParseResult Expression::Calc(D& it) const {
    return ParseResult::CreateFloat(CalcFloat(it));
}

}  // namespace Korvo::Script
