// Script expressions: precedence, the kept quirks, IEEE arithmetic, texts,
// variables, interning into the pools, and every parse error.

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "script/Expression.h"
#include "script/VarUtil.h"
#include "tests/script/ScriptTestSupport.h"

using namespace scripttest;

namespace {

using Expressions = ScriptTest;

struct Case {
    const char* text;
    float value;
};

// Level read from the wave, and Wave from the level, not as a member: what a module set
// up anew may bring under the same names.
class LevelFromWave final : public IFloat<TestData> {
public:
    float GetFloat(TestData& t) override { return t.wave; }
    void SetFloat(TestData& t, float v) override { t.wave = v; }
    float TestData::*Field() const override { return &TestData::wave; }
};
class WaveFromLevel final : public IFloat<TestData> {
public:
    float GetFloat(TestData& t) override { return t.level; }
    void SetFloat(TestData& t, float v) override { t.level = v; }
};

TEST_F(Expressions, EvaluateWithPrecedenceAndLeftGrouping) {
    const Case cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10-4-3", 3},
        {"8/2/2", 2},
        {"2>1&&3>4", 0},
        {"1||0&&0", 0},  // && and || share one level, grouped from the left
        {"0&&0||1", 1},
        {"3>=3", 1},
        {"3<=2", 0},
        {"2!=2", 0},
        {"2==2", 1},
        {"1<2==1", 1},
        {"2*-3", -6},  // a sign is part of its token
        {"-1.5+.5", -1},
        {"((2))", 2},
        {"2*(3+(4-1))", 12},
        {"1e2+1", 101},
        {"  7   ", 7},
        // Kept for content written against these rules:
        {"1=2", 1},           // a lone "=" is ignored, adjacent values are not combined
        {"1 2", 1},           // only the first value counts
        {"1&2", 1},           // so is a lone "&"
        {"-Level", 0},        // "-" before a name makes a token that is no variable
        {"-(1)", 0},          // and before "(" a token "-" that reads 0
        {"\"a\"==\"b\"", 1},  // texts read 0 as numbers
        {"NoSuchName", 0},
        {"(1+2", 3},  // an unclosed "(" is not reported
    };
    for (const Case& c : cases) {
        ScriptUtil::ResetForTests();
        ScriptUtil::InitScriptAssemblies({CoreScriptModule(), TestModule()});
        EXPECT_EQ(Eval(c.text), c.value) << c.text;
    }
}

// The compiled evaluation and the decoding of one node agree, for every operator
// and every kind of operand, also when the pool grows after the first evaluation.
TEST_F(Expressions, CompiledAndDecodedEvaluationAgree) {
    TestData d;
    d.level = 3;
    d.wave = -2;
    d.states[1] = 4;
    const char* texts[] = {
        "Level*Wave", "Level/0",         "Wave-Level",    "1+Level",      "Level==3",          "Wave!=Wave",
        "Level>Wave", "2>=Level",        "Wave<(1-3)",    "Level<=Level", "\"t\"&&Wave",       "0||\"\"",
        "Level&&0",   "States[Level-2]", "States[\"x\"]", "2[1]",         "(Level>1)*(Wave+5)"};
    for (const char* text : texts) {
        const ParseResult r = ParseResult::Parse(text);
        ASSERT_EQ(r.type, ParseResult::Type::Expression) << text;
        const float compiled = ParseResultExtension::GetFloat(r, d);
        const float decoded = Expression::ExpressionArray()[static_cast<std::size_t>(r.i())].CalcFloat(d);
        EXPECT_TRUE(compiled == decoded || (std::isnan(compiled) && std::isnan(decoded))) << text;
    }
}

// A plain variable of every data type.
class Everyone final : public IFloat<> {
public:
    static inline float value = 0;
    float GetFloat(IVar<>&) override { return value; }
    void SetFloat(IVar<>&, float v) override { value = v; }
};

// TestData read through IVar<> alone (no DirectScriptVariables): its variables are looked up
// by key at every read.
struct ByKey final : IVar<> {
    TestData& d;
    explicit ByKey(TestData& data) : d(data) {}
    float GetFloat(int32_t key) override { return d.GetFloat(key); }
    void SetFloat(int32_t key, float v) override { d.SetFloat(key, v); }
    float GetArrFloat(int32_t key, int32_t i) override { return d.GetArrFloat(key, i); }
    void SetArrFloat(int32_t key, int32_t i, float v) override { d.SetArrFloat(key, i, v); }
};

// Every operator over every kind of operand (a number, a text, a name that is no variable, a
// variable of the data type, one of every data type, a name whose slot is empty, a
// sub-expression, one that is NaN while Wave is 0), for a data type that names its variable
// system and one that does not, with the member Wave both 0 and not: the flat program, the
// tree of nodes and the decoding of the node give the same value and read the variables as
// often (the right side of a decided "&&" or "||" not at all).
TEST_F(Expressions, FlatProgramsTreeAndDecodingAgreeForEveryOperatorAndOperandKind) {
    ScriptUtil::ResetForTests();
    auto extra = std::make_shared<ScriptModule>("Extra");
    extra->Variable<Everyone>("Everyone");
    ScriptUtil::InitScriptAssemblies({CoreScriptModule(), TestModule(), extra});
    const char* operands[] = {"2", "0", "\"t\"", "NoSuchName", "Level", "Wave", "Everyone", "Global",
                              "(Level-3)", "(Wave*0)", "(Wave/Wave)"};
    const char* operators[] = {"*", "/", "+", "-", "==", "!=", ">", ">=", "<", "<=", "&&", "||"};
    std::vector<std::pair<std::string, ParseResult>> parsed;
    for (const char* op : operators)
        for (const char* l : operands)
            for (const char* r : operands) {
                const std::string text = std::string(l) + op + r;
                parsed.emplace_back(text, ParseResult::Parse(text));
            }
    for (const char* r : operands)
        for (const char* array : {"States", "Level", "Global", "2", "(1+1)"}) {
            const std::string text = std::string(array) + "[" + r + "]";
            parsed.emplace_back(text, ParseResult::Parse(text));
        }
    for (const char* text : {"Level>=2&&Wave<5||Level*2+1>Wave/3&&Everyone!=0", "(1+2)*Level-(4/2)",
                             "States[Level-2]+States[1]*2", "0&&Level||Wave&&Level", "1||Level&&(Wave||Level)",
                             "Level>=2&&Wave<5||Wave*2+1>Wave/3&&Wave!=0", "Wave<1&&Level>2||Wave*2>Level",
                             "Level||Wave&&Wave!=3", "(Wave>1)&&(Wave*3+1<Wave/2)||Wave", "Level&&(0/0)||Wave-1",
                             // "&&" / "||" of a right side computed from two members, in one instruction
                             "Level||Wave*2>Wave/3", "Level&&Wave-Wave/2", "Wave||Wave/Wave", "Level&&Wave/Wave",
                             "Wave/Wave>=Wave||Level", "(Wave/Wave)==(Wave/Wave)&&Wave<1",
                             "Level>1&&Wave/Wave!=Wave||Wave+1<=Wave*Wave",
                             // two members compared with constants, "&&" / "||": one instruction
                             "Wave>=1&&Wave<5", "Wave==2||Wave!=0", "Wave>1&&Wave<3||Wave==0", "Wave<=0||Wave>2&&Wave",
                             "Wave*2&&Wave<3", "Level&&Wave>1||Wave<3", "(Wave/Wave)>Wave&&Wave<=2",
                             // a member through an operator with a constant, then with another: one instruction
                             "Wave*2+1>Level", "Level+(Wave-1)*3", "Wave/2<1&&Level", "(Wave+1)==3",
                             "Level*(Wave*2-1)", "Level&&Wave*2+1", "Wave-2/0", "(Wave*0)/0==(Wave-1)!=Level"})
        parsed.emplace_back(text, ParseResult::Parse(text));
    Expression::FinishPrewarm();

    const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (const auto& [level, wave] : {std::pair{3.0F, 0.0F}, std::pair{0.0F, 0.0F}, std::pair{0.0F, 2.0F},
                                      std::pair{3.0F, 2.0F}}) {
        TestData d;
        d.level = level;
        d.wave = wave;
        d.states[1] = 4;
        d.states[0] = -1;
        Everyone::value = 5;
        ByKey byKey(d);
        for (const auto& [text, r] : parsed) {
            ASSERT_EQ(r.type, ParseResult::Type::Expression) << text;
            const Expression& node = Expression::ExpressionArray()[static_cast<std::size_t>(r.i())];
            d.reads = 0;
            const float flat = ParseResultExtension::GetFloat(r, d);
            const int32_t flatReads = d.reads;
            d.reads = 0;
            const float tree = CompiledExpressions<TestData>::EvalTree(r.i(), d);
            const int32_t treeReads = d.reads;
            d.reads = 0;
            const float decoded = node.CalcFloat(d);
            EXPECT_TRUE(same(flat, tree) && same(flat, decoded))
                << text << " (Level " << level << ", Wave " << wave << "): " << flat << " " << tree << " " << decoded;
            EXPECT_EQ(flatReads, treeReads) << text;
            EXPECT_EQ(flatReads, d.reads) << text;
            d.reads = 0;
            const float flatByKey = ParseResultExtension::GetFloat(r, byKey);
            const int32_t byKeyReads = d.reads;
            d.reads = 0;
            EXPECT_TRUE(same(flatByKey, CompiledExpressions<ByKey>::EvalTree(r.i(), byKey)) && same(flatByKey, flat))
                << text << " by key (Level " << level << ", Wave " << wave << ")";
            EXPECT_EQ(byKeyReads, d.reads) << text;
        }
    }
}

// An expression nested deeper than the flat program's registers is evaluated through the tree.
TEST_F(Expressions, DeeplyNestedExpressionsStillEvaluate) {
    std::string text = "Level";
    for (int i = 0; i < 40; ++i)
        text = "Level+(" + text + ")";
    TestData d;
    d.level = 2;
    EXPECT_EQ(Eval(text, d), 82);
    EXPECT_EQ(d.reads, 41);
}

TEST_F(Expressions, ArithmeticIsIeeeFloat) {
    const ParseResult inf = ParseResult::Parse("1/0");
    const ParseResult nan = ParseResult::Parse("0/0");
    const ParseResult nanEq = ParseResult::Parse("0/0==0/0");
    const ParseResult third = ParseResult::Parse("1/3");
    const ParseResult huge = ParseResult::Parse("1e39");
    const ParseResult minusHuge = ParseResult::Parse("-1e39");
    const ParseResult tiny = ParseResult::Parse("0.00000000000000000000000000000000000000000000000001");
    Expression::FinishPrewarm();
    TestData d;
    EXPECT_EQ(ParseResultExtension::GetFloat(inf, d), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ParseResultExtension::GetFloat(nan, d)));
    EXPECT_TRUE(ParseResultExtension::GetBool(nan, d));  // NaN is not 0
    EXPECT_EQ(ParseResultExtension::GetInt(nan, d), 0);  // checked conversion
    EXPECT_EQ(ParseResultExtension::GetInt(inf, d), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ParseResultExtension::GetFloat(nanEq, d), 0);
    EXPECT_EQ(ParseResultExtension::GetFloat(third, d), 1.0F / 3.0F);  // 32-bit, not double
    EXPECT_EQ(ParseResultExtension::GetString(third, d), "0.3333333");
    EXPECT_EQ(ParseResultExtension::GetFloat(huge, d), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseResultExtension::GetFloat(minusHuge, d), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseResultExtension::GetFloat(tiny, d), 0);
}

TEST_F(Expressions, VariablesReadTheirDataObject) {
    TestData d;
    d.level = 3;
    d.wave = 2;
    d.states[2] = 7;
    d.states[5] = 1;
    const ParseResult cond = ParseResult::Parse("Level>=2&&States[1+1]==7");
    const ParseResult sum = ParseResult::Parse("Level*10+Wave");
    const ParseResult plainAsArray = ParseResult::Parse("Level[0]");
    const ParseResult arrayAsPlain = ParseResult::Parse("Global");
    const ParseResult numberIndexed = ParseResult::Parse("3[0]");
    Expression::FinishPrewarm();
    EXPECT_TRUE(ParseResultExtension::GetBool(cond, d));
    EXPECT_EQ(ParseResultExtension::GetFloat(sum, d), 32);
    EXPECT_EQ(ParseResultExtension::GetFloat(plainAsArray, d), 0);
    EXPECT_EQ(ParseResultExtension::GetFloat(arrayAsPlain, d), 0);
    EXPECT_EQ(ParseResultExtension::GetFloat(numberIndexed, d), 0);  // only a variable can be indexed
    d.states[2] = 6;
    EXPECT_FALSE(ParseResultExtension::GetBool(cond, d));  // read anew at every evaluation
}

// Compiled expressions look a data type's variables up once; modules set up anew
// bring other variable objects (the old ones are gone), which the next evaluation uses,
// also where a variable that was a member of the data object is none any more and the reverse.
TEST_F(Expressions, CompiledVariablesFollowTheModulesSetUpAnew) {
    TestData d;
    d.level = 3;
    d.wave = 10;
    const ParseResult r = ParseResult::Parse("Level+1");
    const ParseResult member = ParseResult::Parse("Level>0&&Wave*2>15");
    const int32_t key = VarUtil::IndexOf("Level");
    EXPECT_EQ(ParseResultExtension::GetFloat(r, d), 4);
    EXPECT_EQ(ParseResultExtension::GetFloat(member, d), 1);

    ScriptModules::ResetForTests();
    auto again = std::make_shared<ScriptModule>("Tests");
    again->Variable<LevelFromWave>("Level")
        .Variable<WaveFromLevel>("Wave")
        .Variable<Global>("Global")
        .Variable<States>("States")
        .Variable<OtherLevel>("OtherLevel");
    ASSERT_TRUE(ScriptModules::Init({CoreScriptModule(), again}));
    ASSERT_EQ(VarUtil::IndexOf("Level"), key);
    EXPECT_EQ(ParseResultExtension::GetFloat(r, d), 11);
    EXPECT_EQ(ParseResultExtension::GetFloat(member, d), 0);  // Wave reads the level: 3*2 > 15 fails
    d.level = 8;
    EXPECT_EQ(ParseResultExtension::GetFloat(member, d), 1);
}

TEST_F(Expressions, LogicalOperatorsEvaluateTheRightSideOnlyWhenNeeded) {
    TestData d;
    const ParseResult andFalse = ParseResult::Parse("0&&Level");
    const ParseResult orTrue = ParseResult::Parse("1||Level");
    const ParseResult andTrue = ParseResult::Parse("1&&Level");
    Expression::FinishPrewarm();
    ParseResultExtension::GetFloat(andFalse, d);
    ParseResultExtension::GetFloat(orTrue, d);
    EXPECT_EQ(d.reads, 0);
    ParseResultExtension::GetFloat(andTrue, d);
    EXPECT_EQ(d.reads, 1);
}

TEST_F(Expressions, TextsKeepWhatIsQuoted) {
    TestData d;
    const ParseResult spaced = ParseResult::Parse("\"a b, 中文 #\"");
    const ParseResult joined =
        ParseResult::Parse("ab\"cd\"");  // name characters before a quote start the text
    const ParseResult unclosed = ParseResult::Parse("\"x y12");  // read back to the last non-name character
    Expression::FinishPrewarm();
    EXPECT_EQ(ParseResultExtension::GetString(spaced, d), "a b, 中文 #");
    EXPECT_TRUE(ParseResultExtension::GetBool(spaced, d));
    EXPECT_EQ(ParseResultExtension::GetFloat(spaced, d), 0);
    EXPECT_EQ(ParseResultExtension::GetString(joined, d), "abcd");
    EXPECT_EQ(unclosed.type, ParseResult::Type::Float);  // "y12" is no variable
    EXPECT_EQ(ParseResultExtension::GetString(ParseResult::CreateFloat(2.0F), d), "2");
    EXPECT_EQ(ParseResultExtension::GetString(ParseResult::CreateInt(-4), d), "-4");
}

TEST_F(Expressions, ParseErrorsNameTheText) {
    const std::pair<const char*, const char*> cases[] = {
        {"*3", "表达式左侧没有变量"},
        {"3*", "表达式右侧没有变量"},
        {"!1", "表达式左侧没有变量"},
        {"(*1)", "表达式左侧没有变量"},
        {"[1]", "表达式左侧没有变量"},  // "[" needs its array on the left
        {"2*[1]", "表达式左侧没有变量"},
        {"Level[]", "表达式右侧没有变量"},
        {"3)", "can not found \"(\""},
        {"3]", "can not found \"[\""},
        {"3,4", "not support char ::: ,"},
        {"1#2", "not support char ::: #"},
        {"1\t2", "not support char ::: \t"},
        {"中", "not support char ::: 中"},
        {"", "empty expression"},
        {"   ", "empty expression"},
        {"()", "empty expression"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            ParseResult::Parse(text);
            ADD_FAILURE() << "no failure for '" << text << "'";
        } catch (const ScriptParseException& e) {
            EXPECT_EQ(e.Reason(), reason) << text;
            EXPECT_EQ(e.Expression(), text);
        }
    }
}

TEST_F(Expressions, AnExpressionHoldsABoundedNumberOfOperators) {
    std::string longest = "1", tooLong = "1";
    for (int i = 0; i < 1024; ++i)
        longest += "+1";
    tooLong = longest + "+1";
    // The longest program: a read and an addition for every operator, one instruction after
    // another (without optimisation, each nests in the one before).
    std::string reads = "Level";
    for (int i = 0; i < 1024; ++i)
        reads += "+Level";
    TestData d;
    const ParseResult r = ParseResult::Parse(longest);
    const ParseResult allReads = ParseResult::Parse(reads);
    EXPECT_NE(FailureOf([&] { ParseResult::Parse(tooLong); }).find("at most 1024 operators"),
              std::string::npos);
    Expression::FinishPrewarm();
    EXPECT_EQ(ParseResultExtension::GetFloat(r, d), 1025);
    d.level = 1;
    EXPECT_EQ(ParseResultExtension::GetFloat(allReads, d), 1025);
    EXPECT_EQ(d.reads, 1025);
}

TEST_F(Expressions, EqualOperandsAndSubExpressionsAreStoredOnce) {
    Load({"First\nLevel>=2&&Wave<3\nMark 1", "Second\nLevel>=2||Wave<3\nMark 1"});
    // Operands: Level, 2, Wave, 3, the two comparisons, and 1; nodes: >=, <, &&, ||.
    EXPECT_EQ(Expression::ExpressionArray().size(), 4u);
    const auto& a = Expression::ExpressionArray()[static_cast<std::size_t>(
        ScriptUtil::GetConfig("First")->Condition().i())];
    const auto& b = Expression::ExpressionArray()[static_cast<std::size_t>(
        ScriptUtil::GetConfig("Second")->Condition().i())];
    EXPECT_EQ(a._left, b._left);
    EXPECT_EQ(a._right, b._right);
    EXPECT_NE(a._func, b._func);
}

TEST_F(Expressions, NothingIsParsedOnceThePoolsAreFrozen) {
    Expression::FinishPrewarm();
    EXPECT_THROW(ParseResult::Parse("1+1"), lang::InvalidOperationException);
    EXPECT_EQ(ParseResult::Parse("1").f(), 1);  // a single value touches no pool
}

}  // namespace
