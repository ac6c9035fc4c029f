#pragma once
// StandInHost: a host program of our own behind the engine's interop seam, for
// the desktop build and for tests. It answers static calls with C++ handlers
// registered under class and method names, records every call, lets a test
// script the next answers of a method, and sends messages to the game on later
// frames. Nothing leaves the machine.
//
// Main thread only (the seam calls it from the calling thread, which for the
// game is the frame thread).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/interop/Host.h"

namespace host {

using engine::interop::HostCall;
using engine::interop::HostReturn;
using engine::interop::HostValue;

// A handler answers one call; its result must be of the declared kind.
using HostHandler = std::function<HostValue(const HostCall&)>;

// One call the host received, with its answer or the failure it raised.
struct RecordedCall {
    std::string className;
    std::string methodName;
    std::string label;  // the name the handler was registered with for scripts and searches
    std::vector<HostValue> args;
    HostReturn returns = HostReturn::Void;
    HostValue result;
    std::string failure;  // empty when the call succeeded
    int64_t tick = 0;     // the host's frame count when the call came
};

// A scripted answer: a value, or a failure raised as HostException(HostFailure).
struct ScriptedAnswer {
    HostValue value;
    std::string failure;
    static ScriptedAnswer Value(HostValue value) { return {std::move(value), {}}; }
    static ScriptedAnswer Fail(std::string message) { return {{}, std::move(message)}; }
};

class StandInHost : public engine::interop::Host {
public:
    StandInHost() = default;
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    // Answers calls of `methodName` on `className` with `handler` (replacing an
    // earlier one). `label` names the method in scripts and records; by default
    // the method name itself (a host whose names are renamed registers the plain
    // name as label).
    void Register(std::string className, std::string methodName, HostHandler handler, std::string label = {});
    bool HasMethod(std::string_view className, std::string_view methodName) const;

    // The next calls of the method labelled `label` answer these, in order,
    // instead of its handler; when they are used up the handler answers again.
    // A call of a label without a handler can be scripted too.
    void Script(std::string_view label, ScriptedAnswer answer);
    void ClearScripts();

    // Every call so far, in order; those of one label.
    const std::vector<RecordedCall>& Calls() const { return calls_; }
    std::vector<RecordedCall> CallsTo(std::string_view label) const;
    void ClearCalls() { calls_.clear(); }

    // Sends a message to the game `frames` host frames from now (1: at the start
    // of the next frame; 0 counts as 1). Messages due in one frame go in the order
    // they were scheduled.
    void SendLater(int frames, std::string objectName, std::string method, std::string text);
    int PendingSends() const { return static_cast<int>(scheduled_.size()); }

    // Lines written to the system log.
    const std::vector<std::string>& SystemLog() const { return systemLog_; }
    // Frames this host has seen (OnFrame calls).
    int64_t tick() const { return tick_; }

    // Keeps an object alive as long as the host (services whose handlers point into it).
    void Keep(std::shared_ptr<void> service) { services_.push_back(std::move(service)); }

    HostValue CallStatic(const HostCall& call) override;
    void OnFrame() override;
    void WriteSystemLog(std::string_view tag, std::string_view text) override;

private:
    struct Method {
        HostHandler handler;
        std::string label;
    };
    struct Scheduled {
        int64_t dueTick;
        std::string objectName;
        std::string method;
        std::string text;
    };

    const Method* FindMethod(std::string_view className, std::string_view methodName) const;

    std::map<std::string, std::map<std::string, Method, std::less<>>, std::less<>> classes_;
    std::map<std::string, std::deque<ScriptedAnswer>, std::less<>> scripts_;
    std::vector<RecordedCall> calls_;
    std::vector<Scheduled> scheduled_;
    std::vector<std::string> systemLog_;
    std::vector<std::shared_ptr<void>> services_;
    int64_t tick_ = 0;
};

}  // namespace host
