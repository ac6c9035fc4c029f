/*
 * Sends each log message to the live captures, then to stderr and an optional file, depending on
 * the level and echo settings. All static functions share one process-wide state; its mutex keeps
 * lines from different threads whole and in the same order at every destination. Captures add
 * themselves to that state on construction and leave it on destruction. Locks are taken in one
 * order, console first and capture second, and new code must keep to it.
 */
#include "engine/LogConsole.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace engine {
namespace {

// The mutex guards every field except counts, which are atomic. Counts are indexed by the numeric
// value of LogType, so a new level needs a larger array.
struct ConsoleState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string filePath;
    std::string fileError;  // the first failed write since the file was opened
    bool echo = true;
    LogType minimum = LogType::Info;
    std::vector<LogCapture*> captures;
    std::array<std::atomic<int>, 3> counts{};
};

ConsoleState& State() {
    static ConsoleState* state = new ConsoleState();  // never destroyed: threads may log during exit
    return *state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Info:
            return "[Info] ";
        case LogType::Warning:
            return "[Warning] ";
        case LogType::Error:
            return "[Error] ";
    }
    return "";
}

}  // namespace

void LogConsole::Write(LogType type, std::string_view message) {
    auto& s = State();
    // Counted before any filtering, so messages below the minimum level still show up in Count.
    s.counts[static_cast<int>(type)].fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(s.mutex);
    bool echo = s.echo;
    // Captures come before the level check and so receive everything. A single quiet capture turns
    // echo off, but only in the local copy: the stored setting applies again once the capture is
    // gone.
    for (LogCapture* c : s.captures) {
        c->Record(type, message);
        if (!c->echo_) echo = false;
    }
    // Levels compare by enum order: with the minimum at Warning (1), an Info message (0) ends here
    // and reaches neither stderr nor the file.
    if (static_cast<int>(type) < static_cast<int>(s.minimum)) return;
    if (echo) {
        // The view need not end in a null character, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
    if (s.file) {
        // Flushing each line keeps it if the process dies, and brings out write errors that
        // buffering would otherwise hide until later.
        const bool written = std::fprintf(s.file, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()),
                                          message.data()) >= 0 &&
                             std::fflush(s.file) == 0;
        if (!written) {
            // Reported once, on stderr whatever the echo setting: the file is what failed.
            s.fileError = "cannot write the log file '" + s.filePath + "': " + std::strerror(errno);
            // Printed directly because Write would lock the mutex this thread already holds.
            std::fprintf(stderr, "[LogConsole] %s; no further lines go to it\n", s.fileError.c_str());
            std::fclose(s.file);
            s.file = nullptr;
        }
    }
}

bool LogConsole::SetLogFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a failed open leaves no file at all. Append mode keeps what
    // the new file already contains.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.filePath = path;
    s.fileError.clear();
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

std::string LogConsole::LogFileError() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.fileError;
}

void LogConsole::SetEchoToStderr(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void LogConsole::SetMinimumEchoLevel(LogType level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

int LogConsole::Count(LogType type) {
    return State().counts[static_cast<int>(type)].load();
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // From here on other threads may call Record, which is why this happens in the body, after the
    // members are constructed. The list holds the bare address, so a capture must not move.
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Taking the console lock waits for a Write in progress; afterwards no thread can reach this
    // capture, and its members can be destroyed.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Record(LogType type, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({type, std::string(message)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

// An empty text is found in every message, so it matches as soon as one entry exists.
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [type](const LogEntry& e) { return e.type == type; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void Debug::LogException(const std::exception& e) {
    LogConsole::Write(LogType::Error, e.what());
}

}  // namespace engine
