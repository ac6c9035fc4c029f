// The draw paths of the batch on the software renderer (an SDL surface, no display): an
// upright quad drawn as a copy or a filled rectangle covers exactly the pixels its two
// triangles cover (the rasteriser's own sampling of a picture is a little off, so its colours
// are checked where they are exact: an unscaled picture shows texel for pixel, a flat colour
// its colour), a mesh of upright quads (a sliced picture) likewise, flipped and rotated quads
// stay triangles, an opaque picture drawn without blending gives the blended pixels, and what lies
// outside the target or the clip rectangle, or is wholly transparent, costs no draw call.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "present/Batch.h"

namespace {

constexpr int kW = 200, kH = 120;

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Clear() {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 28, 32, 44, 255);
        SDL_RenderClear(renderer);
    }
    std::vector<uint32_t> Pixels() {
        SDL_RenderPresent(renderer);  // runs what is queued
        std::vector<uint32_t> out(static_cast<size_t>(kW) * kH);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
        return out;
    }
};

uint32_t Texel(int x, int y, uint8_t alpha) {
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(40 + x * 9) << 16) |
           (static_cast<uint32_t>(40 + y * 9) << 8) | 0x60U;
}
// A picture of `w` x `h` whose every texel differs; `alpha` per texel from `alphaOf`.
SDL_Texture* Picture(SDL_Renderer* r, int w, int h, const std::function<uint8_t(int, int)>& alphaOf) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p[y * (s->pitch / 4) + x] = Texel(x, y, alphaOf(x, y));
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The flat colour's texture: one white pixel.
SDL_Texture* White(SDL_Renderer* r) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const uint32_t pixel = 0xFFFFFFFFu;
    SDL_UpdateTexture(t, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

struct Quad {
    SDL_FPoint xy[4];
    SDL_FPoint uv[4];
};
// An upright quad over [x0, x1] x [y0, y1] (SDL pixels, y down) showing the picture's
// [u0, u1] x [v0, v1].
Quad Upright(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    return Quad{{{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}}, {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}}};
}

// The same quads as bare triangles, one SDL_RenderGeometry call each.
void AsTriangles(Target& t, SDL_Texture* texture, const std::vector<Quad>& quads, SDL_Color color,
                 const SDL_Rect* clip = nullptr) {
    SDL_RenderSetClipRect(t.renderer, clip);
    for (const Quad& q : quads) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = SDL_Vertex{q.xy[i], color, q.uv[i]};
        const int idx[6] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(t.renderer, texture, v, 4, idx, 6);
    }
    SDL_RenderSetClipRect(t.renderer, nullptr);
}

class BatchDrawTest : public ::testing::Test {
protected:
    std::vector<uint32_t> ThroughBatch(SDL_Texture* texture, bool opaque, bool white, const std::vector<Quad>& quads,
                                       SDL_Color color, const SDL_Rect* clip = nullptr) {
        target_.Clear();
        present::Batch batch(target_.renderer);
        batch.Target(kW, kH);
        batch.Clip(clip);
        batch.Use(texture, opaque, white);
        for (const Quad& q : quads)
            batch.Quad(q.xy, q.uv, color);
        batch.Flush();
        batch.Clip(nullptr);
        calls_ = batch.calls();
        return target_.Pixels();
    }
    std::vector<uint32_t> Reference(SDL_Texture* texture, const std::vector<Quad>& quads, SDL_Color color,
                                    const SDL_Rect* clip = nullptr) {
        target_.Clear();
        AsTriangles(target_, texture, quads, color, clip);
        return target_.Pixels();
    }
    // Pixels drawn (off the background) in one frame and not in the other.
    static int CoveredDifferently(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += (a[i] != a[0]) != (b[i] != b[0]) ? 1 : 0;  // the corner pixel stays background
        return n;
    }
    static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i] ? 1 : 0;
        return n;
    }

    Target target_;
    int64_t calls_ = 0;
};

TEST_F(BatchDrawTest, UprightQuadsCoverTheSamePixelsAsTheirTrianglesAtAnyPlaceScaleAndTint) {
    SDL_Texture* soft = Picture(target_.renderer, 8, 8, [](int x, int y) { return static_cast<uint8_t>(60 + x * 20 + y); });
    SDL_Texture* white = White(target_.renderer);
    struct Case {
        const char* what;
        SDL_Texture* texture;
        bool white;
        Quad quad;
        SDL_Color color;
    };
    const Case cases[] = {
        {"unscaled at whole pixels", soft, false, Upright(10, 10, 18, 18), {255, 255, 255, 255}},
        {"scaled by 4", soft, false, Upright(20, 30, 52, 62), {255, 255, 255, 255}},
        {"at fractional edges", soft, false, Upright(60.3F, 10.6F, 84.7F, 40.2F), {255, 255, 255, 255}},
        {"tinted and half transparent", soft, false, Upright(90, 20, 130, 60), {200, 120, 255, 128}},
        {"a part of the picture", soft, false, Upright(140, 10, 172, 42, 0.25F, 0.5F, 0.75F, 1.0F),
         {255, 255, 255, 255}},
        {"across the left and top edges", soft, false, Upright(-3.5F, -2.5F, 4.5F, 5.5F), {255, 255, 255, 255}},
        {"flat colour at fractional edges", white, true, Upright(10.4F, 70.5F, 60.6F, 100.49F), {90, 200, 30, 255}},
        {"flat half transparent colour", white, true, Upright(70, 70, 120, 110), {250, 20, 30, 100}},
    };
    for (const Case& c : cases) {
        const auto ours = ThroughBatch(c.texture, false, c.white, {c.quad}, c.color);
        EXPECT_EQ(calls_, 1) << c.what;
        const auto reference = Reference(c.texture, {c.quad}, c.color);
        EXPECT_EQ(CoveredDifferently(ours, reference), 0) << c.what;
        if (c.white) {
            EXPECT_EQ(Differing(ours, reference), 0) << c.what;
        }
    }
    // Texel for pixel.
    SDL_Texture* solid = Picture(target_.renderer, 8, 8, [](int, int) { return uint8_t{255}; });
    const auto ours = ThroughBatch(solid, true, false, {Upright(10, 10, 18, 18)}, {255, 255, 255, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(ours[static_cast<size_t>((10 + y) * kW + 10 + x)], Texel(x, y, 255)) << x << ", " << y;
    SDL_DestroyTexture(soft);
    SDL_DestroyTexture(white);
    SDL_DestroyTexture(solid);
}

TEST_F(BatchDrawTest, AnOpaquePictureDrawnWithoutBlendingGivesTheBlendedPixels) {
    SDL_Texture* solid = Picture(target_.renderer, 8, 8, [](int, int) { return uint8_t{255}; });
    const std::vector<Quad> quads = {Upright(10, 10, 74, 74), Upright(40.5F, 30.5F, 130.5F, 100.5F)};
    const auto blended = ThroughBatch(solid, false, false, quads, {255, 255, 255, 255});
    const auto opaque = ThroughBatch(solid, true, false, quads, {255, 255, 255, 255});
    EXPECT_EQ(Differing(opaque, blended), 0);
    // A see-through tint blends even an opaque picture.
    const auto tinted = ThroughBatch(solid, true, false, quads, {255, 255, 255, 100});
    EXPECT_EQ(Differing(tinted, ThroughBatch(solid, false, false, quads, {255, 255, 255, 100})), 0);
    EXPECT_NE(Differing(tinted, opaque), 0) << "the see-through tint is drawn opaque";
    SDL_DestroyTexture(solid);
}

TEST_F(BatchDrawTest, FlippedRotatedAndEdgeCrossingScaledQuadsStayTrianglesAndDrawAsThemselves) {
    SDL_Texture* soft = Picture(target_.renderer, 8, 8, [](int x, int) { return static_cast<uint8_t>(100 + x * 20); });
    Quad flipped = Upright(10, 10, 42, 42);
    std::swap(flipped.uv[0], flipped.uv[3]);
    std::swap(flipped.uv[1], flipped.uv[2]);
    const Quad rotated{{{60, 40}, {80, 10}, {110, 30}, {90, 60}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    const Quad crossing = Upright(170, 80, 230, 140);  // past the right and bottom edges, scaled
    for (const Quad& q : {flipped, rotated, crossing}) {
        const auto ours = ThroughBatch(soft, false, false, {q}, {255, 255, 255, 255});
        EXPECT_EQ(Differing(ours, Reference(soft, {q}, {255, 255, 255, 255})), 0);
    }
    SDL_DestroyTexture(soft);
}

TEST_F(BatchDrawTest, WhatLiesOutsideTheTargetOrTheClipOrIsTransparentCostsNoCallAndTheClipCutsTheRest) {
    SDL_Texture* soft = Picture(target_.renderer, 8, 8, [](int, int y) { return static_cast<uint8_t>(90 + y * 20); });
    const std::vector<Quad> outside = {Upright(-50, 10, -2, 40), Upright(10, 130, 40, 170), Upright(205, 0, 260, 60)};
    ThroughBatch(soft, false, false, outside, {255, 255, 255, 255});
    EXPECT_EQ(calls_, 0);
    // Wholly transparent (an invisible full-screen blocker, a faded-out picture).
    ThroughBatch(soft, false, false, {Upright(0, 0, 200, 120)}, {255, 255, 255, 0});
    EXPECT_EQ(calls_, 0) << "a transparent quad is drawn";
    const SDL_Rect clip{20, 20, 60, 40};
    const std::vector<Quad> beside = {Upright(100, 10, 140, 50), Upright(20, 70, 60, 110)};
    ThroughBatch(soft, false, false, beside, {255, 255, 255, 255}, &clip);
    EXPECT_EQ(calls_, 0) << "quads beside the clip rectangle are drawn";
    // Unscaled across the clip's edge (a copy), scaled across it (triangles): cut as triangles are.
    const std::vector<Quad> across = {Upright(10, 10, 18, 18), Upright(70, 50, 102, 82)};
    const auto ours = ThroughBatch(soft, false, false, across, {255, 255, 255, 255}, &clip);
    EXPECT_EQ(CoveredDifferently(ours, Reference(soft, across, {255, 255, 255, 255}, &clip)), 0);
    SDL_DestroyTexture(soft);
}

TEST_F(BatchDrawTest, ASlicedMeshOfUprightQuadsDrawsAsItsTrianglesDoAndABrokenMeshStopsWhereItBreaks) {
    SDL_Texture* soft = Picture(target_.renderer, 12, 12, [](int x, int y) { return static_cast<uint8_t>(120 + x + y); });
    // A 3 x 3 sliced picture: corners unscaled, the edges and the middle stretched.
    const float xs[4] = {10, 14, 90, 94}, ys[4] = {10, 14, 60, 64};
    const float us[4] = {0, 4.0F / 12, 8.0F / 12, 1}, vs[4] = {0, 4.0F / 12, 8.0F / 12, 1};
    const SDL_Color color{255, 255, 255, 255};
    present::Batch batch(target_.renderer);
    batch.Target(kW, kH);
    std::vector<int32_t> indices;
    target_.Clear();
    batch.Use(soft);
    batch.Begin();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            batch.Vertex(SDL_FPoint{xs[x], ys[y]}, SDL_FPoint{us[x], vs[y]}, color);
    std::vector<Quad> reference;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const int a = y * 4 + x;  // the cell's top left
            for (int i : {a + 4, a, a + 1, a + 1, a + 5, a + 4})
                indices.push_back(i);
            reference.push_back(Upright(xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1]));
        }
    batch.Mesh(indices.data(), indices.size());
    batch.Flush();
    const auto ours = target_.Pixels();
    EXPECT_EQ(CoveredDifferently(ours, Reference(soft, reference, color)), 0);
    EXPECT_EQ(batch.calls(), 9) << "the cells are not drawn as copies";

    // An index past the vertices: the triangles before it are drawn, none after.
    target_.Clear();
    batch.Begin();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            batch.Vertex(SDL_FPoint{xs[x], ys[y]}, SDL_FPoint{us[x], vs[y]}, color);
    indices[8] = 99;  // in the second cell
    batch.Mesh(indices.data(), indices.size());
    batch.Flush();
    EXPECT_EQ(CoveredDifferently(target_.Pixels(), Reference(soft, {reference[0]}, color)), 0);
    SDL_DestroyTexture(soft);
}

}  // namespace
