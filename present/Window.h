#pragma once
// The game's window: an SDL2 window with its renderer (the hardware renderer with vsync,
// else the software one), and the bridge from the window's events into the engine: the
// left mouse button is finger 0 (press, drag, release become touches), the mouse position
// and buttons and the keys the engine knows go to its input, a resize sets the engine's
// screen size (and with it the safe area), and closing the window asks the application to
// quit. The window only feeds the engine's input queue; what the game does with it is the
// engine's next frame.
//
// Main thread only. One window at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;

namespace present {

struct WindowOptions {
    int32_t width = 540;
    int32_t height = 960;
    std::string title = "Korvo";
    bool vsync = true;
    // The software renderer even where a hardware one is there (tests, benchmarks).
    bool software = false;
    // Not shown on the display (off-screen drawing).
    bool hidden = false;
    // The height of the screen the engine sees, whatever the window's (its width follows the
    // window's aspect): the game's layout is made for it and the frame is scaled to the
    // window. 0: the window's own pixels.
    int32_t screenHeight = 0;
};

// A display the window system can reach: DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayNamed();

class Window {
public:
    // Opens the window, or returns null with `error` saying why (no display, SDL's own
    // reason). The engine's screen takes the window's size.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every pending event of the window system into the engine's input. False once
    // the window was closed (the application's quit is then requested).
    bool PumpEvents();
    bool closed() const { return closed_; }

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The window's pixels (what ReadPixels gives).
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // The screen the engine sees (drawing and pointer positions are in its pixels).
    int32_t screenWidth() const { return screenWidth_; }
    int32_t screenHeight() const { return screenHeight_; }
    bool software() const { return software_; }
    const std::string& rendererName() const { return rendererName_; }

    // Shows what was drawn.
    void Present();
    // The drawn frame (before Present) as 0xAARRGGBB pixels, rows top down; false on a
    // renderer that cannot read back.
    bool ReadPixels(std::vector<uint32_t>& pixels) const;
    // The drawn frame as a PNG file.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    // The engine's screen point of a window pixel.
    engine::Vector2 ScreenPoint(int32_t x, int32_t y) const;

    // The window's size changed (also called by the event pump): the engine's screen follows
    // (and with it the safe area, the whole new screen).
    void Resized(int32_t width, int32_t height);

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    int32_t fixedScreenHeight_ = 0;
    bool software_ = false;
    bool closed_ = false;
    bool fingerDown_ = false;
    std::string rendererName_;
};

}  // namespace present
