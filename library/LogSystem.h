#pragma once
// The core library's logging interface: library code logs through the static
// facade LogSystem without knowing where text goes. The sink installed at start
// (DefaultLogSystem) discards everything; the framework installs its own sink.
//
// Debug-only calls: LogSystem::Assert, Debug and DebugError exist in every build,
// but callers reach them through the KORVO_LOGSYSTEM_ASSERT, KORVO_LOGSYSTEM_DEBUG
// and KORVO_LOGSYSTEM_DEBUG_ERROR macros, which vanish together with the
// evaluation of their arguments in a build without DEBUG_MODE.

#include <atomic>
#include <memory>
#include <string>

namespace Korvo {

// A log sink. All arguments are finished texts (nothing is expanded); `tag` is a
// short label a sink may show with the message. Sinks must tolerate calls from any
// thread that logs.
class ILogSystem {
public:
    virtual ~ILogSystem() = default;
    virtual void Info(const std::string& content) = 0;
    virtual void Info(const std::string& tag, const std::string& content) = 0;
    virtual void Warn(const std::string& content) = 0;
    virtual void Warn(const std::string& tag, const std::string& content) = 0;
    virtual void Error(const std::string& content) = 0;
    virtual void Error(const std::string& tag, const std::string& content) = 0;
};

// The silent sink installed at start: every operation does nothing.
class DefaultLogSystem final : public ILogSystem {
public:
    void Info(const std::string&) override {}
    void Info(const std::string&, const std::string&) override {}
    void Warn(const std::string&) override {}
    void Warn(const std::string&, const std::string&) override {}
    void Error(const std::string&) override {}
    void Error(const std::string&, const std::string&) override {}
};

// The facade. Each call reads the current sink and forwards once; it adds no text,
// filter or time stamp of its own.
class LogSystem {
public:
    LogSystem() = delete;

    // The current sink (never null).
    static std::shared_ptr<ILogSystem> System() { return Slot().load(); }
    // Replaces the sink for all later calls; the old one is dropped. A null sink is
    // refused with ArgumentNullException("value"): a sink must always be installed.
    static void SetSystem(std::shared_ptr<ILogSystem> value);
    // Puts back the silent default sink (start-up state; used between tests).
    static void ResetSystem() { Slot().store(std::make_shared<DefaultLogSystem>()); }

    // Debug-only operations: call them through the KORVO_LOGSYSTEM_* macros below.
    static void Assert(bool condition, const std::string& content) {
        if (!condition) System()->Error(content);
    }
    static void Debug(const std::string& content) { System()->Info(content); }
    static void Debug(const std::string& tag, const std::string& content) { System()->Info(tag, content); }
    static void DebugError(const std::string& content) { System()->Error(content); }

    static void Info(const std::string& content) { System()->Info(content); }
    static void Info(const std::string& tag, const std::string& content) { System()->Info(tag, content); }
    static void Warn(const std::string& content) { System()->Warn(content); }
    static void Warn(const std::string& tag, const std::string& content) { System()->Warn(tag, content); }
    static void Error(const std::string& content) { System()->Error(content); }
    static void Error(const std::string& tag, const std::string& content) { System()->Error(tag, content); }

private:
    // The sink is read on every call, possibly from other threads, and written
    // rarely: an atomic shared pointer keeps a replaced sink alive for the calls
    // that already read it.
    static std::atomic<std::shared_ptr<ILogSystem>>& Slot();
};

}  // namespace Korvo

#if defined(DEBUG_MODE) && DEBUG_MODE
#define KORVO_LOGSYSTEM_ASSERT(condition, content) ::Korvo::LogSystem::Assert((condition), (content))
#define KORVO_LOGSYSTEM_DEBUG(...) ::Korvo::LogSystem::Debug(__VA_ARGS__)
#define KORVO_LOGSYSTEM_DEBUG_ERROR(content) ::Korvo::LogSystem::DebugError(content)
#else
// Without DEBUG_MODE the calls disappear and their arguments are never evaluated.
#define KORVO_LOGSYSTEM_ASSERT(condition, content) ((void)0)
#define KORVO_LOGSYSTEM_DEBUG(...) ((void)0)
#define KORVO_LOGSYSTEM_DEBUG_ERROR(content) ((void)0)
#endif
