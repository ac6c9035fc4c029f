#pragma once
// Batch: what a frame draws, submitted to SDL in drawing order. Triangles of one texture are
// gathered into one SDL_RenderGeometry call; a change of texture or of the clip rectangle
// draws what was gathered first. A quad that stands upright on the target (its corners on an
// axis-aligned rectangle, its picture unflipped and unrotated on it) is drawn as one copy of
// its picture's rectangle (SDL_RenderCopyF) or, untextured, as a filled rectangle: on the
// software renderer these are far faster than rasterising its two triangles, and they cover
// the same pixels (the corners cut to whole pixels as SDL's rasteriser cuts them; a copy
// shows texel for pixel, where the rasteriser samples a little off). A quad or
// mesh wholly outside the drawn area (the target cut by the clip rectangle), or wholly
// transparent (its tint's alpha 0: blending it changes no pixel), is dropped. A
// picture marked opaque, drawn with an opaque tint, is drawn without blending (the same
// pixels, without reading the target). The buffers keep their storage, so a warm frame
// allocates nothing.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace present {

class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {
        vertices_.reserve(4096);
        indices_.reserve(6144);
        mesh_.reserve(1024);
    }

    // The drawn area's size (the target's pixels), at the start of every frame.
    void Target(int32_t width, int32_t height) {
        targetW_ = width;
        targetH_ = height;
    }

    // Starts gathering for `texture` (null: untextured; `white`: a texture whose every pixel
    // is white, drawn as flat colour), drawing what was gathered for another. `opaque`: every
    // pixel of the texture has full alpha.
    void Use(SDL_Texture* texture, bool opaque = false, bool white = false) {
        if (texture != texture_) {
            Flush();
            texture_ = texture;
            textureW_ = textureH_ = 0;
            if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &textureW_, &textureH_);
        }
        opaqueTexture_ = opaque && texture != nullptr;
        white_ = white && texture != nullptr;
    }
    // A quad, corners in screen pixels (SDL's y down) in the order bottom left, top left,
    // top right, bottom right, with their texture coordinates.
    void Quad(const SDL_FPoint (&xy)[4], const SDL_FPoint (&uv)[4], SDL_Color color) {
        if (color.a == 0) return;  // blended with nothing of itself: the target stays as it is
        const SDL_FRect box = BoxOf(xy);
        if (!Visible(box)) return;
        if (Upright(xy, uv) && Copy(box, uv[1], uv[3], color)) return;
        const int32_t start = static_cast<int32_t>(vertices_.size());
        for (int i = 0; i < 4; ++i)
            vertices_.push_back(SDL_Vertex{xy[i], color, uv[i]});
        for (int32_t i : {0, 1, 2, 2, 3, 0})
            indices_.push_back(start + i);
        Gathered(color);
    }
    // A mesh: its vertices (Vertex, after Begin), then Mesh with its indices, which draws it:
    // each pair of its triangles that makes an upright quad of one colour as Quad does, the
    // rest as triangles; none when it lies wholly outside the drawn area.
    void Begin() { mesh_.clear(); }
    void Vertex(SDL_FPoint xy, SDL_FPoint uv, SDL_Color color) { mesh_.push_back(SDL_Vertex{xy, color, uv}); }
    void Mesh(const int32_t* indices, size_t count) {
        const auto n = static_cast<int32_t>(mesh_.size());
        if (n <= 0 || count < 3) return;
        float minX = 1e30F, minY = 1e30F, maxX = -1e30F, maxY = -1e30F;
        uint8_t alpha = 0;
        for (const SDL_Vertex& v : mesh_) {
            minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
            alpha = std::max(alpha, v.color.a);
        }
        if (alpha == 0 || !Visible(SDL_FRect{minX, minY, maxX - minX, maxY - minY})) return;
        for (size_t k = 0; k + 3 <= count;) {
            for (size_t j = k; j < k + 3; ++j)
                if (indices[j] < 0 || indices[j] >= n) return;  // a broken mesh draws no further
            if (k + 6 <= count && AsQuad(indices + k, n)) {
                k += 6;
                continue;
            }
            const int32_t start = static_cast<int32_t>(vertices_.size());
            for (size_t j = k; j < k + 3; ++j) {
                const SDL_Vertex& v = mesh_[static_cast<size_t>(indices[j])];
                vertices_.push_back(v);
                indices_.push_back(start + static_cast<int32_t>(j - k));
                Gathered(v.color);
            }
            k += 3;
        }
    }

    // Clips what follows to `rect` (null: the whole target).
    void Clip(const SDL_Rect* rect) {
        const bool same = rect == nullptr ? !clipped_ : clipped_ && SDL_RectEquals(rect, &clip_) == SDL_TRUE;
        if (same) return;
        Flush();
        clipped_ = rect != nullptr;
        if (clipped_) clip_ = *rect;
        SDL_RenderSetClipRect(renderer_, rect);
    }

    // Draws what was gathered.
    void Flush() {
        if (!indices_.empty()) {
            if (texture_ != nullptr)
                SDL_SetTextureBlendMode(texture_, runOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
            triangles_ += static_cast<int64_t>(indices_.size() / 3);
            if (record_ != nullptr)
                for (int i : indices_)
                    record_->push_back(vertices_[static_cast<size_t>(i)]);
            ++calls_;
        }
        vertices_.clear();
        indices_.clear();
        runOpaque_ = true;
    }
    // Draw calls so far (geometry batches, copies and filled rectangles).
    int64_t calls() const { return calls_; }
    // Triangles drawn so far (a quad drawn as a copy or a filled rectangle counts as two).
    int64_t triangles() const { return triangles_; }
    // Every triangle drawn from now on is also appended to `sink` (three vertices each; a quad
    // drawn as a copy as its two triangles; null: none), for a benchmark to draw the same
    // geometry its own way.
    void Record(std::vector<SDL_Vertex>* sink) { record_ = sink; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    static SDL_FRect BoxOf(const SDL_FPoint (&xy)[4]) {
        const float minX = std::min({xy[0].x, xy[1].x, xy[2].x, xy[3].x});
        const float maxX = std::max({xy[0].x, xy[1].x, xy[2].x, xy[3].x});
        const float minY = std::min({xy[0].y, xy[1].y, xy[2].y, xy[3].y});
        const float maxY = std::max({xy[0].y, xy[1].y, xy[2].y, xy[3].y});
        return SDL_FRect{minX, minY, maxX - minX, maxY - minY};
    }
    // Whether any pixel of `box` may be drawn (inside the target and the clip rectangle).
    bool Visible(const SDL_FRect& box) const {
        float x0 = 0.0F, y0 = 0.0F;
        float x1 = static_cast<float>(targetW_), y1 = static_cast<float>(targetH_);
        if (clipped_) {
            x0 = std::max(x0, static_cast<float>(clip_.x)), y0 = std::max(y0, static_cast<float>(clip_.y));
            x1 = std::min(x1, static_cast<float>(clip_.x + clip_.w));
            y1 = std::min(y1, static_cast<float>(clip_.y + clip_.h));
        }
        if (targetW_ <= 0 || targetH_ <= 0) return true;  // no size given: nothing is dropped
        return box.x < x1 && box.y < y1 && box.x + box.w > x0 && box.y + box.h > y0 && x1 > x0 && y1 > y0;
    }
    // Whether the rectangle lies wholly inside the target and the clip rectangle.
    bool Inside(float x0, float y0, float x1, float y1) const {
        if (x0 < 0.0F || y0 < 0.0F || x1 > static_cast<float>(targetW_) || y1 > static_cast<float>(targetH_))
            return false;
        return !clipped_ || (x0 >= static_cast<float>(clip_.x) && y0 >= static_cast<float>(clip_.y) &&
                             x1 <= static_cast<float>(clip_.x + clip_.w) && y1 <= static_cast<float>(clip_.y + clip_.h));
    }
    // Corners bottom left, top left, top right, bottom right on an axis-aligned rectangle
    // (SDL's y down), the picture's u growing to the right and v downwards on it.
    static bool Upright(const SDL_FPoint (&xy)[4], const SDL_FPoint (&uv)[4]) {
        constexpr float kEps = 1e-3F;
        auto eq = [](float a, float b) { return std::fabs(a - b) <= kEps; };
        return eq(xy[0].x, xy[1].x) && eq(xy[2].x, xy[3].x) && eq(xy[1].y, xy[2].y) && eq(xy[0].y, xy[3].y) &&
               xy[3].x > xy[0].x && xy[0].y > xy[1].y &&  // unflipped on the target
               uv[0].x == uv[1].x && uv[2].x == uv[3].x && uv[1].y == uv[2].y && uv[0].y == uv[3].y &&
               uv[3].x >= uv[0].x && uv[0].y >= uv[1].y;  // unflipped in the picture
    }
    // The two triangles at `idx` drawn as Quad draws an upright quad, when they are one: four
    // corners of an axis-aligned box, the shared pair on a diagonal, one colour.
    bool AsQuad(const int32_t* idx, int32_t n) {
        for (int k = 3; k < 6; ++k)
            if (idx[k] < 0 || idx[k] >= n) return false;
        int corners[4], count = 0, shared = 0, sharedAt[2] = {0, 0};
        for (int k = 0; k < 6; ++k) {
            bool known = false;
            for (int c = 0; c < count; ++c)
                known = known || corners[c] == idx[k];
            if (!known) {
                if (count == 4) return false;
                corners[count++] = idx[k];
            }
        }
        if (count != 4) return false;
        for (int a = 0; a < 3; ++a)
            for (int b = 3; b < 6; ++b)
                if (idx[a] == idx[b]) {
                    if (shared == 2) return false;
                    sharedAt[shared++] = idx[a];
                }
        if (shared != 2) return false;
        SDL_FPoint xy[4], uv[4];
        const SDL_Color color = mesh_[static_cast<size_t>(corners[0])].color;
        for (int i = 0; i < 4; ++i) {
            const SDL_Vertex& v = mesh_[static_cast<size_t>(corners[i])];
            if (v.color.r != color.r || v.color.g != color.g || v.color.b != color.b || v.color.a != color.a)
                return false;
            xy[i] = v.position, uv[i] = v.tex_coord;
        }
        int slot[4];
        if (!Order(xy, uv, slot)) return false;
        int sharedSlot[2] = {-1, -1};
        for (int i = 0; i < 4; ++i)
            for (int s = 0; s < 2; ++s)
                if (corners[i] == sharedAt[s]) sharedSlot[s] = slot[i];
        if ((sharedSlot[0] + sharedSlot[1]) % 2 != 0) return false;  // they meet on an edge, not a diagonal
        if (!Upright(xy, uv)) return false;
        Quad(xy, uv, color);
        return true;
    }
    // Puts four corners of an axis-aligned box in Quad's order (`slot`: where each went);
    // false when they are not the four corners of one (then the mesh is drawn as triangles).
    static bool Order(SDL_FPoint (&xy)[4], SDL_FPoint (&uv)[4], int (&slot)[4]) {
        const SDL_FRect box = BoxOf(xy);
        constexpr float kEps = 1e-3F;
        SDL_FPoint oxy[4], ouv[4];
        bool filled[4] = {false, false, false, false};
        for (int i = 0; i < 4; ++i) {
            const bool left = std::fabs(xy[i].x - box.x) <= kEps, right = std::fabs(xy[i].x - (box.x + box.w)) <= kEps;
            const bool top = std::fabs(xy[i].y - box.y) <= kEps, bottom = std::fabs(xy[i].y - (box.y + box.h)) <= kEps;
            if (left == right || top == bottom) return false;
            slot[i] = left ? (bottom ? 0 : 1) : (top ? 2 : 3);
            if (filled[slot[i]]) return false;
            filled[slot[i]] = true;
            oxy[slot[i]] = xy[i], ouv[slot[i]] = uv[i];
        }
        for (int i = 0; i < 4; ++i)
            xy[i] = oxy[i], uv[i] = ouv[i];
        return true;
    }
    // A quad gathered as triangles: its colour's alpha decides whether the run may skip
    // blending.
    void Gathered(SDL_Color color) {
        if (color.a != 255 || !opaqueTexture_) runOpaque_ = false;
    }
    // The upright quad `box` with the picture's rectangle from `topLeft` to `bottomRight` (in
    // SDL's texture coordinates) as one copy; false when it cannot be one.
    bool Copy(const SDL_FRect& box, SDL_FPoint topLeft, SDL_FPoint bottomRight, SDL_Color color) {
        if (texture_ == nullptr || textureW_ <= 0 || textureH_ <= 0) return false;
        // The pixels its triangles cover: SDL's rasteriser cuts the corners to whole pixels.
        const float x0 = std::trunc(box.x), x1 = std::trunc(box.x + box.w);
        const float y0 = std::trunc(box.y), y1 = std::trunc(box.y + box.h);
        if (x1 <= x0 || y1 <= y0) return true;  // covers no pixel: nothing to draw
        const bool opaque = opaqueTexture_ && color.a == 255;
        if (white_) {
            Flush();
            SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderFillRectF(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            Drawn(box, topLeft, bottomRight, color);
            return true;
        }
        const float fw = static_cast<float>(textureW_), fh = static_cast<float>(textureH_);
        const SDL_Rect src{static_cast<int>(std::lround(topLeft.x * fw)), static_cast<int>(std::lround(topLeft.y * fh)),
                           static_cast<int>(std::lround(bottomRight.x * fw) - std::lround(topLeft.x * fw)),
                           static_cast<int>(std::lround(bottomRight.y * fh) - std::lround(topLeft.y * fh))};
        if (src.w <= 0 || src.h <= 0) return false;
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        // A scaled copy reaching past the target's edges goes through a picture of its whole
        // size in SDL's software renderer: such a quad stays triangles.
        // SDL cuts a scaled copy at the clip rectangle with its picture's rectangle rounded to
        // whole texels, which moves it by a fraction of a texel: one that crosses the clip
        // rectangle stays triangles too.
        const bool scaled = static_cast<float>(src.w) != dst.w || static_cast<float>(src.h) != dst.h;
        if (scaled && !Inside(x0, y0, x1, y1)) return false;
        Flush();
        SDL_SetTextureBlendMode(texture_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture_, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture_, color.a);
        SDL_RenderCopyF(renderer_, texture_, &src, &dst);
        SDL_SetTextureColorMod(texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture_, 255);
        Drawn(box, topLeft, bottomRight, color);
        return true;
    }
    // A quad drawn other than as triangles: counted and recorded as its two.
    void Drawn(const SDL_FRect& box, SDL_FPoint topLeft, SDL_FPoint bottomRight, SDL_Color color) {
        ++calls_;
        triangles_ += 2;
        if (record_ == nullptr) return;
        const SDL_Vertex bl{{box.x, box.y + box.h}, color, {topLeft.x, bottomRight.y}};
        const SDL_Vertex tl{{box.x, box.y}, color, topLeft};
        const SDL_Vertex tr{{box.x + box.w, box.y}, color, {bottomRight.x, topLeft.y}};
        const SDL_Vertex br{{box.x + box.w, box.y + box.h}, color, bottomRight};
        for (const SDL_Vertex& v : {bl, tl, tr, tr, br, bl})
            record_->push_back(v);
    }

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    bool opaqueTexture_ = false;
    bool white_ = false;
    bool runOpaque_ = true;  // every triangle gathered is of an opaque texture with an opaque tint
    int32_t targetW_ = 0, targetH_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> mesh_;  // the mesh being given
    SDL_Rect clip_{};
    bool clipped_ = false;
    int64_t calls_ = 0;
    int64_t triangles_ = 0;
    std::vector<SDL_Vertex>* record_ = nullptr;
};

}  // namespace present
