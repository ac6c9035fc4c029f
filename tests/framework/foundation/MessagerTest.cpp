/*
 * Tests a message channel that maps enumeration keys to listeners with or without one piece of
 * data. The first data listener on a key fixes the data type, and later use with another type is
 * reported through the log instead of being thrown. The tests therefore check two things: what the
 * listener saw, and which error lines were captured after flushing the logger. The last test
 * checks how the key is named in such an error.
 */
#include "framework/foundation/Messager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gen/Shared.h"
#include "engine/LogConsole.h"
#include "framework/foundation/logging/KorvoLogging.h"
#include "framework/runtime/EGameModeType.h"
#include "library/Direction.h"

namespace {

enum class Msg { Start, Hit };
// Supplies the member names that appear in the error text. The enumeration below has no such table
// and is reported by number.
KORVO_ENUM_NAMES(Msg, Start, Hit)

enum class Unnamed { A, B };

struct Listener {
    std::vector<std::string> seen;
    void OnStart() { seen.push_back("start"); }
    void OnInt(int v) { seen.push_back("int " + std::to_string(v)); }
    void OnText(std::string v) { seen.push_back("text " + v); }
};

class MessagerTest : public ::testing::Test {
protected:
    void SetUp() override { KorvoCommon::KorvoLogging::Instance().Flush(); }
    // The error messages the channel reported since the last call (without their stack block).
    std::vector<std::string> Errors() {
        // Messages may still be waiting in the logger, so they must be flushed before the capture
        // is read.
        KorvoCommon::KorvoLogging::Instance().Flush();
        std::vector<std::string> out;
        for (auto& m : capture.Messages(engine::LogType::Error))
            out.push_back(m.substr(0, m.find('\n')));
        // Emptied so that the next call returns just the errors that came after this one.
        capture.Clear();
        return out;
    }
    engine::LogCapture capture;
    KorvoCommon::Messager<Msg> channel;
    Listener l;
};

TEST_F(MessagerTest, WithAndWithoutDataAreSeparate) {
    channel.Send(Msg::Start);  // nobody listens: nothing happens
    channel.Send(Msg::Start, 1);
    channel.AddListener(Msg::Start, lang::Action<>(&l, &Listener::OnStart));
    channel.AddListener(Msg::Start, lang::Action<int>(&l, &Listener::OnInt));
    channel.Send(Msg::Start);
    channel.Send(Msg::Start, 5);
    // Both listeners share one key, yet each send reaches just the one whose signature matches.
    EXPECT_EQ(l.seen, (std::vector<std::string>{"start", "int 5"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MessagerTest, RemovingTheLastListenerKeepsTheEntry) {
    lang::Action<int> h(&l, &Listener::OnInt);
    channel.AddListener(Msg::Hit, h);
    channel.AddListener(Msg::Hit, h);
    // The handler was added twice, and a newly built equal delegate removes one of the two. The
    // send of 1 is thus seen once, and the send of 2 not at all.
    channel.RemoveListener(Msg::Hit, lang::Action<int>(&l, &Listener::OnInt));
    channel.Send(Msg::Hit, 1);
    channel.RemoveListener(Msg::Hit, h);
    channel.Send(Msg::Hit, 2);
    EXPECT_EQ(l.seen, (std::vector<std::string>{"int 1"}));
    EXPECT_TRUE(Errors().empty());
    // The key keeps its data type: a string listener is still refused.
    channel.AddListener(Msg::Hit, lang::Action<std::string>(&l, &Listener::OnText));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<color=#000000>消息参数类型错误 [Hit]</color>"}));
}

TEST_F(MessagerTest, ADataTypeMismatchIsReported) {
    channel.AddListener(Msg::Hit, lang::Action<int>(&l, &Listener::OnInt));
    channel.AddListener(Msg::Hit, lang::Action<std::string>(&l, &Listener::OnText));
    channel.Send(Msg::Hit, std::string("x"));
    channel.RemoveListener(Msg::Hit, lang::Action<std::string>(&l, &Listener::OnText));  // silent
    // One error comes from adding the string listener and one from sending a string. The refused
    // listener was not stored, so the int listener keeps working.
    EXPECT_EQ(Errors().size(), 2u);
    channel.Send(Msg::Hit, 3);
    EXPECT_EQ(l.seen, (std::vector<std::string>{"int 3"}));

    // Clearing the channel also forgets the data type of the key, so a string listener is accepted
    // afterwards.
    channel.ClearEventDict();
    channel.AddListener(Msg::Hit, lang::Action<std::string>(&l, &Listener::OnText));
    channel.Send(Msg::Hit, std::string("y"));
    EXPECT_EQ(l.seen.back(), "text y");
    EXPECT_TRUE(Errors().empty());
}

// The error text of a data-type mismatch on `key` of a fresh channel.
template <class E>
std::string MismatchText(E key) {
    KorvoCommon::Messager<E> channel;
    Listener l;
    engine::LogCapture capture;
    channel.AddListener(key, lang::Action<int>(&l, &Listener::OnInt));
    // The int listener has fixed the type, so sending a string provokes the error whose first line
    // is returned. An empty result means that nothing was reported.
    channel.Send(key, std::string("x"));
    KorvoCommon::KorvoLogging::Instance().Flush();
    const auto errors = capture.Messages(engine::LogType::Error);
    return errors.empty() ? std::string() : errors.front().substr(0, errors.front().find('\n'));
}

TEST_F(MessagerTest, EveryKeyEnumerationIsNamedFromItsTable) {
    const std::string open = "<color=#000000>消息参数类型错误 [", close = "]</color>";
    EXPECT_EQ(MismatchText(Msg::Hit), open + "Hit" + close);                       // declared by the macro
    EXPECT_EQ(MismatchText(cfg::E_Currency::Coin), open + "Coin" + close);         // a generated table
    EXPECT_EQ(MismatchText(Korvo::E_Direction::LeftUp), open + "LeftUp" + close);  // a library enumeration
    EXPECT_EQ(MismatchText(EGameModeType::FightDragon), open + "FightDragon" + close);
    // Without a name for the value the text falls back to the number: 7 lies outside the table,
    // and B is the second member, hence 1.
    EXPECT_EQ(MismatchText(static_cast<Msg>(7)), open + "7" + close);  // no such member
    EXPECT_EQ(MismatchText(Unnamed::B), open + "1" + close);           // no table at all
}

}  // namespace
