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
//
// Expressions are evaluated through CompiledExpressions<D>: the expression pool
// compiled, once per data type, into nodes whose evaluation function is chosen by
// the operator and by the kinds of its two operands (a constant, a variable,
// another node), so a node costs one call and no decoding. A data type whose
// GetFloat reads exactly a NormalVarSystem of its own type says so with
// `using DirectScriptVariables = NormalVarSystem<D>;`: its variables are then
// looked up once, when the nodes are compiled (and again when the script modules
// change), and a read is one call of the variable class. Expression::CalcFloat
// evaluates one node by decoding it; both apply the operators through Apply.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "script/Expression.h"
#include "script/IVar.h"
#include "script/ParseResult.h"

namespace Korvo::Script {

template <class D>
class CompiledExpressions;

namespace detail {
// Whether D names the variable system its GetFloat reads (DirectScriptVariables).
template <class D, class = void>
struct HasDirectVariables : std::false_type {};
template <class D>
struct HasDirectVariables<D, std::void_t<typename D::DirectScriptVariables>>
    : std::bool_constant<std::is_same_v<typename D::DirectScriptVariables::DataType, D>> {};

// A data object without variables, for reading constants.
struct NoVariables {
    float GetFloat(int32_t) { return 0; }
    float GetArrFloat(int32_t, int32_t) { return 0; }
};
}  // namespace detail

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
                return CompiledExpressions<D>::Eval(r.i(), it);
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

    // The arithmetic and comparison operators on their two operands (flags are 1 or 0).
    template <ParseFunction::Op op>
    static float Apply(float a, float b) {
        using Op = ParseFunction::Op;
        if constexpr (op == Op::Mul) return a * b;
        if constexpr (op == Op::Divide) return a / b;
        if constexpr (op == Op::Add) return a + b;
        if constexpr (op == Op::Sub) return a - b;
        if constexpr (op == Op::Equal) return a == b ? 1.0F : 0.0F;
        if constexpr (op == Op::NotEqual) return a != b ? 1.0F : 0.0F;
        if constexpr (op == Op::Greater) return a > b ? 1.0F : 0.0F;
        if constexpr (op == Op::GreaterOrEqual) return a >= b ? 1.0F : 0.0F;
        if constexpr (op == Op::Less) return a < b ? 1.0F : 0.0F;
        if constexpr (op == Op::LessOrEqual) return a <= b ? 1.0F : 0.0F;
        return 0.0F;
    }
    static constexpr bool IsNumeric(ParseFunction::Op op) {
        return op != ParseFunction::Op::GetFloatArray && op != ParseFunction::Op::And &&
               op != ParseFunction::Op::Or;
    }

    // The text of a float value ("G7").
    static std::string FloatText(float value);
};

// The expression pool compiled for data type D (see the top of this file). Built
// on the first evaluation and extended when the pool has grown since; started
// again when the pools were emptied (tests).
template <class D>
class CompiledExpressions {
public:
    // The value of the pool's node `index`.
    static float Eval(int32_t index, D& it) {
        if (state_.epoch != Expression::Epoch() ||
            state_.nodes.size() != Expression::ExpressionArray().size() || state_.generation != Generation())
            state_.Sync();
        const Node& n = state_.nodes[static_cast<std::size_t>(index)];
        return n.fn(n, it);
    }

private:
    using Op = ParseFunction::Op;
    // Slot: a variable looked up in the data type's own system (DirectScriptVariables).
    enum Kind { Const, Var, Child, Slot };
    static constexpr int kKinds = 4;
    static constexpr int kOps = static_cast<int>(Op::Or) + 1;
    static constexpr bool kDirect = detail::HasDirectVariables<D>::value;

    struct Operand {
        int32_t ref = 0;  // the variable key or the child node
        float f = 0;      // a constant's GetFloat
        int32_t i = 0;    // a constant's GetInt
        bool b = false;   // a constant's GetBool
        IFloat<D>* typed = nullptr;  // a Slot's variable class for D, else
        IFloat<>* any = nullptr;     // its variable class for every data type (neither: it reads 0)
    };
    static uint32_t Generation() {
        if constexpr (kDirect)
            return D::DirectScriptVariables::ModulesGeneration();
        else
            return 0;
    }
    struct Node {
        float (*fn)(const Node&, D&);
        Operand l, r;
    };
    struct State {
        uint32_t epoch = 0;
        uint32_t generation = 0;
        std::vector<Node> nodes;

        void Sync() {
            if (epoch != Expression::Epoch() || generation != Generation()) {
                nodes.clear();
                epoch = Expression::Epoch();
                generation = Generation();
            }
            const auto& pool = Expression::ExpressionArray();
            nodes.reserve(pool.size());
            for (std::size_t k = nodes.size(); k < pool.size(); ++k)
                nodes.push_back(Compile(pool[k]));
        }
    };
    static inline State state_;

    static Node Compile(const Expression& e) {
        const ParseResult& l = Expression::ResultArray()[static_cast<std::size_t>(e._left)];
        const ParseResult& r = Expression::ResultArray()[static_cast<std::size_t>(e._right)];
        Node n{};
        const Kind lk = Describe(l, n.l), rk = Describe(r, n.r);
        n.fn = Table()[static_cast<std::size_t>(e._func->Code())][lk][rk];
        return n;
    }
    static Kind Describe(const ParseResult& v, Operand& o) {
        if (v.type == ParseResult::Type::FloatVariable) {
            o.ref = v.i();
            if constexpr (kDirect) {
                // A key outside the name list stays a plain read, which raises as the system does.
                typename D::DirectScriptVariables::FloatVariable found;
                if (D::DirectScriptVariables::FindFloatVariable(o.ref, found)) {
                    o.typed = found.typed;
                    o.any = found.any;
                    return Slot;
                }
            }
            return Var;
        }
        if (v.type == ParseResult::Type::Expression) {
            o.ref = v.i();
            return Child;
        }
        detail::NoVariables none;
        o.f = ParseResultExtension::GetFloat(v, none);
        o.i = ParseResultExtension::GetInt(v, none);
        o.b = ParseResultExtension::GetBool(v, none);
        return Const;
    }

    template <Kind K>
    static float Value(const Operand& o, D& it) {
        if constexpr (K == Var) return it.GetFloat(o.ref);
        if constexpr (K == Slot) {
            if constexpr (kDirect) {
                if (o.typed != nullptr) return o.typed->GetFloat(it);
                if (o.any != nullptr) return o.any->GetFloat(it);
            }
            return 0.0F;
        }
        if constexpr (K == Child) {
            const Node& c = state_.nodes[static_cast<std::size_t>(o.ref)];
            return c.fn(c, it);
        }
        if constexpr (K == Const) return o.f;
    }
    template <Kind K>
    static bool Flag(const Operand& o, D& it) {
        if constexpr (K == Const)
            return o.b;
        else
            return Value<K>(o, it) != 0.0F;
    }
    template <Kind K>
    static int32_t Int(const Operand& o, D& it) {
        if constexpr (K == Const)
            return o.i;
        else
            return engine::CheckedToInt(Value<K>(o, it));
    }

    template <Op op, Kind L, Kind R>
    static float Fn(const Node& n, D& it) {
        if constexpr (op == Op::GetFloatArray) {
            // Only a variable can be indexed; anything else (a number, an unknown name) reads 0.
            if constexpr (L == Var || L == Slot)
                return it.GetArrFloat(n.l.ref, Int<R>(n.r, it));
            else
                return 0.0F;
        } else if constexpr (op == Op::And) {
            return Flag<L>(n.l, it) && Flag<R>(n.r, it) ? 1.0F : 0.0F;
        } else if constexpr (op == Op::Or) {
            return Flag<L>(n.l, it) || Flag<R>(n.r, it) ? 1.0F : 0.0F;
        } else {
            const float a = Value<L>(n.l, it);  // left first
            return ParseResultExtension::Apply<op>(a, Value<R>(n.r, it));
        }
    }

    using Fns = std::array<std::array<std::array<float (*)(const Node&, D&), kKinds>, kKinds>, kOps>;
    template <std::size_t... I>
    static constexpr Fns MakeTable(std::index_sequence<I...>) {
        Fns t{};
        constexpr std::size_t k = kKinds;
        ((t[I / (k * k)][(I / k) % k][I % k] =
              &Fn<static_cast<Op>(I / (k * k)), static_cast<Kind>((I / k) % k), static_cast<Kind>(I % k)>),
         ...);
        return t;
    }
    static const Fns& Table() {
        static constexpr Fns table = MakeTable(std::make_index_sequence<kOps * kKinds * kKinds>{});
        return table;
    }
};

template <class D>
float Expression::CalcFloat(D& it) const {
    using Op = ParseFunction::Op;
    using E = ParseResultExtension;
    const ParseResult& l = ResultArray()[static_cast<std::size_t>(_left)];
    const ParseResult& r = ResultArray()[static_cast<std::size_t>(_right)];
    switch (_func->Code()) {
        case Op::GetFloatArray:
            if (l.type != ParseResult::Type::FloatVariable) return 0.0F;
            return it.GetArrFloat(l.i(), E::GetInt(r, it));
        case Op::And:
            return E::GetBool(l, it) && E::GetBool(r, it) ? 1.0F : 0.0F;
        case Op::Or:
            return E::GetBool(l, it) || E::GetBool(r, it) ? 1.0F : 0.0F;
        default:
            break;
    }
    const float a = E::GetFloat(l, it);
    const float b = E::GetFloat(r, it);
    switch (_func->Code()) {
        case Op::Mul:
            return E::Apply<Op::Mul>(a, b);
        case Op::Divide:
            return E::Apply<Op::Divide>(a, b);
        case Op::Add:
            return E::Apply<Op::Add>(a, b);
        case Op::Sub:
            return E::Apply<Op::Sub>(a, b);
        case Op::Equal:
            return E::Apply<Op::Equal>(a, b);
        case Op::NotEqual:
            return E::Apply<Op::NotEqual>(a, b);
        case Op::Greater:
            return E::Apply<Op::Greater>(a, b);
        case Op::GreaterOrEqual:
            return E::Apply<Op::GreaterOrEqual>(a, b);
        case Op::Less:
            return E::Apply<Op::Less>(a, b);
        case Op::LessOrEqual:
            return E::Apply<Op::LessOrEqual>(a, b);
        default:
            return 0.0F;
    }
}

template <class D>
ParseResult Expression::Calc(D& it) const {
    return ParseResult::CreateFloat(CalcFloat(it));
}

}  // namespace Korvo::Script
