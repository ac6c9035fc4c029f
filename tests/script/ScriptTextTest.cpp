// The script text format, compiling instruction lines, and the store.

#include "engine/LogConsole.h"
#include "script/InstructionHandlerUtil.h"
#include "tests/script/ScriptTestSupport.h"

using namespace scripttest;

namespace {

using ScriptText = ScriptTest;

// Renders each instruction as its key, a slash and its parameter count, joined by spaces, so one
// string comparison checks order, names and argument splitting: "WaitTime/1 Mark/2 GoTo/0".
std::string Names(const ScriptConfig& c) {
    std::string out;
    for (const Instruction& i : c.Action())
        out += (out.empty() ? "" : " ") + i.KeyString() + "/" + std::to_string(i.Params.size());
    return out;
}

// The first two lines that are neither blank nor comments become the name and the condition; the
// remaining ones become instructions.
TEST_F(ScriptText, NameConditionAndInstructionsSurviveCommentsIndentationAndCarriageReturns) {
    const auto c = ScriptConfig::Parse(
        "# a comment first\r\n"
        "\r\n"
        "  My Script  \r\n"
        "   # an indented comment\n"
        "\tLevel>=2\r\n"
        "  WaitTime  1.5\r\n"  // two spaces: the argument text is " 1.5"
        "\n"
        "Mark \"a b\",1\r\n"
        "GoTo\n");
    EXPECT_EQ(c->Key(), "My Script");
    EXPECT_EQ(c->Condition().type, ParseResult::Type::Expression);
    EXPECT_EQ(Names(*c), "WaitTime/1 Mark/2 GoTo/0");
    EXPECT_EQ(c->Action()[0].Params[0].f(), 1.5F);
    EXPECT_EQ(c->Action()[1].Line, 8);
    EXPECT_TRUE(ScriptConfig::Parse("Empty\n1\n")->Action().empty());
    EXPECT_EQ(ScriptConfig::Parse("\xE3\x80\x80Wide\xC2\xA0\n1")->Key(),
              "Wide");  // Unicode white space trims
}

TEST_F(ScriptText, ACommaAlwaysSeparatesArguments) {
    const auto c = ScriptConfig::Parse("S\n1\nMark \"a,b\"\n");
    EXPECT_EQ(Names(*c), "Mark/2");  // the quote is split: two broken arguments
    // An empty piece beside a comma is an error, unlike a line with no argument text at all, which
    // gives zero parameters (GoTo above).
    EXPECT_EQ(FailureOf([] { ScriptConfig::Parse("S\n1\nMark 1,\n"); }), "empty expression");
    EXPECT_EQ(FailureOf([] { ScriptConfig::Parse("S\n1\nMark 1,,2\n"); }), "empty expression");
}

TEST_F(ScriptText, ErrorsNameTheScriptTheLineAndTheText) {
    struct Case {
        const char* text;
        const char* reason;
        const char* script;
        int32_t line;
        const char* lineText;
    };
    const Case cases[] = {
        {"", "脚本名称文本不合法", "", 0, ""},
        {"# only\n\n  #comments\n", "脚本名称文本不合法", "", 0, ""},
        {"Name only\n# no condition\n", "脚本条件文本不合法", "Name only", 0, ""},
        {"S\nLevel>=\n", "表达式右侧没有变量", "S", 2, "Level>="},
        {"S\n1\n\nWaitTime 1\n  Mark *2\n", "表达式左侧没有变量", "S", 5, "Mark *2"},
        {"S\n1\nWaitTime 1\nNoSuchInstruction 3\n", "instruction not registered ::: NoSuchInstruction", "S",
         4, "NoSuchInstruction 3"},
        {"S\n1\nwaittime 1\n", "instruction not registered ::: waittime", "S", 3, "waittime 1"},
    };
    for (const Case& c : cases) {
        try {
            ScriptConfig::Parse(c.text);
            // Reached only when Parse returns; it records the failure and lets the loop go on to
            // the next case.
            ADD_FAILURE() << "no failure for: " << c.text;
        } catch (const ScriptParseException& e) {
            EXPECT_EQ(e.Reason(), c.reason) << c.text;
            EXPECT_EQ(e.Script(), c.script) << c.text;
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_EQ(e.Text(), c.lineText) << c.text;
        }
    }
}

TEST_F(ScriptText, ThreeTextConstructorChecksNameAndCondition) {
    // Name and condition are trimmed as in a whole script text, and the comment line among the
    // instructions is skipped. A name that is empty after trimming, or a condition that starts as
    // a comment, is refused.
    const ScriptConfig c("  Built ", " Level>1 ", "Mark 1\n# note\nWaitTime 2");
    EXPECT_EQ(c.Key(), "Built");
    EXPECT_EQ(Names(c), "Mark/1 WaitTime/1");
    EXPECT_EQ(FailureOf([] { ScriptConfig("  ", "1", ""); }), "name not valid !!! name is []");
    EXPECT_EQ(FailureOf([] { ScriptConfig("N", "#x", ""); }), "cond not valid !!! name is [#x]");
}

// Four texts go in and two come through: one does not parse and one repeats a name already taken.
// Neither stops the texts after it from loading.
TEST_F(ScriptText, PrewarmLoadsEveryGoodTextAndFreezesThePools) {
    engine::LogCapture log;
    bool completed = false;
    const auto errors = ScriptUtil::Prewarm(
        {
            {"first.txt", "Shared\n1\nMark 1\n"},
            {"broken.txt", "Broken\n1\nMark (1\nMark *\n"},
            {"second.txt", "Shared\nLevel>0\nMark 2\n"},
            {"third.txt", "Other\n1\nWaitTime 1\n"},
        },
        [&] { completed = true; });
    // The callback has run by the time Prewarm returns, even though two texts failed.
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Expression::IsFrozen());
    // An assertion that ends the test here, because the checks below index both errors.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"broken.txt\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("line 4: \"Mark *\""), std::string::npos) << errors[0];
    // A repeated name is reported with both assets, the refused one and the one that holds the
    // name.
    EXPECT_NE(errors[1].find("\"second.txt\""), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("\"first.txt\""), std::string::npos) << errors[1];
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);

    EXPECT_EQ(ScriptUtil::ScriptConfigs().Count(), 2);
    EXPECT_EQ(ScriptUtil::GetConfig("Shared")->Action()[0].Params[0].f(),
              1);  // the first text keeps the name
    ScriptConfigPtr found;
    EXPECT_TRUE(ScriptUtil::TryGetConfig("Other", found));
    EXPECT_FALSE(ScriptUtil::TryGetConfig("Broken", found));
    // For a name that is not stored, TryGetConfig answers false while GetConfig throws.
    EXPECT_THROW(ScriptUtil::GetConfig("Broken"), lang::KeyNotFoundException);
    // A second load is refused even when its list is empty.
    EXPECT_THROW(ScriptUtil::Prewarm(std::vector<ScriptUtil::ScriptText>{}),
                 lang::InvalidOperationException);  // loading happens once
}

// An index belongs to a handler name and is the same for every data type; whether a handler is
// found there depends on the type given to Find. Mark and OtherOnly each fill the typed slot of
// one type, while WaitTime fills the any slot of both.
TEST_F(ScriptText, HandlersAreLookedUpPerDataType) {
    const int32_t mark = InstructionHandlerUtil::IndexOf("Mark");
    const int32_t other = InstructionHandlerUtil::IndexOf("OtherOnly");
    const int32_t wait = InstructionHandlerUtil::IndexOf("WaitTime");
    EXPECT_TRUE(InstructionHandlerUtil::Find<TestData>(mark).typed);
    EXPECT_FALSE(InstructionHandlerUtil::Find<TestData>(other));
    EXPECT_TRUE(InstructionHandlerUtil::Find<OtherData>(other).typed);
    EXPECT_FALSE(InstructionHandlerUtil::Find<OtherData>(mark));
    // One object per class and data type.
    EXPECT_TRUE(InstructionHandlerUtil::Find<TestData>(wait).any);
    // The two data types get separate handler objects, and a repeated lookup for one type returns
    // the same object.
    EXPECT_NE(InstructionHandlerUtil::Find<TestData>(wait).any,
              InstructionHandlerUtil::Find<OtherData>(wait).any);
    EXPECT_EQ(InstructionHandlerUtil::Find<TestData>(wait).any,
              InstructionHandlerUtil::Find<TestData>(wait).any);
}

}  // namespace
