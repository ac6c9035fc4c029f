#pragma once
// How the korvo executable ends: SIGINT and SIGTERM become a request to quit (the run
// finishes its frame, runs the application's quit, which saves, and prints its summary),
// and the exit status tells how the run went.

namespace app {

// Installs the handlers of SIGINT and SIGTERM (one that the starting process left ignored
// stays ignored). A handler only records the signal; a second signal of either kind ends
// the process at once, as without a handler. The executable installs them before its static
// initialisers run; calling this again changes nothing.
void InstallQuitSignals();

// The signal that asked the run to quit, or 0.
int QuitSignal();

// The exit status of a run that has ended: 128 + the quit signal (130 for SIGINT, 143 for
// SIGTERM); else 1 when the log file could not be written (the console reported it on
// stderr when it happened); else 0.
int RunExitStatus();

}  // namespace app
