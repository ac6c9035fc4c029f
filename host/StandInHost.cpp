/*
 * Answers the game's static calls in place of a real host and delivers messages to the game on
 * later frames. A call is looked up by class and method name, recorded, then answered by the next
 * scripted answer for its label or, with none waiting, by its registered handler; the result or
 * failure is written back into the record. The frame counter stamps the records and decides when
 * scheduled messages fall due, so time passes here only through OnFrame.
 */
#include "host/StandInHost.h"

#include <algorithm>
#include <utility>

#include "engine/LogConsole.h"
#include "engine/interop/HostException.h"
#include "engine/interop/HostInterop.h"

namespace host {

using engine::interop::HostException;

void StandInHost::Register(std::string className, std::string methodName, HostHandler handler,
                           std::string label) {
    // Must come before the next statement, which moves methodName away.
    if (label.empty()) label = methodName;
    classes_[std::move(className)][std::move(methodName)] = Method{std::move(handler), std::move(label)};
}

bool StandInHost::HasMethod(std::string_view className, std::string_view methodName) const {
    return FindMethod(className, methodName) != nullptr;
}

// The pointer leads into the table, and registering the same name again overwrites the Method
// behind it.
const StandInHost::Method* StandInHost::FindMethod(std::string_view className,
                                                   std::string_view methodName) const {
    auto cls = classes_.find(className);
    if (cls == classes_.end()) return nullptr;
    auto method = cls->second.find(methodName);
    return method == cls->second.end() ? nullptr : &method->second;
}

void StandInHost::Script(std::string_view label, ScriptedAnswer answer) {
    auto it = scripts_.find(label);
    if (it == scripts_.end()) it = scripts_.emplace(std::string(label), std::deque<ScriptedAnswer>()).first;
    it->second.push_back(std::move(answer));
}

void StandInHost::ClearScripts() {
    scripts_.clear();
}

std::vector<RecordedCall> StandInHost::CallsTo(std::string_view label) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : calls_)
        if (call.label == label) found.push_back(call);
    return found;
}

HostValue StandInHost::CallStatic(const HostCall& call) {
    const Method* method = FindMethod(call.className, call.methodName);
    const bool classKnown = classes_.find(call.className) != classes_.end();

    // Recorded before the handler runs, so calls made from inside a handler follow it.
    const std::size_t index = calls_.size();
    RecordedCall record;
    record.className = std::string(call.className);
    record.methodName = std::string(call.methodName);
    // An unregistered method is labelled with the name it was called by, which lets a script
    // answer it.
    record.label = method ? method->label : record.methodName;
    record.args.assign(call.args.begin(), call.args.end());
    record.returns = call.returns;
    record.tick = tick_;
    calls_.push_back(std::move(record));
    // Reaches the record by index because a nested call may grow calls_ and move its elements. It
    // never returns; the HostValue type only allows "return fail(...)".
    auto fail = [&](HostException::Reason reason, std::string message) -> HostValue {
        calls_[index].failure = message;
        throw HostException(reason, message);
    };

    auto script = scripts_.find(calls_[index].label);
    if (script != scripts_.end() && !script->second.empty()) {
        ScriptedAnswer answer = std::move(script->second.front());
        script->second.pop_front();
        // Non-empty failure text is what makes an answer a failure; either way the answer has left
        // the queue.
        if (!answer.failure.empty()) return fail(HostException::Reason::HostFailure, answer.failure);
        calls_[index].result = answer.value;
        return answer.value;
    }
    if (!method) {
        if (!classKnown)
            return fail(HostException::Reason::ClassNotFound,
                        "host class not found: " + calls_[index].className);
        return fail(HostException::Reason::MethodNotFound,
                    "host method not found: " + calls_[index].className + "." + calls_[index].methodName);
    }
    HostHandler handler = method->handler;  // the table may change while it runs
    try {
        HostValue result = handler(call);
        calls_[index].result = result;
        return result;
    } catch (const HostException& e) {
        // Rethrown as it is, so the reason survives, such as BadSignature for a missing argument.
        calls_[index].failure = e.what();
        throw;
    } catch (const std::exception& e) {
        return fail(HostException::Reason::HostFailure, e.what());
    }
}

void StandInHost::SendLater(int frames, std::string objectName, std::string method, std::string text) {
    // At tick 10, frames 0 and 1 both give dueTick 11, and frames 3 gives 13.
    scheduled_.push_back(
        Scheduled{tick_ + std::max(frames, 1), std::move(objectName), std::move(method), std::move(text)});
}

void StandInHost::OnFrame() {
    ++tick_;
    std::vector<Scheduled> due;
    // The due messages leave scheduled_ before the first is sent, so a SendLater made during
    // sending cannot disturb the loop, and its message waits for a later tick.
    auto firstLater = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                            [&](const Scheduled& s) { return s.dueTick <= tick_; });
    due.assign(std::make_move_iterator(scheduled_.begin()), std::make_move_iterator(firstLater));
    scheduled_.erase(scheduled_.begin(), firstLater);
    for (Scheduled& s : due)
        engine::interop::HostInterop::SendMessage(std::move(s.objectName), std::move(s.method),
                                                  std::move(s.text));
}

void StandInHost::WriteSystemLog(std::string_view tag, std::string_view text) {
    std::string line = tag.empty() ? std::string(text) : std::string(tag) + ": " + std::string(text);
    engine::Debug::Log("[host] " + line);
    // Kept without the "[host] " prefix, which only the console line carries.
    systemLog_.push_back(std::move(line));
}

}  // namespace host
