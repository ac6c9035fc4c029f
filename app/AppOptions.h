#pragma once
// Command-line options of the korvo executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    int64_t frames = 600;  // frames to step before exiting (headless; a window runs until closed)
    bool framesGiven = false;
    uint32_t seed = 0;     // global random seed (0: from the clock)
    bool seedGiven = false;
    std::string dataDir;             // overrides the user data directory
    std::string assetsDir;           // overrides the folder of the game's assets
    std::string logFile;             // also write the log console to this file
    float frameTime = 1.0f / 60.0f;  // seconds per simulated frame, at most Time::maximumDeltaTime()
    bool help = false;
    // The window: opened when a display is there, unless headless; insisted on with --window.
    bool window = false;
    bool headless = false;
    bool software = false;  // the software renderer even where a hardware one is there
    int32_t width = 540;    // the window's first size
    int32_t height = 960;
    bool sizeGiven = false;
};

// Parses argv. On a bad option returns nothing and sets `error` to a message
// that names the option.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

// The text of --help.
std::string AppUsage();

}  // namespace app
