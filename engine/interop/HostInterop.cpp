/*
 * Carries static calls out to the installed host and queued messages back to game objects, both
 * through one shared State. A call runs straight through on the caller's thread: Call checks the
 * arguments, takes a reference to the host, runs it and checks the kind of the answer. A message
 * is only appended to the queue by SendMessage; InteropSystem drains that queue on the main thread
 * at frame start. Nothing is delivered until EnsureSystem has put that system into the frame, so
 * SetHost, SendMessage and calls made on the main thread all go through it.
 */
#include "engine/interop/HostInterop.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/MainThread.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/interop/HostException.h"
#include "engine/interop/MessageReceiver.h"
#include "lang/Exceptions.h"

#ifndef KORVO_ENGINE_VERSION
#define KORVO_ENGINE_VERSION "0.0.0"
#endif

namespace engine::interop {

namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

class InteropSystem;

// The mutex guards host and queue, which other threads may touch. It is not recursive, so host and
// receiver code is called with it released.
struct State {
    std::mutex mutex;
    std::shared_ptr<Host> host;
    std::vector<Message> queue;
    InteropSystem* system = nullptr;  // main thread only
};

State& S() {
    static State* state = new State();  // never destroyed: a host thread may still send at exit
    return *state;
}

void DeliverQueued();

// Joins the frame: lets the host send what has fallen due, then delivers the queue.
class InteropSystem final : public EngineSystem {
public:
    static constexpr int kOrder = -150;  // before assets and input: host news first

    void OnFrameStart() override {
        // The local shared_ptr keeps this host alive through OnFrame even if SetHost replaces it
        // meanwhile.
        std::shared_ptr<Host> host = HostInterop::GetHost();
        if (host) {
            // A standard exception from the host ends here, so the messages already queued are
            // still delivered this frame.
            try {
                host->OnFrame();
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Host frame step failed: ") + e.what());
            }
        }
        // Runs after OnFrame, so what the host sends from there on this thread arrives in the same
        // frame.
        DeliverQueued();
    }
    void OnEngineReset() override {
        auto& s = S();
        // Forgetting the system lets the next EnsureSystem add a new one; the installed host
        // stays.
        if (s.system == this) s.system = nullptr;
        std::lock_guard<std::mutex> lock(s.mutex);
        s.queue.clear();
    }
    ~InteropSystem() override {
        // The comparison keeps a system destroyed late from wiping the registration of its
        // successor.
        if (S().system == this) S().system = nullptr;
    }
};

// Joins the frame once per engine life; from another thread, at the next drain.
void EnsureSystem() {
    if (!MainThread::IsMainThread()) {
        // Several threads may post this before the main thread drains. The first run adds the
        // system and the later ones find it set, so duplicates do no harm.
        MainThread::Post([] { EnsureSystem(); });
        return;
    }
    auto& s = S();
    if (!s.system) s.system = Engine::AddSystem<InteropSystem>(InteropSystem::kOrder);
}

void Deliver(const Message& message) {
    GameObject* target = GameObject::Find(message.objectName);
    if (!target) {
        Debug::LogWarning("Host message '" + message.method + "' dropped: no active object named '" +
                          message.objectName + "'");
        return;
    }
    bool taken = false;
    MonoBehaviour::Deliver(target, [&](MonoBehaviour* behaviour) {
        // MessageReceiver is not a base of MonoBehaviour, so only a dynamic_cast can find it on
        // the concrete component; behaviours without it are skipped.
        auto* receiver = dynamic_cast<MessageReceiver*>(behaviour);
        if (!receiver) return;
        try {
            // One receiver taking the message does not end the search: later behaviours are
            // offered it too, and the flag only decides on the warning below.
            if (receiver->ReceiveMessage(message.method, message.text)) taken = true;
        } catch (...) {
            taken = true;  // it has the method; Deliver logs the failure
            throw;
        }
    });
    if (!taken)
        Debug::LogWarning("Host message '" + message.method + "' dropped: object '" + message.objectName +
                          "' has no receiver of it");
}

void DeliverQueued() {
    // The queue is swapped out under the lock and delivered without it. A receiver may call
    // SendMessage, which locks the same mutex and would deadlock otherwise; its message lands in
    // the emptied queue, not in this batch.
    std::vector<Message> batch;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        batch.swap(S().queue);
    }
    for (const Message& message : batch)
        Deliver(message);
}

HostValue Call(std::string_view className, std::string_view methodName, std::span<const HostValue> args,
               HostReturn returns) {
    for (const HostValue& arg : args)
        if (arg.IsNone()) throw lang::ArgumentException("a host call argument has no value", "args");
    if (MainThread::IsMainThread()) EnsureSystem();
    // GetHost has released the lock by the time the host runs, so the host may call SendMessage
    // from within the call.
    std::shared_ptr<Host> host = HostInterop::GetHost();
    if (!host)
        throw HostException(HostException::Reason::ClassNotFound,
                            "host class not found: " + std::string(className) + " (no host installed)");
    HostValue result = host->CallStatic(HostCall{className, methodName, args, returns});
    // An integer answer fits no declared return. A Void call must answer with no value: a text
    // there throws BadSignature, saying it answered text where void was declared.
    const HostValue::Kind wanted = returns == HostReturn::Text   ? HostValue::Kind::Text
                                   : returns == HostReturn::Bool ? HostValue::Kind::Bool
                                                                 : HostValue::Kind::None;
    if (result.kind() != wanted)
        throw HostException(HostException::Reason::BadSignature,
                            "host method " + std::string(className) + "." + std::string(methodName) +
                                " answered " + std::string(KindName(result.kind())) + " where " +
                                std::string(ReturnName(returns)) + " was declared");
    return result;
}

void WriteToConsole(std::string_view tag, std::string_view text) {
    if (tag.empty())
        Debug::Log(text);
    else
        Debug::Log(std::string(tag) + ": " + std::string(text));
}

}  // namespace

void Host::WriteSystemLog(std::string_view tag, std::string_view text) {
    WriteToConsole(tag, text);
}

void HostInterop::SetHost(std::shared_ptr<Host> host) {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().host = std::move(host);
    }
    // OnFrame depends on the system being in the frame, even before the first call or message.
    EnsureSystem();
}

std::shared_ptr<Host> HostInterop::GetHost() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().host;
}

void HostInterop::CallStatic(std::string_view className, std::string_view methodName,
                             std::span<const HostValue> args) {
    Call(className, methodName, args, HostReturn::Void);
}

std::string HostInterop::CallStaticText(std::string_view className, std::string_view methodName,
                                        std::span<const HostValue> args) {
    // AsText returns a reference into the temporary from Call; returning by value copies the text
    // before that temporary is destroyed.
    return Call(className, methodName, args, HostReturn::Text).AsText();
}

bool HostInterop::CallStaticBool(std::string_view className, std::string_view methodName,
                                 std::span<const HostValue> args) {
    return Call(className, methodName, args, HostReturn::Bool).AsBool();
}

void HostInterop::SendMessage(std::string objectName, std::string method, std::string text) {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().queue.push_back(Message{std::move(objectName), std::move(method), std::move(text)});
    }
    EnsureSystem();
}

// During a delivery this counts only messages sent since the swap, not the rest of the running
// batch.
int HostInterop::PendingMessages() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return static_cast<int>(S().queue.size());
}

void HostInterop::WriteSystemLog(std::string_view tag, std::string_view text) {
    std::shared_ptr<Host> host = GetHost();
    if (host)
        host->WriteSystemLog(tag, text);
    else
        WriteToConsole(tag, text);
}

void HostInterop::ResetForTests() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().host.reset();
    S().queue.clear();
}

std::string_view EngineVersion() {
    return KORVO_ENGINE_VERSION;
}

}  // namespace engine::interop
