/*
 * Opens one SDL window with its renderer, turns SDL's events into simulated engine input and reads
 * drawn frames back. Open builds the parts in order (video subsystem, window, renderer) and ends
 * with Resized, which fills the two sizes the rest depends on: the window's pixels and the screen
 * the engine sees. PumpEvents passes events through KeyOf, ButtonOf and ScreenPoint, and calls
 * Resized again when the size changes. Besides the sizes, the state carried between pumps is
 * whether the window was closed and whether the simulated finger is down.
 */
#include "present/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/LogConsole.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "present/KeepLoaded.h"

namespace present {
namespace {

// The engine's key for an SDL key, or None for a key the engine does not know.
engine::KeyCode KeyOf(SDL_Keycode key) {
    // SDL gives letter and digit keys their ASCII codes (SDLK_a is 97, SDLK_0 is 48) and the cast
    // passes the number on unchanged, so it relies on engine::KeyCode using the same values for
    // them.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<engine::KeyCode>(key);
    switch (key) {
        case SDLK_BACKSPACE: return engine::KeyCode::Backspace;
        case SDLK_TAB: return engine::KeyCode::Tab;
        case SDLK_RETURN: return engine::KeyCode::Return;
        case SDLK_ESCAPE: return engine::KeyCode::Escape;
        case SDLK_SPACE: return engine::KeyCode::Space;
        case SDLK_BACKQUOTE: return engine::KeyCode::BackQuote;
        case SDLK_RSHIFT: return engine::KeyCode::RightShift;
        case SDLK_LSHIFT: return engine::KeyCode::LeftShift;
        case SDLK_RCTRL: return engine::KeyCode::RightControl;
        case SDLK_LCTRL: return engine::KeyCode::LeftControl;
        case SDLK_RALT: return engine::KeyCode::RightAlt;
        case SDLK_LALT: return engine::KeyCode::LeftAlt;
        default: return engine::KeyCode::None;
    }
}

// SDL's engine button number: left 0, right 1, middle 2 (the engine's mouse numbering).
int32_t ButtonOf(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

bool DisplayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset.
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Each failing step writes `error` and returns null; on success `error` is left alone. A missing
// hardware renderer is not a failure: it is logged and the software renderer is tried.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!DisplayNamed()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (options.width <= 0 || options.height <= 0) {
        error = "the window size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                " is not above zero";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the display cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->fixedScreenHeight_ = options.screenHeight;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (w->window_ == nullptr) {
        error = std::string("the window cannot be created: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!options.software) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
        if (w->renderer_ == nullptr)
            engine::Debug::LogWarning(std::string("korvo: no hardware renderer (") + SDL_GetError() +
                                      "), drawing with the software renderer");
    }
    if (w->renderer_ == nullptr) {
        // The software renderer draws into the window's own framebuffer. Without this hint
        // SDL first opens a throwaway OpenGL window and context to see whether a GL texture
        // would show the frame faster (only on some vendors' drivers), loading the GL
        // driver for it and unloading it again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        w->software_ = true;
    }
    if (w->renderer_ == nullptr) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    // The display's libraries and the renderer's driver stay loaded until the process ends.
    KeepLoadedLibraries();
    SDL_RendererInfo info{};
    // The renderer's own flags overrule the guess made above; if the query fails, that guess
    // stands and the name stays empty.
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        w->rendererName_ = info.name;
        w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    int32_t width = options.width;
    int32_t height = options.height;
    SDL_GetRendererOutputSize(w->renderer_, &width, &height);
    w->Resized(width, height);
    return w;
}

// A finger still down is cancelled first, so the engine is not left with a touch that never ends.
// The renderer goes before the window it draws to. Either pointer can be null when Open gave up
// partway.
Window::~Window() {
    if (fingerDown_) engine::Input::SimulateTouchCancel(0);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Resized(int32_t width, int32_t height) {
    // Keeps the last usable size, so the divisions here and in ScreenPoint do not meet a zero.
    if (width <= 0 || height <= 0) return;  // minimised
    width_ = width;
    height_ = height;
    screenHeight_ = fixedScreenHeight_ > 0 ? fixedScreenHeight_ : height;
    // The width follows the window's aspect: a 540x960 window with a fixed height of 1920 gives
    // 540 * 1920 / 960 = 1080. The floor of 1 matters for a very narrow window, where rounding
    // could give 0.
    screenWidth_ = std::max<int32_t>(
        1, static_cast<int32_t>(std::lround(static_cast<double>(width) * screenHeight_ / height)));
    if (engine::Screen::width() != screenWidth_ || engine::Screen::height() != screenHeight_)
        engine::Screen::SetResolution(screenWidth_, screenHeight_);
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int32_t w = event.window.data1;
                    int32_t h = event.window.data2;
                    // The event carries the window's size; the renderer's output size in pixels
                    // replaces it, as in Open.
                    SDL_GetRendererOutputSize(renderer_, &w, &h);
                    Resized(w, h);
                }
                break;
            case SDL_MOUSEMOTION: {
                const engine::Vector2 at = ScreenPoint(event.motion.x, event.motion.y);
                engine::Input::SimulateMouseMove(at);
                if (fingerDown_) engine::Input::SimulateTouchMove(0, at);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                const engine::Vector2 at = ScreenPoint(event.button.x, event.button.y);
                const int32_t button = ButtonOf(event.button.button);
                if (button >= 0) engine::Input::SimulateMouseButton(button, down);
                if (button == 0) {
                    // The flag keeps touches paired: a second press without a release, or a
                    // release whose press was not seen, sends no touch.
                    if (down && !fingerDown_) {
                        engine::Input::SimulateTouchDown(0, at);
                        fingerDown_ = true;
                    } else if (!down && fingerDown_) {
                        // SimulateTouchUp takes no position, so the finger is first moved to the
                        // point of release.
                        engine::Input::SimulateTouchMove(0, at);
                        engine::Input::SimulateTouchUp(0);
                        fingerDown_ = false;
                    }
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                engine::Input::SimulateMouseScroll(
                    engine::Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // The system's auto-repeat is dropped, so a held key is one press until its
                // release.
                if (event.key.repeat != 0) break;
                const engine::KeyCode key = KeyOf(event.key.keysym.sym);
                if (key != engine::KeyCode::None) engine::Input::SimulateKey(key, event.type == SDL_KEYDOWN);
                break;
            }
            default:
                break;
        }
    }
    // closed_ is never cleared, so each later pump checks again and renews the request if it no
    // longer stands.
    if (closed_ && !engine::Application::IsQuitRequested()) engine::Application::Quit();
    return !closed_;
}

engine::Vector2 Window::ScreenPoint(int32_t x, int32_t y) const {
    // Window pixels (y down) to the engine's screen (y up), through the pixels' centres.
    const float kx = static_cast<float>(screenWidth_) / static_cast<float>(width_);
    const float ky = static_cast<float>(screenHeight_) / static_cast<float>(height_);
    // With a 540x960 window and a 1080x1920 screen both factors are 2: pixel (0, 0) gives (1,
    // 1919) and pixel (539, 959) gives (1079, 1).
    return engine::Vector2((static_cast<float>(x) + 0.5F) * kx,
                           static_cast<float>(screenHeight_) - (static_cast<float>(y) + 0.5F) * ky);
}

// With vsync this can wait for the display's refresh. SDL leaves the back buffer undefined
// afterwards, so the next frame has to be drawn in full.
void Window::Present() { SDL_RenderPresent(renderer_); }

bool Window::ReadPixels(std::vector<uint32_t>& pixels) const {
    // The vector is resized even when the read then fails, so only the return value tells whether
    // it holds a frame.
    pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    // The pitch is in bytes, four to a pixel with no padding: a row 540 pixels wide takes 2160.
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width_ * 4) == 0;
}

bool Window::SavePng(const std::filesystem::path& file, std::string& error) const {
    std::vector<uint32_t> pixels;
    if (!ReadPixels(pixels)) {
        error = std::string("the frame cannot be read back: ") + SDL_GetError();
        return false;
    }
    // The surface borrows the vector's memory instead of copying it, so `pixels` has to outlive
    // it, and SDL_FreeSurface leaves that memory to the vector.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + file.string() + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace present
