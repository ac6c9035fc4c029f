/*
 * Drives the log pipeline from the push to the console: items go in through KorvoLogging,
 * KorvoLogSystem or DL, and the tests check the type and text of what the fixture captures. Most
 * tests run the passes by hand with Pass and Only, so the result does not depend on thread timing;
 * the last two start the real log thread and stop it again. The tests share one KorvoLogging
 * instance, so the state they change, such as queue capacity and the stack switch, has to be put
 * back by the fixture.
 */
#include "framework/foundation/logging/KorvoLogging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/logging/DL.h"
#include "framework/foundation/logging/KorvoLogSystem.h"
#include "tests/framework/foundation/logging/LogPipelineFixture.h"

using engine::LogType;
using KorvoLogColor = engine::Color;
using KorvoCommon::KorvoLogging;
using KorvoCommon::KorvoLogItem;
using KorvoCommon::KorvoLogLevel;

namespace {

class KorvoLoggingTest : public LogPipelineFixture {};

// One row of the formatting table: item is pushed as it stands, type and text are what the console
// must then hold, and name only labels a failure.
struct FormatCase {
    const char* name;
    KorvoLogItem item;
    LogType type;
    std::string text;
};

// Fills the item field by field, so that a row can combine format, arguments, colour, tag and
// level freely, including an alpha of 0 or an empty tag.
KorvoLogItem Make(std::string format, std::vector<KorvoCommon::KorvoLogArg> args, KorvoLogColor color,
                  std::string tag, KorvoLogLevel level) {
    KorvoLogItem item;
    item.formatStr = std::move(format);
    item.argsArray = std::move(args);
    item.colorInfo = color;
    item.LogTag = std::move(tag);
    item.LogLevel = level;
    return item;
}

TEST_F(KorvoLoggingTest, FormattingTable) {
    using A = KorvoCommon::KorvoLogArg;
    // Negative components stand for no colour. Zero would not do: the row with {1, 0, 0, 0} still
    // expects a colour tag.
    const KorvoLogColor none{-1, -1, -1, -1};
    // Some expected texts need working out. In "{{{0,4}}}" the outer pairs become literal braces
    // and 7 is right-aligned in four columns, while -3 aligns it to the left in three. 1.005 has
    // no exact binary form and is stored slightly below, so F2 gives 1.00. A green of 0.5 is 127.5
    // of 255, which rounds to 128, or 80 in hex.
    const FormatCase cases[] = {
        {"tag then message", Make("abc", {}, none, "Net", KorvoLogLevel::Info), LogType::Info, "[Net]abc"},
        {"braces kept without arguments", Make("a {0} b", {}, none, "", KorvoLogLevel::Info), LogType::Info,
         "a {0} b"},
        {"placeholders filled",
         Make("{1}-{0}-{2}", {A::From(1), A::From("two"), A::From(2.5f)}, none, "", KorvoLogLevel::Error),
         LogType::Error, "two-1-2.5"},
        {"escaped braces and alignment",
         Make("{{{0,4}}}|{0,-3}|", {A::From(7)}, none, "", KorvoLogLevel::Info), LogType::Info,
         "{   7}|7  |"},
        {"number formats",
         Make("{0:F2} {1:D3} {2:X}", {A::From(1.005), A::From(7), A::From(255)}, none, "",
              KorvoLogLevel::Info),
         LogType::Info, "1.00 007 FF"},
        {"null and bool arguments", Make("[{0}][{1}]", {A(), A::From(true)}, none, "", KorvoLogLevel::Info),
         LogType::Info, "[][True]"},
        {"alpha 0 still coloured", Make("x", {}, {1, 0, 0, 0}, "", KorvoLogLevel::Warning), LogType::Warning,
         "<color=#FF0000>x</color>"},
        {"tag outside the colour", Make("m {0}", {A::From(3)}, {0, 0.5f, 1, 1}, "T", KorvoLogLevel::Info),
         LogType::Info, "[T]<color=#0080FF>m 3</color>"},
    };
    for (const auto& c : cases) {
        // The false asks for no stack block, so the whole message can be compared. Only then runs
        // one pass, which leaves the queue empty for the next row.
        KorvoLogging::PushLoggingMessage(c.item, false);
        auto entry = Only();
        EXPECT_EQ(entry.type, c.type) << c.name;
        EXPECT_EQ(entry.message, c.text) << c.name;
    }
}

TEST_F(KorvoLoggingTest, LevelOutsideTheKnownOnesIsWrittenNowhere) {
    KorvoLogItem item = KorvoLogItem::Create_Cacheable("lost");
    // The level passed beside the item is the one under test. The item must neither reach the
    // console nor stay behind in the queue, where it would hold up later passes.
    KorvoLogging::PushLoggingMessage(item, static_cast<KorvoLogLevel>(7), false);
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(KorvoLogging::Instance().QueuedCount(), 0);
}

TEST_F(KorvoLoggingTest, SinkColoursAndLevels) {
    KorvoCommon::KorvoLogSystem sink;
    sink.Warn("abc");
    // No arguments go with this text, so {0} comes out unchanged instead of failing as a missing
    // argument. The tag stays outside the colour.
    sink.Error("Net", "down {0}");
    sink.Info("fine");
    auto entries = Pass();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Warning);
    EXPECT_EQ(entries[0].message, "<color=#FFEB04>abc</color>");
    EXPECT_EQ(entries[1].type, LogType::Error);
    EXPECT_EQ(entries[1].message, "[Net]<color=#FF0000>down {0}</color>");
    EXPECT_EQ(entries[2].type, LogType::Info);
    EXPECT_EQ(entries[2].message, "fine");
}

TEST_F(KorvoLoggingTest, StackBlockFollowsTheBodyWhenEnabled) {
    // The fixture's SetUp switches stacks off, so the test has to turn them on before the first
    // push.
    KorvoCommon::KorvoLoggerSetting::EnableGlobalStackTrace();
    KorvoCommon::KorvoLogSystem().Warn("abc");
    auto withStack = Only().message;
    const std::string head = "<color=#FFEB04>abc</color>\n堆栈信息:\n";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The stack text depends on the build and the call path, so it is not compared.
    ASSERT_EQ(withStack.rfind(head, 0), 0u) << withStack;
    // More than two characters must follow the heading, so a stack block of nothing but a line
    // break does not pass.
    EXPECT_GT(withStack.size(), head.size() + 2);
    EXPECT_EQ(withStack.back(), '\n');

    // A push may ask for no stack even while stacks are on.
    KorvoLogging::PushLoggingMessage(KorvoLogItem::Create_Cacheable("plain"), false);
    EXPECT_EQ(Only().message, "plain");

    KorvoCommon::KorvoLoggerSetting::DisableGlobalStackTrace();
    KorvoCommon::KorvoLogSystem().Warn("abc");
    EXPECT_EQ(Only().message, "<color=#FFEB04>abc</color>");
}

TEST_F(KorvoLoggingTest, FormatFailureEndsThePassAndTheNextPassContinues) {
    DL::Info("first");
    // The item has one argument, index 0, so placeholder 3 cannot be filled and formatting fails
    // while the pass is running, not at the push.
    DL::Info("bad {3}", 1);
    DL::Info("third");
    auto pass1 = Pass();
    // Two items give three entries: "first", the report of the failed format, and the report that
    // the pass was cut short. "third" is not touched by this pass and stays queued.
    ASSERT_EQ(pass1.size(), 3u);
    EXPECT_EQ(pass1[0].message, "first");
    EXPECT_EQ(pass1[1].type, LogType::Error);
    // The text formatted before the bad placeholder stays in front of the report.
    EXPECT_EQ(pass1[1].message.rfind("bad [KorvoLogger]输出时StringFromat异常: ", 0), 0u) << pass1[1].message;
    EXPECT_EQ(pass1[2].type, LogType::Error);
    EXPECT_EQ(pass1[2].message.rfind("[KorvoLogging] UpdateFrame: Log线程内部发生异常 :", 0), 0u);

    auto pass2 = Pass();
    ASSERT_EQ(pass2.size(), 1u);
    EXPECT_EQ(pass2[0].message, "third");
}

TEST_F(KorvoLoggingTest, FortyItemsTakeThreePassesOfSixteenSixteenAndEight) {
    for (int i = 0; i < 40; ++i)
        DL::Info("item {0}", i);
    std::vector<std::string> all;
    // A pass takes at most 16 items, so 40 split into 16, 16 and 8, and a fourth pass finds
    // nothing.
    for (size_t expected : {16u, 16u, 8u}) {
        auto entries = Pass();
        EXPECT_EQ(entries.size(), expected);
        for (auto& e : entries)
            all.push_back(e.message);
    }
    EXPECT_TRUE(Pass().empty());
    ASSERT_EQ(all.size(), 40u);
    // The entries were collected pass by pass, so this also proves that the order holds across the
    // pass boundaries, for example between items 15 and 16.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(all[i], "item " + std::to_string(i));
}

// An argument type whose text depends on a field that can change, so a test can tell whether
// ToString ran at the push or later in the pass.
struct Counter {
    int value = 0;
    std::string ToString() const { return "count=" + std::to_string(value); }
};

TEST_F(KorvoLoggingTest, ArgumentsAreCapturedWhenPushed) {
    std::string name = "before";
    Counter counter{1};
    DL::Info("{0} {1}", name, counter);
    // Both arguments change between the push and the pass. If the item only referred to the
    // caller's variables, the output would read "after count=99".
    name = "after";
    counter.value = 99;
    EXPECT_EQ(Only().message, "before count=1");
}

TEST_F(KorvoLoggingTest, FullQueueDropsAndTheNextPassReportsTheCount) {
    auto& p = KorvoLogging::Instance();
    p.SetQueueCapacity(5);
    // Earlier tests may already have raised the count, so only its growth is checked.
    const int64_t droppedBefore = p.DroppedCount();
    // The first five fill the queue, so 5, 6 and 7 are refused: the newest items are lost and the
    // oldest kept.
    for (int i = 0; i < 8; ++i)
        DL::Error("spam {0}", i);
    EXPECT_EQ(p.QueuedCount(), 5);
    EXPECT_EQ(p.DroppedCount() - droppedBefore, 3);
    auto entries = Pass();
    // Five queued items plus one report. The report comes first, although the drops happened after
    // the five were queued.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].type, LogType::Warning);
    EXPECT_EQ(entries[0].message, "[KorvoLogging] log queue full: 3 log items were dropped");
    EXPECT_EQ(entries[1].message, "spam 0");
    EXPECT_EQ(entries[5].message, "spam 4");
    // Reported once.
    DL::Info("later");
    EXPECT_EQ(Only().message, "later");
}

TEST_F(KorvoLoggingTest, ItemWithTooManyArgumentsIsReportedAndDropped) {
    KorvoLogItem item = KorvoLogItem::Create_Cacheable("x", 1, 2, 3);
    // The item was created for three arguments. Adding a fourth directly gives it a length that
    // the pool does not accept on return.
    item.argsArray.push_back(KorvoCommon::KorvoLogArg::From(4));
    capture->Clear();
    // No pass runs between this call and the check, so the report has to reach the console
    // directly, not through the queue.
    KorvoLogging::LogItemPool().ReturnToPool(item);
    EXPECT_TRUE(capture->Contains(LogType::Error,
                                  "[PushBackLogItem] itemToPush.argsArray.Length Unknown Exception:"));
}

TEST_F(KorvoLoggingTest, ReusedItemsStartClean) {
    // This item sets a colour, a tag and the error level, and its pass is over before the next
    // push, which can then reuse it.
    DL::ErrorT("Tag", "one {0}", KorvoLogColor{1, 0, 0, 1}, 1);
    EXPECT_EQ(Only().message, "[Tag]<color=#FF0000>one 1</color>");
    // The recycled one-argument item carries none of the old colour, tag or level.
    DL::Info("two {0}", 2);
    auto e = Only();
    EXPECT_EQ(e.message, "two 2");
    EXPECT_EQ(e.type, LogType::Info);
}

// The real log thread: several threads push at once while it runs; nothing is
// lost, and Stop joins it.
TEST_F(KorvoLoggingTest, LogThreadWritesWhatSeveralThreadsPush) {
    auto& p = KorvoLogging::Instance();
    p.StartLogThread();
    ASSERT_TRUE(p.IsLogThreadRunning());
    constexpr int kThreads = 4, kEach = 100;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                DL::WarnT("T" + std::to_string(t), "n {0}", i);
        });
    }
    for (auto& t : producers)
        t.join();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The wait ends at 400 warnings or after ten seconds, so a lost item shows up as a failed
    // count below and not as a test that hangs.
    while (capture->Count(LogType::Warning) < kThreads * kEach && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    p.StopLogThread();
    EXPECT_FALSE(p.IsLogThreadRunning());
    // The log thread has been joined, so anything still queued after a timed-out wait is written
    // here, before the final count.
    p.Flush();
    EXPECT_EQ(capture->Count(LogType::Warning), kThreads * kEach);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_TRUE(capture->Contains("[T" + std::to_string(t) + "]n " + std::to_string(kEach - 1)));
    }
}

// Flush returns only when every item pushed before it has been written, also
// while the log thread is in the middle of a pass over the last of them. Each
// round waits until the log thread has written all but one item of the round
// (it is then writing the last one, slowly: stacks are on) and flushes.
TEST_F(KorvoLoggingTest, FlushWaitsForItemsTheLogThreadIsWriting) {
    auto& p = KorvoLogging::Instance();
    KorvoCommon::KorvoLoggerSetting::EnableGlobalStackTrace();
    p.StartLogThread();
    constexpr int kThreads = 4, kEach = 4, kRounds = 12;
    constexpr int kPerRound = kThreads * kEach;  // one pass of the log thread
    for (int round = 0; round < kRounds; ++round) {
        // Each round counts from zero, so the waiting loop below cannot be satisfied by warnings
        // of the round before.
        capture->Clear();
        std::vector<std::thread> producers;
        for (int t = 0; t < kThreads; ++t) {
            producers.emplace_back([t, round] {
                for (int i = 0; i < kEach; ++i)
                    DL::Warn("round {0} thread {1} line {2}", round, t, i);
            });
        }
        for (auto& t : producers)
            t.join();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (capture->Count(LogType::Warning) < kPerRound - 1 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        // There is no wait between Flush and the count: the sixteenth warning must already be on
        // the console when Flush returns.
        p.Flush();
        ASSERT_EQ(capture->Count(LogType::Warning), kPerRound) << "round " << round;
    }
    p.StopLogThread();
}

}  // namespace
