/*
 * Turns UTF-8 text with colour tags into textured quads. Decode fills runs_ with one coloured
 * character per entry, Draw splits them into index ranges in lines_ and emits a quad for each
 * glyph that has a picture, and GlyphOf supplies advances and atlas cells, rendering a glyph when
 * its size is first asked for. The run, line and colour buffers and the font's current size are
 * shared by the calls, so calls on one object must not overlap.
 */
#include "present/TextDrawer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace present {
namespace {

constexpr uint32_t kBad = 0xFFFD;

// The next UTF-8 character at `i` (moved past it); a broken sequence reads as U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte tells how many continuation bytes follow; a stray continuation byte (0x80 to
    // 0xBF) gives -1.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return kBad;
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. E4 B8 AD
    // has extra = 2, so 4, then 0x138, then 0x4E2D.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next character and a cut sequence
        // cannot swallow valid text after it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kBad;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The colour of a tag's value ("#RRGGBB", "#RRGGBBAA" or a name); false when unknown.
bool ParseColor(std::string_view v, SDL_Color& out) {
    if (!v.empty() && v.front() == '#' && (v.size() == 7 || v.size() == 9)) {
        uint8_t bytes[4] = {0, 0, 0, 255};
        // k steps over pairs of digits after the '#': 0, 2, 4 for seven characters, and also 6 for
        // nine. Without the fourth pair alpha stays 255.
        for (size_t k = 0; k + 1 < v.size(); k += 2) {
            const int hi = HexDigit(v[k + 1]);
            const int lo = HexDigit(v[k + 2]);
            if (hi < 0 || lo < 0) return false;
            bytes[k / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = SDL_Color{bytes[0], bytes[1], bytes[2], bytes[3]};
        return true;
    }
    struct Named {
        std::string_view name;
        SDL_Color color;
    };
    static constexpr Named kNames[] = {
        {"red", {255, 0, 0, 255}},       {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
        {"yellow", {255, 255, 0, 255}},  {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},
        {"orange", {255, 165, 0, 255}},  {"purple", {128, 0, 128, 255}},  {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},
    };
    for (const Named& n : kNames)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

// Multiplies two channels as fractions of 255, rounded to nearest. 255 leaves the other value as
// it is, and 128 with 128 gives 16511 / 255 = 64.
uint8_t Mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

bool BreaksAnywhere(uint32_t cp) {
    // CJK ideographs, kana, full-width forms and their punctuation wrap between any two.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

}  // namespace

// A non-empty KORVO_FONT is returned without checking that the file exists, so a wrong path
// surfaces as an error from TextDrawer::Open and not as a fallback to the list.
std::string FindFontFile() {
    if (const char* env = std::getenv("KORVO_FONT"); env != nullptr && *env != '\0') return env;
    static const char* const kFiles[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    };
    std::error_code ec;
    for (const char* f : kFiles)
        if (std::filesystem::exists(f, ec)) return f;
    return {};
}

std::unique_ptr<TextDrawer> TextDrawer::Open(SDL_Renderer* renderer, const std::string& fontFile,
                                             std::string& error) {
    if (fontFile.empty()) {
        error = "no font with the game's CJK glyphs (install fonts-wqy-microhei or set KORVO_FONT)";
        return nullptr;
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("the font library cannot start: ") + TTF_GetError();
        return nullptr;
    }
    // Owned from here on, so each early return below lets the destructor release whatever was
    // already made.
    std::unique_ptr<TextDrawer> d(new TextDrawer());
    d->renderer_ = renderer;
    d->fontSize_ = 24;
    d->font_ = TTF_OpenFont(fontFile.c_str(), d->fontSize_);
    if (d->font_ == nullptr) {
        error = "the font " + fontFile + " cannot be opened: " + TTF_GetError();
        return nullptr;
    }
    // The atlas shrinks to the renderer's largest texture; a renderer that reports 0 for its limit
    // keeps the default size.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        d->atlasSize_ = std::min(d->atlasSize_, std::min(info.max_texture_width, info.max_texture_height));
    d->atlas_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, d->atlasSize_,
                                  d->atlasSize_);
    if (d->atlas_ == nullptr) {
        error = std::string("no glyph atlas: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(d->atlas_, SDL_BLENDMODE_BLEND);
    d->glyphs_.reserve(4096);
    d->runs_.reserve(1024);
    d->lines_.reserve(64);
    d->colorStack_.reserve(8);
    return d;
}

// Must run while the renderer and the font library are still up, since both handles belong to
// them.
TextDrawer::~TextDrawer() {
    if (atlas_ != nullptr) SDL_DestroyTexture(atlas_);
    if (font_ != nullptr) TTF_CloseFont(font_);
}

// The glyph table and the shelf position must be reset together, since cells would otherwise point
// at space that is handed out again. References returned by GlyphOf end here.
void TextDrawer::ResetAtlas() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
}

const TextDrawer::Glyph& TextDrawer::GlyphOf(uint32_t codepoint, int32_t pixelSize) {
    // Size in the upper half, character in the lower: 'A' at 24 pixels is 0x1800000041. Each size
    // therefore has its own entry and its own cell.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Metrics and rendering use the font's current size, so it must be set before either. It is
    // touched only on a change, because changing it discards the library's own cached glyphs.
    if (pixelSize != fontSize_) {
        TTF_SetFontSize(font_, pixelSize);
        fontSize_ = pixelSize;
    }
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = static_cast<float>(advance);
    // Spaces, control characters and glyphs the font lacks get an entry with an empty cell: they
    // may still advance the pen, but Draw emits no quad for them.
    if (codepoint > 32 && TTF_GlyphIsProvided32(font_, codepoint) != 0) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
        SDL_Surface* argb = s != nullptr ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (s != nullptr) SDL_FreeSurface(s);
        if (argb != nullptr && argb->w > 0 && argb->h > 0 && argb->w < atlasSize_ && argb->h < atlasSize_) {
            // Cells fill shelves from left to right, one pixel apart; a shelf is as high as its
            // tallest glyph. With a 2048 atlas and shelfX_ at 2040, a glyph 12 wide would end at
            // 2052, so it opens a new shelf below.
            if (shelfX_ + argb->w > atlasSize_) {
                shelfX_ = 0;
                shelfY_ += shelfH_ + 1;
                shelfH_ = 0;
            }
            if (shelfY_ + argb->h > atlasSize_) {
                ResetAtlas();  // full: start again (what this frame drew stays drawn)
            }
            g.cell = SDL_Rect{shelfX_, shelfY_, argb->w, argb->h};
            SDL_UpdateTexture(atlas_, &g.cell, argb->pixels, argb->pitch);
            shelfX_ += argb->w + 1;
            shelfH_ = std::max(shelfH_, argb->h);
        }
        if (argb != nullptr) SDL_FreeSurface(argb);
    }
    return glyphs_.emplace(key, g).first->second;
}

// A '<' that starts no known colour tag or has no '>' after it is kept as ordinary text. A closing
// tag with nothing open is removed without effect.
void TextDrawer::Decode(std::string_view text, SDL_Color base) {
    runs_.clear();
    colorStack_.clear();
    SDL_Color color = base;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                SDL_Color c{};
                if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                    // The stack holds the colour to return to. The new colour is the tag's times
                    // the base, not times the enclosing tag's, so a nested tag replaces the outer
                    // tint while the text's own alpha still fades it.
                    colorStack_.push_back(color);
                    color = SDL_Color{Mul(c.r, base.r), Mul(c.g, base.g), Mul(c.b, base.b), Mul(c.a, base.a)};
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    if (!colorStack_.empty()) {
                        color = colorStack_.back();
                        colorStack_.pop_back();
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        runs_.push_back(Run{NextCodepoint(text, i), color});
    }
}

// Line breaks count as no width, so several lines are measured as if joined. This refills runs_.
float TextDrawer::LineWidth(std::string_view text, int32_t pixelSize) {
    Decode(text, SDL_Color{255, 255, 255, 255});
    float w = 0;
    for (const Run& r : runs_)
        if (r.codepoint != '\n') w += GlyphOf(r.codepoint, pixelSize).advance;
    return w;
}

void TextDrawer::Draw(Batch& batch, std::string_view text, const SDL_FRect& box, int32_t pixelSize, SDL_Color color,
                      bool wrap, engine::TextAnchor alignment) {
    if (text.empty() || pixelSize <= 0) return;
    pixelSize = std::clamp(pixelSize, 4, 256);
    Decode(text, color);
    // Lines: [begin, end) of runs_.
    lines_.clear();
    const auto n = static_cast<int32_t>(runs_.size());
    int32_t begin = 0;
    // An index into runs_; -1 or anything before begin means that the current line has no break
    // yet.
    int32_t lastBreak = -1;  // a run after which the line may end
    float width = 0;
    for (int32_t k = 0; k < n; ++k) {
        const uint32_t cp = runs_[k].codepoint;
        if (cp == '\n') {
            lines_.emplace_back(begin, k);
            begin = k + 1;
            lastBreak = -1;
            width = 0;
            continue;
        }
        const float advance = GlyphOf(cp, pixelSize).advance;
        // Demanding k > begin gives each wrapped line at least one run, so a glyph wider than the
        // box still gets a line and the loop cannot stall on it.
        if (wrap && width + advance > box.w && k > begin) {
            // A space or CJK character that does not fit ends the line before itself; otherwise
            // the line ends after the last break, and a word without one is cut at k. With
            // advances of 10 and a box of 50, "abc defgh" overflows at 'e' (k = 5) with lastBreak
            // 3, so the line is [0, 4) and 'd' starts the next.
            int32_t end = (cp == ' ' || BreaksAnywhere(cp)) ? k : lastBreak >= begin ? lastBreak + 1 : k;
            lines_.emplace_back(begin, end);
            begin = end;
            while (begin < n && runs_[begin].codepoint == ' ') ++begin;
            width = 0;
            // The runs from the new begin up to k were already passed, so their width is carried
            // over to the new line. In the example above that is 10 for 'd', before 'e' is added.
            for (int32_t j = begin; j < k; ++j)
                width += GlyphOf(runs_[j].codepoint, pixelSize).advance;
            lastBreak = -1;
            // The overflowing run was itself a skipped space, so it belongs to no line and must
            // not add to the width.
            if (begin > k) continue;
        }
        width += advance;
        if (cp == ' ' || BreaksAnywhere(cp)) lastBreak = k;
    }
    // Added even when empty, so a text ending in a line break has a blank last line that counts in
    // the block's height.
    lines_.emplace_back(begin, n);

    // Glyphs found in the cache do not set the font's size, so it may still be that of an earlier
    // text; the line skip has to be read at this one.
    if (fontSize_ != pixelSize) {
        TTF_SetFontSize(font_, pixelSize);
        fontSize_ = pixelSize;
    }
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(font_));
    const float height = lineSkip * static_cast<float>(lines_.size());
    // The share of the free room before the block (rows) and before each line (columns).
    const auto anchor = static_cast<int32_t>(alignment);  // row * 3 + column, from the upper left
    // An alignment of 5 is row 1, column 2: half of the free height goes above the block and all
    // of the free width before each line. A block larger than its box has negative room and, at
    // one half, spills over equally on both sides.
    const float rowShare = static_cast<float>(anchor / 3) * 0.5F;
    const float columnShare = static_cast<float>(anchor % 3) * 0.5F;
    float y = box.y + (box.h - height) * rowShare;
    batch.Use(atlas_);
    const float inv = 1.0F / static_cast<float>(atlasSize_);
    for (auto [b, e] : lines_) {
        while (e > b && runs_[e - 1].codepoint == ' ') --e;  // a wrapped line's last space
        // Measured after the trailing spaces are cut, so they do not shift a centred or
        // right-aligned line.
        float w = 0;
        for (int32_t k = b; k < e; ++k)
            w += GlyphOf(runs_[k].codepoint, pixelSize).advance;
        float x = box.x + (box.w - w) * columnShare;
        for (int32_t k = b; k < e; ++k) {
            // The reference is used up before the next GlyphOf call, which may empty the table.
            const Glyph& g = GlyphOf(runs_[k].codepoint, pixelSize);
            if (g.cell.w > 0) {
                // Corners are snapped to whole pixels and the quad has the cell's exact size, so
                // one texel covers one pixel. The pen x itself stays unrounded, which keeps
                // rounding errors from adding up along the line.
                const float x0 = std::round(x), y0 = std::round(y);
                const float x1 = x0 + static_cast<float>(g.cell.w), y1 = y0 + static_cast<float>(g.cell.h);
                const float u0 = static_cast<float>(g.cell.x) * inv, v0 = static_cast<float>(g.cell.y) * inv;
                const float u1 = static_cast<float>(g.cell.x + g.cell.w) * inv;
                const float v1 = static_cast<float>(g.cell.y + g.cell.h) * inv;
                // Both arrays run lower left, upper left, upper right, lower right; they must keep
                // the same order or the glyph is drawn turned or mirrored.
                const SDL_FPoint xy[4] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
                const SDL_FPoint uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
                batch.Quad(xy, uv, runs_[k].color);
            }
            x += g.advance;
        }
        y += lineSkip;
    }
}

}  // namespace present
