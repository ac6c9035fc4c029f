#pragma once
// Presenter: draws one frame of the engine's state into a window's renderer. It only reads
// that state (the main camera, sprite and trail renderers, canvases with their images,
// texts, masks and canvas groups) and never changes it, so a windowed run plays exactly as
// a headless one. What it keeps between frames (textures, glyphs, vertex and draw-list
// buffers) is reused, so a warm frame allocates nothing.
//
// Order: the world's renderers by sorting order (then hierarchy order), then the canvases
// that a camera draws, then the overlay canvases, each by sort order; inside a canvas its
// graphics in hierarchy order, a nested canvas with its own sorting after them by its order.
//
// Main thread only, after the engine's step and before Window::Present.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace present {

class Presenter {
public:
    // Null with `error` saying why when what drawing needs (the font) is missing. Pictures
    // come from the art manifest in `artFolder` (default: the engine's assets/Art).
    static std::unique_ptr<Presenter> Create(SDL_Renderer* renderer, std::string& error,
                                             std::filesystem::path artFolder = {});
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Draws the whole frame into the renderer's current target.
    void DrawFrame();

    // Draw calls of the last frame (batches flushed), for the benchmarks.
    int64_t lastFrameBatches() const;
    // Triangles of the last frame (a sprite's quad is two).
    int64_t lastFrameTriangles() const;
    // The triangles of the frames drawn from now on are also appended to `sink`, three
    // vertices each (null: stop), for the benchmarks.
    void RecordTriangles(std::vector<SDL_Vertex>* sink);

private:
    Presenter();
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace present
