#pragma once
// Fixture of the window tests: an X display (the one in DISPLAY, else a private Xvfb started
// for this test program and ended with it), a window on it with the software renderer, and
// a presenter that draws every frame the engine steps; frames read back as pixels.

#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "present/Presenter.h"
#include "present/Window.h"

namespace presenttest {

// Starts Xvfb when no display is named; the process ends with the test program.
class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (present::DisplayNamed()) return;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            close(fds[0]);
            freopen("/dev/null", "w", stderr);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start (is the xvfb package installed?)";
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    void TearDown() override {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }

private:
    pid_t pid_ = -1;
};
// One private display for the whole test program.
inline const ::testing::Environment* const kXvfb = ::testing::AddGlobalTestEnvironment(new XvfbEnvironment());

// Draws the frame at the end of every engine frame, then lets the test look at it.
class DrawEachFrame : public engine::EngineSystem {
public:
    DrawEachFrame(present::Presenter* presenter, std::function<void()> after)
        : presenter_(presenter), after_(std::move(after)) {}
    void OnEndOfFrame() override {
        presenter_->DrawFrame();
        if (after_) after_();
    }

private:
    present::Presenter* presenter_;
    std::function<void()> after_;
};

struct Frame {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top down
    uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Where two frames differ: the box (SDL pixels) and how many pixels.
struct Difference {
    int32_t count = 0;
    SDL_Rect box{};
};
inline Difference Diff(const Frame& a, const Frame& b) {
    Difference d;
    int32_t x0 = a.width, y0 = a.height, x1 = -1, y1 = -1;
    for (int32_t y = 0; y < a.height; ++y)
        for (int32_t x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                ++d.count;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (d.count > 0) d.box = SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return d;
}

// The folder the test writes its pictures into (beside the test program's working folder).
inline std::filesystem::path OutputFolder() {
    const char* env = std::getenv("KORVO_TEST_OUTPUT");
    std::filesystem::path dir = env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                                               : std::filesystem::temp_directory_path() / "korvo-present";
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace presenttest
