#pragma once
// The engine's log console: information, warning and error lines, written to
// stderr and optionally to a file. Thread-safe: the framework's log thread and
// the HTTP worker write to it as well as the main thread. Tests capture it.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error };

struct LogEntry {
    LogType type;
    std::string message;
};

class LogConsole {
public:
    // Writes one message at the given level. Safe from any thread.
    static void Write(LogType type, std::string_view message);

    // Also appends every message to this file (empty path: stop). Returns false
    // when the file cannot be opened; the console keeps writing to stderr. The first
    // line that cannot be written (a full disk) is reported on stderr, and the file
    // is closed.
    static bool SetLogFile(const std::string& path);
    // That first write failure since SetLogFile, naming the file and the reason;
    // empty while every line was written.
    static std::string LogFileError();
    // Whether messages are echoed to stderr (on by default).
    static void SetEchoToStderr(bool echo);
    // Messages below this level are not echoed to stderr or the file (captures still see them).
    static void SetMinimumEchoLevel(LogType level);

    // Counts of messages written since start-up, per level.
    static int Count(LogType type);
};

// Records what the console receives while it is alive; nested captures each see
// every message. Stderr echo is suppressed while any capture is alive unless
// `echo` is true.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogType type) const;
    // True when some captured message of that level contains `text`.
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    int Count(LogType type) const;
    void Clear();

private:
    friend class LogConsole;
    void Record(LogType type, std::string_view message);
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    bool echo_;
};

// The usual engine entry points.
namespace Debug {
inline void Log(std::string_view message) {
    LogConsole::Write(LogType::Info, message);
}
inline void LogWarning(std::string_view message) {
    LogConsole::Write(LogType::Warning, message);
}
inline void LogError(std::string_view message) {
    LogConsole::Write(LogType::Error, message);
}
// Writes an exception's text at error level.
void LogException(const std::exception& e);
}  // namespace Debug

}  // namespace engine
