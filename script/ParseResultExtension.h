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
// Expressions are evaluated through CompiledExpressions<D>: each expression a value
// names is compiled, once per data type and on its first evaluation, into a flat
// program (register code with one instruction per operator and per variable read,
// constants folded, a comparison of a variable with a constant one instruction), each
// instruction a function that goes on to the next one's by a sibling call. An
// expression nested deeper than the program's registers is evaluated
// through the tree of nodes instead, whose evaluation function is chosen by the
// operator and by the kinds of its two operands (a constant, a variable, another
// node), so a node costs one call and no decoding. A data type whose
// GetFloat reads exactly a NormalVarSystem of its own type says so with
// `using DirectScriptVariables = NormalVarSystem<D>;`: its variables are then
// looked up once, when the programs and the nodes are compiled (and again when the
// script modules change), and a read is one call of the variable class; in a flat
// program, a variable class that is a float member of D (IFloat<D>::Field) is read
// as that member, with no call. Expression::CalcFloat
// evaluates one node by decoding it; both apply the operators through Apply.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        // A condition is most often an expression: its test first, ahead of the others.
        if (r.type == ParseResult::Type::Expression) [[likely]]
            return CompiledExpressions<D>::Eval(r.i(), it);
        switch (r.type) {
            case ParseResult::Type::Int:
                return static_cast<float>(r.i());
            case ParseResult::Type::Float:
                return r.f();
            case ParseResult::Type::FloatVariable:
                return it.GetFloat(r.i());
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
    // The same with the operator known only at run time (folding constants).
    static float Apply(ParseFunction::Op op, float a, float b) {
        using Op = ParseFunction::Op;
        switch (op) {
            case Op::Mul:
                return Apply<Op::Mul>(a, b);
            case Op::Divide:
                return Apply<Op::Divide>(a, b);
            case Op::Add:
                return Apply<Op::Add>(a, b);
            case Op::Sub:
                return Apply<Op::Sub>(a, b);
            case Op::Equal:
                return Apply<Op::Equal>(a, b);
            case Op::NotEqual:
                return Apply<Op::NotEqual>(a, b);
            case Op::Greater:
                return Apply<Op::Greater>(a, b);
            case Op::GreaterOrEqual:
                return Apply<Op::GreaterOrEqual>(a, b);
            case Op::Less:
                return Apply<Op::Less>(a, b);
            case Op::LessOrEqual:
                return Apply<Op::LessOrEqual>(a, b);
            default:
                return 0.0F;
        }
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
    // The value of the pool's node `index`: its flat program, compiled on its first evaluation.
    // What it checks first is one number (Expression::Stamp), which changes whenever what the
    // programs are made of does.
    static float Eval(int32_t index, D& it) {
        if (state_.stamp != Expression::Stamp()) [[unlikely]]
            state_.Sync();
        const Ins* entry = state_.entries[static_cast<std::size_t>(index)];
        if (entry == nullptr) [[unlikely]]
            return EvalFirst(index, it);
        return Run(entry, it);
    }
    // The same through the tree of nodes, one call per node (what a program too deep for the
    // registers takes; the tests compare both).
    static float EvalTree(int32_t index, D& it) {
        if (state_.stamp != Expression::Stamp()) [[unlikely]]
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
        float D::*field = nullptr;   // the member of D that the variable class for D is (Field)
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
    // ---- the flat programs ----
    //
    // A node's whole expression as straight-line code with an accumulator: each
    // instruction leaves its value in the accumulator, the left operand of an operator whose
    // right side is no constant waits in a register meanwhile; constants are folded, a
    // variable of the data type's own system is read by one call of its class, or straight
    // from the data object when the class is a member of it (Field), an operator on a
    // variable and a constant is one instruction, and "&&" and "||" jump past their right
    // side when the left decides. The order of the reads is the tree's: left before right,
    // the right side of a decided "&&" or "||" never. A right side that reads nothing but
    // members and constants (pure) cannot be told apart by what it reads: it is evaluated
    // without a jump and combined with the left flag (no mispredicted jumps on data that
    // takes both sides), a member compared with a constant in the same instruction.
    static constexpr std::size_t kRegisters = 32;
    static constexpr int kArith = 10;  // Mul .. LessOrEqual
    static constexpr int kCmp = 6;     // Equal .. LessOrEqual, the last six of them
    static constexpr int kCalc = 4;    // Mul .. Sub, the first four
    enum Code : uint8_t {
        RegAcc = 0,                          // acc = r[d] op acc
        AccConst = RegAcc + kArith,          // acc = acc op c
        SlotConst = AccConst + kArith,       // acc = slot(p) op c
        FieldConst = SlotConst + kArith,     // acc = it.*f op c
        AndFieldConst = FieldConst + kArith,  // acc = acc != 0 && (it.*f op c) != 0 (no jump)
        OrFieldConst = AndFieldConst + kArith,  // acc = acc != 0 || (it.*f op c) != 0 (no jump)
        KeepFieldConst = OrFieldConst + kArith,  // r[d] = acc, then acc = it.*f op c
        AndRegAcc = KeepFieldConst + kArith,     // acc = r[n] != 0 && (r[d] op acc) != 0 (no jump)
        OrRegAcc = AndRegAcc + kArith,           // acc = r[n] != 0 || (r[d] op acc) != 0 (no jump)
        AndFields = OrRegAcc + kArith,           // acc = (it.*f cmp c) && (it.*f2 cmp2 c2) (no jump)
        OrFields = AndFields + kCmp * kCmp,      // acc = (it.*f cmp c) || (it.*f2 cmp2 c2) (no jump)
        FieldTwice = OrFields + kCmp * kCmp,     // acc = (it.*f calc c) op c2
        KeepFieldTwice = FieldTwice + kCalc * kArith,  // r[d] = acc, then acc = (it.*f calc c) op c2
        LoadSlot = KeepFieldTwice + kCalc * kArith,  // acc = the variable class for D (p)
        LoadAny,                             // acc = the variable class for every type (p)
        LoadField,                           // acc = it.*f
        AndReg,                              // acc = r[d] != 0 && acc != 0 (no jump)
        OrReg,                               // acc = r[d] != 0 || acc != 0 (no jump)
        LoadVar,                             // acc = it.GetFloat(n)
        LoadConst,                      // acc = c
        Keep,                           // r[d] = acc
        Index,                          // acc = it.GetArrFloat(n, int of acc)
        IndexConst,                     // acc = it.GetArrFloat(n, m)
        JumpIfZero,                     // acc == 0: acc = 0 and on at n
        JumpIfNotZero,                  // acc != 0: acc = 1 and on at n
        ToFlag,                         // acc = acc != 0 ? 1 : 0
        Return,                         // acc
    };
    // The accumulator and what the program does with it. Where there is a vector unit the
    // accumulator is the low lane of a vector register (the other lanes unused), so that a
    // comparison makes its 1 or 0 from a mask (a compare and an and, no jump and no move to
    // the integer unit and back), and "&&" and "||" of two flags, both already evaluated,
    // combine masks; a flag is whether a value is not 0 (a NaN is). The arithmetic is the
    // same scalar IEEE float arithmetic as ParseResultExtension::Apply.
    struct Lane {
#if defined(__SSE2__)
        using V = __m128;
        using Mask = __m128;  // all bits of the low lane set when it holds
        static V Load(const float& x) { return _mm_load_ss(&x); }
        static V Of(float x) { return _mm_set_ss(x); }
        static float Value(V v) { return _mm_cvtss_f32(v); }
        static void Store(float& to, V v) { _mm_store_ss(&to, v); }
        static Mask NotZero(V v) { return _mm_cmpneq_ss(v, _mm_setzero_ps()); }
        static Mask And(Mask a, Mask b) { return _mm_and_ps(a, b); }
        static Mask Or(Mask a, Mask b) { return _mm_or_ps(a, b); }
        static V One(Mask m) { return _mm_and_ps(m, _mm_set_ss(1.0F)); }
        // Whether the operator's value is not 0, for a comparison without making its 1 or 0.
        template <Op op>
        static Mask Holds(V a, V b) {
            if constexpr (op == Op::Equal) return _mm_cmpeq_ss(a, b);
            if constexpr (op == Op::NotEqual) return _mm_cmpneq_ss(a, b);
            if constexpr (op == Op::Greater) return _mm_cmplt_ss(b, a);
            if constexpr (op == Op::GreaterOrEqual) return _mm_cmple_ss(b, a);
            if constexpr (op == Op::Less) return _mm_cmplt_ss(a, b);
            if constexpr (op == Op::LessOrEqual) return _mm_cmple_ss(a, b);
            return NotZero(Apply<op>(a, b));
        }
        template <Op op>
        static V Apply(V a, V b) {
            if constexpr (op == Op::Mul) return _mm_mul_ss(a, b);
            if constexpr (op == Op::Divide) return _mm_div_ss(a, b);
            if constexpr (op == Op::Add) return _mm_add_ss(a, b);
            if constexpr (op == Op::Sub) return _mm_sub_ss(a, b);
            return One(Holds<op>(a, b));
        }
#else
        using V = float;
        using Mask = int;
        static V Load(const float& x) { return x; }
        static V Of(float x) { return x; }
        static float Value(V v) { return v; }
        static void Store(float& to, V v) { to = v; }
        static Mask NotZero(V v) { return v != 0.0F ? 1 : 0; }
        static Mask And(Mask a, Mask b) { return a & b; }
        static Mask Or(Mask a, Mask b) { return a | b; }
        static V One(Mask m) { return static_cast<float>(m); }
        template <Op op>
        static Mask Holds(V a, V b) {
            return NotZero(ParseResultExtension::Apply<op>(a, b));
        }
        template <Op op>
        static V Apply(V a, V b) {
            return ParseResultExtension::Apply<op>(a, b);
        }
#endif
    };
    struct Ins;
    using StepFn = float (*)(const Ins*, D&, typename Lane::V, float*);
    struct Ins {
        StepFn go = nullptr;  // the code of `code` (Step<code>)
        Code code = Return;
        uint16_t d = 0;
        int32_t n = 0;  // a variable key, or a jump's distance in instructions
        union {
            float c = 0;
            int32_t m;
        };
        float c2 = 0;  // the second constant (AndFields, OrFields)
        union {
            void* p = nullptr;  // a variable class (LoadSlot, LoadAny, SlotConst)
            float D::*f;        // a member (the Field instructions)
        };
        float D::*f2 = nullptr;  // the second member (AndFields, OrFields)
    };
    struct Program {
        std::vector<Ins> code;
        bool tree = false;  // too deep for the registers: evaluated through the nodes
    };

    static constexpr int ArithIndex(Op op) { return static_cast<int>(op) - static_cast<int>(Op::Mul); }

    // Threaded: every instruction is a function of its own (Step<c>) that ends in a call of the
    // next one's (whose address the instruction holds), made as a jump (a sibling call), so the
    // jumps are predicted per instruction kind rather than at one switch, an instruction that
    // calls nothing saves no register, and the program's last instruction before its Return
    // returns itself (the Return stays, where a jump lands past the end). (In a
    // build without optimisation the calls nest instead, one per instruction run: a few
    // thousand at most, an expression holding at most 1024 operators.)
    static constexpr Op OpAt(int c, int base) { return static_cast<Op>(static_cast<int>(Op::Mul) + (c - base)); }
    static constexpr Op CmpAt(int k) { return static_cast<Op>(static_cast<int>(Op::Equal) + k); }

    template <int c, bool kLast>
    static float Step(const Ins* p, D& it, typename Lane::V acc, float* r) {
        using L = Lane;
        if constexpr (c == Return) {
            return L::Value(acc);
        } else {
            if constexpr (c < AccConst) {
                acc = L::template Apply<OpAt(c, RegAcc)>(L::Load(r[p->d]), acc);
            } else if constexpr (c < SlotConst) {
                acc = L::template Apply<OpAt(c, AccConst)>(acc, L::Load(p->c));
            } else if constexpr (c < FieldConst) {
                acc = L::template Apply<OpAt(c, SlotConst)>(L::Of(ReadSlot(p->p, it)), L::Load(p->c));
            } else if constexpr (c < AndFieldConst) {
                acc = L::template Apply<OpAt(c, FieldConst)>(L::Load(it.*(p->f)), L::Load(p->c));
            } else if constexpr (c < OrFieldConst) {
                acc = L::One(
                    L::And(L::NotZero(acc), L::template Holds<OpAt(c, AndFieldConst)>(L::Load(it.*(p->f)), L::Load(p->c))));
            } else if constexpr (c < KeepFieldConst) {
                acc = L::One(
                    L::Or(L::NotZero(acc), L::template Holds<OpAt(c, OrFieldConst)>(L::Load(it.*(p->f)), L::Load(p->c))));
            } else if constexpr (c < AndRegAcc) {
                L::Store(r[p->d], acc);
                acc = L::template Apply<OpAt(c, KeepFieldConst)>(L::Load(it.*(p->f)), L::Load(p->c));
            } else if constexpr (c < OrRegAcc) {
                acc = L::One(L::And(L::NotZero(L::Load(r[p->n])),
                                    L::template Holds<OpAt(c, AndRegAcc)>(L::Load(r[p->d]), acc)));
            } else if constexpr (c < AndFields) {
                acc = L::One(L::Or(L::NotZero(L::Load(r[p->n])),
                                   L::template Holds<OpAt(c, OrRegAcc)>(L::Load(r[p->d]), acc)));
            } else if constexpr (c < OrFields) {
                acc = L::One(L::And(L::template Holds<CmpAt((c - AndFields) / kCmp)>(L::Load(it.*(p->f)), L::Load(p->c)),
                                    L::template Holds<CmpAt((c - AndFields) % kCmp)>(L::Load(it.*(p->f2)), L::Load(p->c2))));
            } else if constexpr (c < FieldTwice) {
                acc = L::One(L::Or(L::template Holds<CmpAt((c - OrFields) / kCmp)>(L::Load(it.*(p->f)), L::Load(p->c)),
                                   L::template Holds<CmpAt((c - OrFields) % kCmp)>(L::Load(it.*(p->f2)), L::Load(p->c2))));
            } else if constexpr (c < KeepFieldTwice) {
                acc = L::template Apply<OpAt((c - FieldTwice) % kArith, 0)>(
                    L::template Apply<OpAt((c - FieldTwice) / kArith, 0)>(L::Load(it.*(p->f)), L::Load(p->c)),
                    L::Load(p->c2));
            } else if constexpr (c < LoadSlot) {
                L::Store(r[p->d], acc);
                acc = L::template Apply<OpAt((c - KeepFieldTwice) % kArith, 0)>(
                    L::template Apply<OpAt((c - KeepFieldTwice) / kArith, 0)>(L::Load(it.*(p->f)), L::Load(p->c)),
                    L::Load(p->c2));
            } else if constexpr (c == LoadSlot) {
                acc = L::Of(ReadSlot(p->p, it));
            } else if constexpr (c == LoadAny) {
                if constexpr (kDirect) acc = L::Of(static_cast<IFloat<>*>(p->p)->GetFloat(it));
            } else if constexpr (c == LoadField) {
                acc = L::Load(it.*(p->f));
            } else if constexpr (c == AndReg) {
                acc = L::One(L::And(L::NotZero(L::Load(r[p->d])), L::NotZero(acc)));
            } else if constexpr (c == OrReg) {
                acc = L::One(L::Or(L::NotZero(L::Load(r[p->d])), L::NotZero(acc)));
            } else if constexpr (c == LoadVar) {
                acc = L::Of(it.GetFloat(p->n));
            } else if constexpr (c == LoadConst) {
                acc = L::Load(p->c);
            } else if constexpr (c == Keep) {
                L::Store(r[p->d], acc);
            } else if constexpr (c == Index) {
                acc = L::Of(it.GetArrFloat(p->n, engine::CheckedToInt(L::Value(acc))));
            } else if constexpr (c == IndexConst) {
                acc = L::Of(it.GetArrFloat(p->n, p->m));
            } else if constexpr (c == JumpIfZero) {
                if (L::Value(acc) == 0.0F) {
                    p += p->n;
                    return p->go(p, it, L::Of(0.0F), r);
                }
            } else if constexpr (c == JumpIfNotZero) {
                if (L::Value(acc) != 0.0F) {
                    p += p->n;
                    return p->go(p, it, L::Of(1.0F), r);
                }
            } else if constexpr (c == ToFlag) {
                acc = L::One(L::NotZero(acc));
            }
            if constexpr (kLast) {
                return L::Value(acc);
            } else {
                ++p;
                return p->go(p, it, acc, r);
            }
        }
    }
    struct Steps {
        StepFn at[Return + 1];    // (arrays of their own: a template argument would drop V's alignment)
        StepFn last[Return + 1];  // the same, returning the accumulator instead of going on
    };
    template <std::size_t... I>
    static constexpr Steps MakeSteps(std::index_sequence<I...>) {
        return Steps{{&Step<static_cast<int>(I), false>...}, {&Step<static_cast<int>(I), true>...}};
    }
    static constexpr Steps kSteps = MakeSteps(std::make_index_sequence<Return + 1>{});
    // Runs a compiled program.
    static float Run(const Ins* code, D& it) {
        float r[kRegisters];
        return code->go(code, it, Lane::Of(0.0F), r);
    }

    // The first evaluation of node `index`: compiled into its program (or found too deep for one).
    [[gnu::noinline]] static float EvalFirst(int32_t index, D& it) {
        Program& program = state_.programs[static_cast<std::size_t>(index)];
        if (!program.tree && program.code.empty()) {
            Flatten(index, program);
        }
        if (program.tree) return EvalTree(index, it);
        state_.entries[static_cast<std::size_t>(index)] = program.code.data();
        return Run(program.code.data(), it);
    }
    static float ReadSlot(void* variable, D& it) {
        if constexpr (kDirect)
            return static_cast<IFloat<D>*>(variable)->GetFloat(it);
        else
            return 0.0F;
    }

    struct Flattener {
        std::vector<Ins>& code;
        std::size_t registers = 0;

        void Add(Code c, uint16_t d = 0, Ins ins = {}) {
            // A member with a constant right after a Keep joins it (the Keep's place may be a
            // jump's target, the next place never is: a jump lands past a whole right side).
            if (c >= FieldConst && c < FieldConst + kArith && !code.empty() && code.back().code == Code::Keep) {
                ins.code = static_cast<Code>(KeepFieldConst + (c - FieldConst));
                ins.d = code.back().d;
                code.back() = ins;
                return;
            }
            // A member put through an arithmetic operator with a constant, then an operator with a
            // second constant: one instruction (the second's place is the next, which no jump
            // reaches: the first is a whole left side).
            if (c >= AccConst && c < AccConst + kArith && !code.empty()) {
                Ins& last = code.back();
                const int second = c - AccConst;
                if (last.code >= FieldConst && last.code < FieldConst + kCalc) {
                    last.code = static_cast<Code>(FieldTwice + (last.code - FieldConst) * kArith + second);
                    last.c2 = ins.c;
                    return;
                }
                if (last.code >= KeepFieldConst && last.code < KeepFieldConst + kCalc) {
                    last.code = static_cast<Code>(KeepFieldTwice + (last.code - KeepFieldConst) * kArith + second);
                    last.c2 = ins.c;
                    return;
                }
            }
            // A member compared with a constant, "&&" / "||" (no jump) another: one instruction
            // (the right side is the next place, which no jump reaches; see above).
            const auto isCmp = [](int k, int base) { return k >= base + kArith - kCmp && k < base + kArith; };
            if ((isCmp(c, AndFieldConst) || isCmp(c, OrFieldConst)) && !code.empty() &&
                isCmp(code.back().code, FieldConst)) {
                Ins& last = code.back();
                const bool both = isCmp(c, AndFieldConst);
                const int first = last.code - (FieldConst + kArith - kCmp);
                const int second = c - ((both ? AndFieldConst : OrFieldConst) + kArith - kCmp);
                last.code = static_cast<Code>((both ? AndFields : OrFields) + first * kCmp + second);
                last.f2 = ins.f;
                last.c2 = ins.c;
                return;
            }
            // "&&" / "||" without a jump right after an operator of two values joins it (their
            // right side reads only members and constants: no jump lands between them).
            if ((c == AndReg || c == OrReg) && !code.empty() && code.back().code >= RegAcc &&
                code.back().code < RegAcc + kArith) {
                Ins& last = code.back();
                last.code = static_cast<Code>((c == AndReg ? AndRegAcc : OrRegAcc) + (last.code - RegAcc));
                last.n = d;
                return;
            }
            ins.code = c;
            ins.d = d;
            code.push_back(ins);
        }
        // Keeps the accumulator in register `at` (a left operand waiting for its right side).
        uint16_t Keep(std::size_t at) {
            registers = std::max(registers, at + 1);
            const auto d = static_cast<uint16_t>(std::min(at, kRegisters - 1));
            Add(Code::Keep, d);
            return d;
        }
        void Constant(float c) {
            Ins ins;
            ins.c = c;
            Add(LoadConst, 0, ins);
        }
        // The operand's value in the accumulator, with registers from `at` on free;
        // `flag`: "&&" and "||" read a constant as its GetBool.
        void Operand(const ParseResult& v, std::size_t at, bool flag) {
            CompiledExpressions::Operand o;
            Ins ins;
            switch (Describe(v, o)) {
                case Child:
                    Node(o.ref, at);
                    return;
                case Const:
                    Constant(flag ? (o.b ? 1.0F : 0.0F) : o.f);
                    return;
                case Var:
                    ins.n = o.ref;
                    Add(LoadVar, 0, ins);
                    return;
                case Slot:
                    // A slot without a variable reads 0.
                    if (o.typed == nullptr && o.any == nullptr) return Constant(0.0F);
                    if (o.field != nullptr) {
                        ins.f = o.field;
                        return Add(LoadField, 0, ins);
                    }
                    ins.p = o.typed != nullptr ? static_cast<void*>(o.typed) : static_cast<void*>(o.any);
                    Add(o.typed != nullptr ? LoadSlot : LoadAny, 0, ins);
                    return;
            }
        }
        // Whether the operand's value is already 1 or 0 (a comparison, "&&" or "||", a constant
        // read as a flag): "&&" and "||" need not make it one.
        static bool IsFlag(const ParseResult& v) {
            if (v.type != ParseResult::Type::Expression) return v.type != ParseResult::Type::FloatVariable;
            const Op op = Expression::ExpressionArray()[static_cast<std::size_t>(v.i())]._func->Code();
            return op >= Op::Equal && op <= Op::Or;
        }
        // Whether evaluating the value reads nothing but members of the data object (Field)
        // and constants, so whether it is evaluated or not cannot be told apart.
        static bool IsPure(const ParseResult& v) {
            CompiledExpressions::Operand o;
            switch (Describe(v, o)) {
                case Const:
                    return true;
                case Var:
                    return false;
                case Slot:
                    return o.field != nullptr || (o.typed == nullptr && o.any == nullptr);
                case Child:
                    break;
            }
            const Expression& e = Expression::ExpressionArray()[static_cast<std::size_t>(o.ref)];
            if (e._func->Code() == Op::GetFloatArray) return false;
            return IsPure(Expression::ResultArray()[static_cast<std::size_t>(e._left)]) &&
                   IsPure(Expression::ResultArray()[static_cast<std::size_t>(e._right)]);
        }
        // A member compared with (or put through an operator with) a constant, or a member
        // alone (as "!= 0"): its instruction's operator index, member and constant; -1 else.
        static int MemberAndConstant(const ParseResult& v, Ins& ins) {
            CompiledExpressions::Operand o;
            const Kind k = Describe(v, o);
            if (k == Slot && o.field != nullptr) {
                ins.f = o.field;
                ins.c = 0.0F;
                return ArithIndex(Op::NotEqual);
            }
            if (k != Child) return -1;
            const Expression& e = Expression::ExpressionArray()[static_cast<std::size_t>(o.ref)];
            const Op op = e._func->Code();
            if (!ParseResultExtension::IsNumeric(op)) return -1;
            CompiledExpressions::Operand lo, ro;
            if (Describe(Expression::ResultArray()[static_cast<std::size_t>(e._left)], lo) != Slot ||
                lo.field == nullptr ||
                Describe(Expression::ResultArray()[static_cast<std::size_t>(e._right)], ro) != Const)
                return -1;
            ins.f = lo.field;
            ins.c = ro.f;
            return ArithIndex(op);
        }
        void Node(int32_t index, std::size_t at) {
            const Expression& e = Expression::ExpressionArray()[static_cast<std::size_t>(index)];
            const ParseResult& l = Expression::ResultArray()[static_cast<std::size_t>(e._left)];
            const ParseResult& r = Expression::ResultArray()[static_cast<std::size_t>(e._right)];
            CompiledExpressions::Operand lo, ro;
            const Kind lk = Describe(l, lo), rk = Describe(r, ro);
            const Op op = e._func->Code();
            if (op == Op::GetFloatArray) {
                // Only a variable can be indexed; anything else reads 0 without its index.
                if (lk != Var && lk != Slot) return Constant(0.0F);
                Ins ins;
                ins.n = lo.ref;
                if (rk == Const) {
                    ins.m = ro.i;
                    return Add(IndexConst, 0, ins);
                }
                Operand(r, at, false);
                return Add(Index, 0, ins);
            }
            if (op == Op::And || op == Op::Or) {
                const bool decides = op == Op::Or;  // the left flag that decides without the right
                if (lk == Const) {
                    if (lo.b == decides) return Constant(decides ? 1.0F : 0.0F);
                    Operand(r, at, true);
                    if (!IsFlag(r)) Add(ToFlag);
                    return;
                }
                if (rk != Const && IsPure(r)) {
                    Operand(l, at, true);
                    Ins ins;
                    const int a = MemberAndConstant(r, ins);
                    if (a >= 0) return Add(static_cast<Code>((decides ? OrFieldConst : AndFieldConst) + a), 0, ins);
                    const uint16_t d = Keep(at);
                    Operand(r, at + 1, true);
                    return Add(decides ? OrReg : AndReg, d);
                }
                Operand(l, at, true);
                const std::size_t jump = code.size();
                Add(decides ? JumpIfNotZero : JumpIfZero);
                Operand(r, at, true);
                if (!IsFlag(r)) Add(ToFlag);
                code[jump].n = static_cast<int32_t>(code.size() - jump);
                return;
            }
            const int a = ArithIndex(op);
            if (lk == Const && rk == Const) return Constant(ParseResultExtension::Apply(op, lo.f, ro.f));
            if (rk == Const) {
                Ins ins;
                ins.c = ro.f;
                if (lk == Slot && lo.field != nullptr) {
                    ins.f = lo.field;
                    return Add(static_cast<Code>(FieldConst + a), 0, ins);
                }
                if (lk == Slot && lo.typed != nullptr) {
                    ins.p = lo.typed;
                    return Add(static_cast<Code>(SlotConst + a), 0, ins);
                }
                Operand(l, at, false);
                return Add(static_cast<Code>(AccConst + a), 0, ins);
            }
            Operand(l, at, false);
            const uint16_t d = Keep(at);
            Operand(r, at + 1, false);
            Add(static_cast<Code>(RegAcc + a), d);
        }
    };
    static void Flatten(int32_t index, Program& program) {
        std::vector<Ins> code;
        Flattener f{code};
        f.Node(index, 0);
        f.Add(Return);
        if (f.registers > kRegisters) {
            program.tree = true;
            return;
        }
        for (Ins& ins : code)
            ins.go = kSteps.at[ins.code];
        // What runs into the Return returns itself (jumps past the end still land on the Return).
        if (code.size() >= 2) {
            Ins& last = code[code.size() - 2];
            if (last.code != JumpIfZero && last.code != JumpIfNotZero) last.go = kSteps.last[last.code];
        }
        program.code = std::move(code);
    }

    struct State {
        uint32_t epoch = 0;
        uint32_t generation = 0;
        std::vector<Node> nodes;
        std::vector<Program> programs;
        std::vector<const Ins*> entries;  // each program's first instruction, once compiled
        uint32_t stamp = 0;               // Expression::Stamp() when last synced

        void Sync() {
            if (epoch != Expression::Epoch() || generation != Generation()) {
                nodes.clear();
                programs.clear();
                entries.clear();
                epoch = Expression::Epoch();
                generation = Generation();
            }
            const auto& pool = Expression::ExpressionArray();
            nodes.reserve(pool.size());
            for (std::size_t k = nodes.size(); k < pool.size(); ++k)
                nodes.push_back(Compile(pool[k]));
            programs.resize(pool.size());
            entries.resize(pool.size(), nullptr);
            stamp = Expression::Stamp();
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
                    if (found.typed != nullptr) o.field = found.typed->Field();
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
    return E::Apply(_func->Code(), a, E::GetFloat(r, it));
}

template <class D>
ParseResult Expression::Calc(D& it) const {
    return ParseResult::CreateFloat(CalcFloat(it));
}

}  // namespace Korvo::Script
