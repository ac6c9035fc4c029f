#include "app/QuitSignals.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "engine/LogConsole.h"

namespace app {
namespace {

volatile std::sig_atomic_t quitSignal = 0;

constexpr const char* kEarlySignalVariable = "KORVO_TEST_EARLY_SIGNAL";

extern "C" void OnQuitSignal(int signal) {
    quitSignal = signal;
}

}  // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the default action again for a second signal
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction previous {};
        // A signal ignored by whoever started us (a background job, nohup) stays ignored.
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

namespace {

// Installed before any other static initialiser runs (and so before anything touches the
// data directory): a signal in the first moments of the process is a quit request too.
[[gnu::constructor(101)]] void InstallQuitSignalsEarly() {
    InstallQuitSignals();
    // For the exit tests: KORVO_TEST_EARLY_SIGNAL=INT or TERM raises that signal here, the
    // earliest moment a signal can reach the process with the handlers in place.
    if (const char* early = std::getenv(kEarlySignalVariable)) {
        if (std::strcmp(early, "INT") == 0) std::raise(SIGINT);
        if (std::strcmp(early, "TERM") == 0) std::raise(SIGTERM);
    }
}

}  // namespace

int QuitSignal() {
    return quitSignal;
}

int RunExitStatus() {
    if (quitSignal != 0) return 128 + quitSignal;
    return engine::LogConsole::LogFileError().empty() ? 0 : 1;
}

}  // namespace app
