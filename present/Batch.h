#pragma once
// Batch: triangles of one texture gathered into one SDL_RenderGeometry call. A change of
// texture or of the clip rectangle draws what was gathered first. The buffers keep their
// storage, so a warm frame allocates nothing.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace present {

class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {
        vertices_.reserve(4096);
        indices_.reserve(6144);
    }

    // Starts gathering for `texture` (null: untextured), drawing what was gathered for another.
    void Use(SDL_Texture* texture) {
        if (texture != texture_) Flush();
        texture_ = texture;
    }
    // A quad, corners in screen pixels (SDL's y down) in the order bottom left, top left,
    // top right, bottom right, with their texture coordinates.
    void Quad(const SDL_FPoint (&xy)[4], const SDL_FPoint (&uv)[4], SDL_Color color) {
        const int32_t start = static_cast<int32_t>(vertices_.size());
        for (int i = 0; i < 4; ++i)
            vertices_.push_back(SDL_Vertex{xy[i], color, uv[i]});
        for (int32_t i : {0, 1, 2, 2, 3, 0})
            indices_.push_back(start + i);
    }
    // One vertex; Triangle indexes them from `Base()`.
    int32_t Base() const { return static_cast<int32_t>(vertices_.size()); }
    void Vertex(SDL_FPoint xy, SDL_FPoint uv, SDL_Color color) { vertices_.push_back(SDL_Vertex{xy, color, uv}); }
    void Index(int32_t index) { indices_.push_back(index); }

    // Clips what follows to `rect` (null: the whole target).
    void Clip(const SDL_Rect* rect) {
        const bool same = rect == nullptr ? !clipped_ : clipped_ && SDL_RectEquals(rect, &clip_) == SDL_TRUE;
        if (same) return;
        Flush();
        clipped_ = rect != nullptr;
        if (clipped_) clip_ = *rect;
        SDL_RenderSetClipRect(renderer_, rect);
    }

    void Flush() {
        if (!indices_.empty())
            SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
        triangles_ += static_cast<int64_t>(indices_.size() / 3);
        if (record_ != nullptr)
            for (int i : indices_)
                record_->push_back(vertices_[static_cast<size_t>(i)]);
        vertices_.clear();
        indices_.clear();
        ++flushes_;
    }
    int64_t flushes() const { return flushes_; }
    // Triangles drawn so far.
    int64_t triangles() const { return triangles_; }
    // Every triangle drawn from now on is also appended to `sink` (three vertices each; null:
    // none), for a benchmark to draw the same geometry its own way.
    void Record(std::vector<SDL_Vertex>* sink) { record_ = sink; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Rect clip_{};
    bool clipped_ = false;
    int64_t flushes_ = 0;
    int64_t triangles_ = 0;
    std::vector<SDL_Vertex>* record_ = nullptr;
};

}  // namespace present
