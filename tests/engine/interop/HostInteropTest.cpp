// The engine's seam to the host: static calls, messages delivered inside a frame, the system log.
#include "engine/interop/HostInterop.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/interop/HostException.h"
#include "engine/interop/MessageReceiver.h"
#include "lang/Exceptions.h"
#include "tests/support/EngineTest.h"

using engine::interop::HostCall;
using engine::interop::HostException;
using engine::interop::HostInterop;
using engine::interop::HostReturn;
using engine::interop::HostValue;

namespace {

// Answers every call with `answer` and remembers what it got; OnFrame sends `onFrame` messages.
class FakeHost : public engine::interop::Host {
public:
    // Returned unchanged whatever the call asked for, which lets a test hand back a value of the
    // wrong kind.
    HostValue answer;
    std::vector<std::string> calls;
    std::vector<std::string> systemLog;
    // Texts to send from the next OnFrame. They are cleared once sent, so they go out in a single
    // frame.
    std::vector<std::string> onFrame;
    int frames = 0;

    // Flattens the call to one comparable line, with text arguments in quotes and the declared
    // result at the end: "x", true and 7 passed to a text call give com.a.B.m("x",true,7)->text.
    HostValue CallStatic(const HostCall& call) override {
        std::string line = std::string(call.className) + "." + std::string(call.methodName) + "(";
        for (std::size_t i = 0; i < call.args.size(); ++i)
            line += (i ? "," : "") + call.args[i].ToString();
        calls.push_back(line + ")->" + std::string(engine::interop::ReturnName(call.returns)));
        return answer;
    }
    void OnFrame() override {
        ++frames;
        for (const std::string& text : onFrame)
            HostInterop::SendMessage("Receiver", "Take", text);
        onFrame.clear();
    }
    // The bar keeps tag and text apart, so an empty tag still shows, as in "|line".
    void WriteSystemLog(std::string_view tag, std::string_view text) override {
        systemLog.push_back(std::string(tag) + "|" + std::string(text));
    }
};

// Takes "Take" (and "Throw", which fails); records each text with whether a frame was running.
class Receiver : public engine::MonoBehaviour, public engine::interop::MessageReceiver {
public:
    std::vector<std::string> got;
    // Sticky: a single message taken outside a step turns it false for good. It also stays true
    // when nothing arrives, so check it together with `got`.
    bool allInsideFrame = true;
    // The outcomes differ for the sender's log: false means the method is unknown here, while an
    // exception means it was found and failed.
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        if (method == "Throw") throw lang::InvalidOperationException("receiver failed");
        if (method != "Take") return false;
        allInsideFrame = allInsideFrame && engine::Engine::IsInStep();
        got.push_back(text);
        // Sends from inside a delivery, to show that the new message is put off to a later frame.
        if (text == "echo") HostInterop::SendMessage("Receiver", "Take", "echoed");
        return true;
    }
};

class HostInteropTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // HostInterop keeps its state in statics, so it is reset at both ends of a test to keep a
        // host or queued messages from carrying over.
        HostInterop::ResetForTests();
        host = std::make_shared<FakeHost>();
        HostInterop::SetHost(host);
        receiver = engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
    }
    void TearDown() override {
        HostInterop::ResetForTests();
        EngineTest::TearDown();
    }
    // Shared with HostInterop. This reference keeps the fake readable after a test has called
    // SetHost(nullptr).
    std::shared_ptr<FakeHost> host;
    // Belongs to its game object, not to the fixture. After an engine reset, use a newly created
    // receiver instead.
    Receiver* receiver = nullptr;
};

// The variant that is called fixes the declared result: text, bool or void. The host sees it, and
// its answer must match.
TEST_F(HostInteropTest, CallsReachTheHostWithTheirArgumentsAndDeclaredResult) {
    host->answer = HostValue("ok");
    EXPECT_EQ(HostInterop::CallStaticText("com.a.B", "m", {"x", true, 7}), "ok");
    host->answer = HostValue(true);
    EXPECT_TRUE(HostInterop::CallStaticBool("com.a.B", "has", {"place"}));
    // An empty value is the right answer to a void call.
    host->answer = HostValue();
    HostInterop::CallStatic("com.a.B", "none");
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"com.a.B.m(\"x\",true,7)->text", "com.a.B.has(\"place\")->bool",
                                        "com.a.B.none()->void"}));
}

TEST_F(HostInteropTest, AnAnswerOfTheWrongKindOrAnEmptyArgumentIsAnError) {
    host->answer = HostValue(true);
    // Caught by hand rather than with EXPECT_THROW, because the reason and the message, which must
    // name the class and method, are checked too.
    try {
        HostInterop::CallStaticText("com.a.B", "m");
        FAIL() << "a bool answer to a text call was accepted";
    } catch (const HostException& e) {
        EXPECT_EQ(e.reason(), HostException::Reason::BadSignature);
        EXPECT_NE(std::string(e.what()).find("com.a.B.m"), std::string::npos);
    }
    host->answer = HostValue("text");
    // A void call is just as strict: an answer that carries text is refused.
    EXPECT_THROW(HostInterop::CallStatic("com.a.B", "m"), HostException);
    EXPECT_THROW(HostInterop::CallStatic("com.a.B", "m", {HostValue()}), lang::ArgumentException);
    // The two recorded calls are the text and the void one. Their answers could be judged only
    // after the host had returned, whereas arguments are checked beforehand.
    EXPECT_EQ(host->calls.size(), 2U);  // the empty argument never reached the host
}

// Having no host raises the same exception type as a failing call, so callers need no separate
// check for it.
TEST_F(HostInteropTest, WithoutAHostEveryCallFailsAsAnUnknownClass) {
    HostInterop::SetHost(nullptr);
    try {
        HostInterop::CallStaticBool("com.a.B", "has");
        FAIL() << "a call without a host succeeded";
    } catch (const HostException& e) {
        EXPECT_EQ(e.reason(), HostException::Reason::ClassNotFound);
    }
}

TEST_F(HostInteropTest, MessagesArriveInsideTheNextFrameInSendingOrder) {
    HostInterop::SendMessage("Receiver", "Take", "one");
    HostInterop::SendMessage("Receiver", "Take", "two");
    // Sending only queues. The receiver sees nothing until a frame runs.
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(HostInterop::PendingMessages(), 2);
    Step();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(receiver->allInsideFrame);
}

// A delivery handles just what was queued when it began. If it ran until the queue was empty,
// "echoed" would arrive in the first step, and receivers that answer each other could keep a frame
// from ending.
TEST_F(HostInteropTest, AMessageSentWhileDeliveringWaitsForTheNextFrame) {
    HostInterop::SendMessage("Receiver", "Take", "echo");
    Step();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"echo"}));
    Step();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"echo", "echoed"}));
}

// The host's OnFrame comes before message delivery within a step. With the order swapped, this
// text would arrive one frame late.
TEST_F(HostInteropTest, WhatTheHostSendsInItsFrameStepArrivesInThatFrame) {
    host->onFrame = {"from the host"};
    Step();
    EXPECT_EQ(host->frames, 1);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"from the host"}));
}

// The first four messages fail in different ways: no such object, an object without a receiver, an
// unknown method, and a receiver that throws. The fifth shows that the queue moves on.
TEST_F(HostInteropTest, UndeliverableAndFailingMessagesAreLoggedAndTheNextStillArrives) {
    engine::GameObject::Create("Plain");
    HostInterop::SendMessage("Nobody", "Take", "lost");
    HostInterop::SendMessage("Plain", "Take", "lost");
    HostInterop::SendMessage("Receiver", "Unknown", "lost");
    HostInterop::SendMessage("Receiver", "Throw", "fails");
    HostInterop::SendMessage("Receiver", "Take", "after");
    // Opened after the sends and before the Step, since problems are found at delivery rather than
    // when sending.
    engine::LogCapture log;
    Step();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no active object named 'Nobody'"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "object 'Plain' has no receiver"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'Unknown' dropped"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "receiver failed"));
    EXPECT_FALSE(log.Contains("'Throw' dropped"));  // it had the method: its failure is the news
}

TEST_F(HostInteropTest, AMessageFromAnotherThreadArrivesAtTheNextFrame) {
    std::thread sender([] { HostInterop::SendMessage("Receiver", "Take", "threaded"); });
    // Joining first guarantees that the message is queued before the frame starts. Otherwise the
    // test would race with the sender.
    sender.join();
    Step();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"threaded"}));
}

TEST_F(HostInteropTest, AnEngineResetDropsQueuedMessages) {
    HostInterop::SendMessage("Receiver", "Take", "stale");
    engine::Engine::Reset();
    EXPECT_EQ(HostInterop::PendingMessages(), 0);
    // Has the name the stale message was addressed to, so a message that survived the reset would
    // show up in `fresh->got` ahead of "fresh".
    auto* fresh = engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
    HostInterop::SendMessage("Receiver", "Take", "fresh");
    Step();
    EXPECT_EQ(fresh->got, (std::vector<std::string>{"fresh"}));
}

TEST_F(HostInteropTest, TheSystemLogGoesToTheHostOrElseToTheConsole) {
    HostInterop::WriteSystemLog("", "line");
    EXPECT_EQ(host->systemLog, (std::vector<std::string>{"|line"}));
    HostInterop::SetHost(nullptr);
    engine::LogCapture log;
    HostInterop::WriteSystemLog("tag", "console line");
    // Without a host, the tag becomes a prefix of an Info line in the engine's console.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "tag: console line"));
}

}  // namespace
