// If/Else/EndIf and Loop/EndLoop compiled into jumps, and what is left unmatched.

#include "tests/script/ScriptTestSupport.h"

using namespace scripttest;

namespace {

using Blocks = ScriptTest;

// "name arg,arg" per instruction, with jump targets and numbers as written.
std::vector<std::string> Compiled(const ScriptConfig& c) {
    // Handed to GetString below, which takes a data object along with the parameter.
    TestData d;
    std::vector<std::string> out;
    for (const Instruction& i : c.Action()) {
        std::string line = i.KeyString();
        for (std::size_t p = 0; p < i.Params.size(); ++p) {
            const ParseResult& r = i.Params[p];
            // An expression prints as the bare word "expr", so the expected lists check where a
            // condition stands and where its jump goes, but not what the condition says.
            line += (p ? "," : " ") + (r.type == ParseResult::Type::Expression
                                           ? std::string("expr")
                                           : ParseResultExtension::GetString(r, d));
        }
        out.push_back(line);
    }
    return out;
}

TEST_F(Blocks, TheWorkedExampleCompilesPositionByPosition) {
    const auto c = ScriptConfig::Parse(
        "#tutorial for the first waves\n"
        "ExampleScript\n"
        "Level>=2&&States[3]==0\n"
        "If Wave<3\n"
        "WaitTime 1.5\n"
        "Else\n"
        "# comments inside a block do not shift the targets\n"
        "SetArrFloat \"States\",3,1\n"
        "EndIf\n"
        "Loop Level<10\n"
        "WaitTime 0.5\n"
        "EndLoop\n"
        "WaitTime 2\n");
    // Each block keyword becomes exactly one instruction, so positions follow the written lines
    // with comments left out. A false If at 0 goes to 3, just past the GoTo that Else became at 2;
    // that GoTo takes the true branch to 5, past the EndIf. The Loop at 5 leaves to 8, and its
    // EndLoop at 7 goes back to 5 to test the condition again.
    const std::vector<std::string> expected = {"IfNotGoTo expr,3",       "WaitTime 1.5", "GoTo 5",
                                               "SetArrFloat States,3,1", "GoTo 5",       "IfNotGoTo expr,8",
                                               "WaitTime 0.5",           "GoTo 5",       "WaitTime 2"};
    EXPECT_EQ(Compiled(*c), expected);
}

TEST_F(Blocks, NestedBlocksJumpToAbsolutePositions) {
    const auto c = ScriptConfig::Parse(
        "Nested\n1\n"
        "Loop Wave<3\n"               // 0
        "If Level>0\n"                // 1
        "Mark \"in\"\n"               // 2
        "EndIf\n"                     // 3
        "SetFloat \"Wave\",Wave+1\n"  // 4
        "EndLoop\n"                   // 5
        "Mark \"out\"\n");            // 6
    // The script's name and the line after it take no position. Without an Else the false If at 1
    // goes past its EndIf at 3, to 4, and the Loop leaves to 6, past its EndLoop at 5. The inner
    // targets count from the start of the script, not of the loop.
    const std::vector<std::string> expected = {"IfNotGoTo expr,6",   "IfNotGoTo expr,4", "Mark in", "GoTo 4",
                                               "SetFloat Wave,expr", "GoTo 0",           "Mark out"};
    EXPECT_EQ(Compiled(*c), expected);
    // An EndIf without a block jumps to the next line.
    EXPECT_EQ(Compiled(*ScriptConfig::Parse("S\n1\nEndIf\nMark 1\n")),
              (std::vector<std::string>{"GoTo 1", "Mark 1"}));
}

TEST_F(Blocks, AKeywordLeftUnmatchedFailsTheParseWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"S\n1\nIf 1\nMark 1\n", "If"},               // no EndIf
        {"S\n1\nIf\nMark 1\nEndIf\n", "If"},          // no condition
        {"S\n1\nIf 1\nElse\nElse\nEndIf\n", "Else"},  // a second Else
        {"S\n1\nMark 1\nElse\n", "Else"},             // Else without EndIf
        {"S\n1\nLoop 1\nMark 1\n", "Loop"},           // no EndLoop
        {"S\n1\nLoop\nMark 1\nEndLoop\n", "Loop"},    // no condition: both stay
        {"S\n1\nMark 1\nEndLoop\n", "EndLoop"},       // EndLoop without Loop
    };
    for (const auto& [text, keyword] : cases) {
        // Parse has to throw; if it returns, the failure is recorded and the remaining texts are
        // still tried.
        try {
            ScriptConfig::Parse(text);
            ADD_FAILURE() << "no failure for: " << text;
        } catch (const ScriptParseException& e) {
            // The keyword is the one to be reported: for a Loop without a condition that is the
            // Loop, although its EndLoop is left over as well.
            EXPECT_EQ(e.Reason(), std::string("unmatched block keyword ::: ") + keyword) << text;
            EXPECT_EQ(e.Text().substr(0, std::string(keyword).size()), keyword) << text;
            EXPECT_GT(e.Line(), 2) << text;
        }
    }
}

TEST_F(Blocks, BranchesRunAsWritten) {
    Load({"Branch\n1\nIf Level>0\nMark \"then\"\nElse\nMark \"else\"\nEndIf\nMark \"after\"\n",
          "TailIf\n1\nMark \"before\"\nIf Level>0\nMark \"inside\"\nEndIf\n",
          "Counted\n1\nLoop Wave<3\nMark \"pass\"\nSetFloat \"Wave\",Wave+1\nEndLoop\n"});
    // One runner serves all the runs below, so Init also has to start over after a script that has
    // ended.
    KorvoScript<TestData> runner;
    auto run = [&](const char* name, float level) {
        // Fresh data for each run, so neither the log nor a changed Wave carries over.
        TestData d;
        d.level = level;
        runner.Init(ScriptUtil::GetConfig(name), d, UpdateType::Sync);
        runner.Update(0);
        std::vector<std::string> marks;
        // Keeps the log entries that begin with "Mark" and cuts the five characters of "Mark ", so
        // "Mark then" becomes "then".
        for (const auto& l : d.log)
            if (l.rfind("Mark", 0) == 0) marks.push_back(l.substr(5));
        EXPECT_TRUE(runner.End()) << name;
        return marks;
    };
    // Level 1 runs positions 0, 1, 2 and 5; level 0 jumps from 0 to 3 and then runs 4 and 5.
    EXPECT_EQ(run("Branch", 1), (std::vector<std::string>{"then", "after"}));
    EXPECT_EQ(run("Branch", 0), (std::vector<std::string>{"else", "after"}));
    // The If at position 1 jumps to 4, one past the last instruction at 3, and the runner has to
    // take that as the end.
    EXPECT_EQ(run("TailIf", 0),
              (std::vector<std::string>{"before"}));  // a false If whose EndIf ends the script
    EXPECT_EQ(run("Counted", 0),
              (std::vector<std::string>{"pass", "pass", "pass"}));  // all passes in one step
}

}  // namespace
