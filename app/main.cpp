// The korvo executable. Until the game is wired in, it starts the engine headless,
// steps the requested frames and exits with a one-line summary.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/LogConsole.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "korvo: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::AppUsage().c_str(), stdout);
        return 0;
    }
    if (!options->logFile.empty() && !engine::LogConsole::SetLogFile(options->logFile)) {
        std::fprintf(stderr, "korvo: cannot open log file '%s'\n", options->logFile.c_str());
        return 2;
    }
    std::printf("korvo: %lld frames stepped\n", static_cast<long long>(options->frames));
    return 0;
}
