/*
 * Turns the argument strings into an AppOptions value and builds the help text. Parsing is one
 * left-to-right pass that starts from the struct's defaults and overwrites fields as options are
 * met, so a repeated option keeps its last value. The first bad argument ends the pass with a
 * message in `error` and no options, which means a half-filled result never reaches the caller.
 * The frame-time check and both texts that state its limit read that limit from the engine.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"
#include "lang/Format.h"

namespace app {
namespace {

// The number must fill the whole text: "12x" parses 12 but stops at the x, so it is refused, as
// are an empty text, a leading space or plus sign, and a value too large for T. `out` may already
// be changed when trailing characters cause the refusal.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// The engine's longest frame (Time::maximumDeltaTime, a float) in the shortest text that
// reads back as the same float, so that the value shown is accepted.
std::string LongestFrameText() {
    return lang::ToText(engine::Time::maximumDeltaTime());
}

}  // namespace

// The defaults quoted here are plain text, so a changed initialiser in AppOptions needs the same
// change here.
std::string AppUsage() {
    return "usage: korvo [options]\n"
           "  --frames N        frames to step before exiting (default 600)\n"
           "  --frame-time S    seconds per frame, above 0 and at most " +
           LongestFrameText() +
           ",\n"
           "                    the engine's longest frame (default 0.0166667)\n"
           "  --seed N          seed of the global random generator\n"
           "  --data-dir DIR    directory of stored settings and save data\n"
           "  --assets-dir DIR  folder of the game's assets (default: the repository's assets/)\n"
           "  --log-file FILE   also write the log to FILE\n"
           "  --window          insist on a window (an error without a display)\n"
           "  --headless        never open a window (without either: a window when a display is there)\n"
           "  --software        draw with the software renderer\n"
           "  --size WxH        the window's first size in pixels (default 540x960); the game sees\n"
           "                    a screen 1920 pixels high of the window's aspect, scaled to it\n"
           "  --help            show this text\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on to the value, so the loop does not read it as an option. The next argument
        // is taken whatever it looks like, even with leading dashes.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string("option ") + name + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // Parsing goes on after this, so a bad option later in the line still gives an error
        // instead of the help.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            if (!ParseInteger(*v, o.frames) || o.frames < 0) {
                error = "option --frames needs a non-negative integer, got '" + *v + "'";
                return std::nullopt;
            }
            // Tells a typed 600 from the default 600: main lets a window run until closed unless a
            // count was given.
            o.framesGiven = true;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return std::nullopt;
            if (!ParseInteger(*v, o.seed)) {
                error = "option --seed needs an unsigned 32-bit integer, got '" + *v + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--frame-time") {
            const std::string* v = value("--frame-time");
            if (!v) return std::nullopt;
            char* end = nullptr;
            float t = std::strtof(v->c_str(), &end);
            // strtof accepts "nan", and NaN would pass both range comparisons, hence the isfinite
            // test. The `end` tests refuse text without a number and trailing characters such as
            // "0.01s".
            if (end == v->c_str() || *end != '\0' || !std::isfinite(t) || t <= 0.0f ||
                t > engine::Time::maximumDeltaTime()) {
                error = "option --frame-time needs seconds above 0 and at most " + LongestFrameText() +
                        ", got '" + *v + "'";
                return std::nullopt;
            }
            o.frameTime = t;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--assets-dir") {
            const std::string* v = value("--assets-dir");
            if (!v) return std::nullopt;
            o.assetsDir = *v;
        } else if (a == "--log-file") {
            const std::string* v = value("--log-file");
            if (!v) return std::nullopt;
            o.logFile = *v;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--software") {
            o.software = true;
        } else if (a == "--size") {
            const std::string* v = value("--size");
            if (!v) return std::nullopt;
            const size_t x = v->find('x');
            // For "540x960" the x is at 3, giving "540" and "960". The npos test must come first,
            // because npos + 1 wraps to 0. A second x stays in the height text and fails there.
            if (x == std::string::npos || !ParseInteger(v->substr(0, x), o.width) ||
                !ParseInteger(v->substr(x + 1), o.height) || o.width <= 0 || o.height <= 0 || o.width > 16384 ||
                o.height > 16384) {
                error = "option --size needs WIDTHxHEIGHT in pixels (1 to 16384), got '" + *v + "'";
                return std::nullopt;
            }
            o.sizeGiven = true;
        } else {
            // Names are compared whole, so "--frames=10" ends up here too.
            error = "unknown option '" + a + "' (see korvo --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (o.window && o.headless) {
        error = "options --window and --headless exclude each other";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
