#pragma once
// TextDrawer: texts drawn from a glyph atlas. Each glyph of each pixel size is rendered once
// with SDL2_ttf into one atlas texture; a text is laid out into lines (explicit line breaks,
// wrapping at spaces or between CJK characters where a line would pass the box's width),
// placed in its box by the text's alignment (each line by its column, the block by its row),
// and drawn as quads of the atlas through a Batch, coloured by the text's
// colour and its colour tags (<color=#RRGGBB[AA]> or a colour name, closed by </color>).
// The atlas and the layout buffers keep their storage: a warm frame allocates nothing.
// When the atlas is full it is emptied and filled again.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextAnchor.h"
#include "present/Batch.h"

typedef struct _TTF_Font TTF_Font;

namespace present {

// The packaged font with the CJK glyphs the language rows use: $KORVO_FONT, else the first
// of the known Debian font files that exists; empty when none does.
std::string FindFontFile();

class TextDrawer {
public:
    // Null with `error` saying why when the font cannot be opened.
    static std::unique_ptr<TextDrawer> Open(SDL_Renderer* renderer, const std::string& fontFile, std::string& error);
    ~TextDrawer();

    // Draws `text` in the box (SDL pixels: left, top, width, height) at `pixelSize`, placed
    // by `alignment`.
    void Draw(Batch& batch, std::string_view text, const SDL_FRect& box, int32_t pixelSize, SDL_Color color,
              bool wrap = true, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // The drawn size of one line of `text` (no wrapping).
    float LineWidth(std::string_view text, int32_t pixelSize);

private:
    struct Glyph {
        SDL_Rect cell{};    // in the atlas
        float advance = 0;  // pixels
    };
    struct Run {
        uint32_t codepoint;
        SDL_Color color;
    };
    TextDrawer() = default;
    const Glyph& GlyphOf(uint32_t codepoint, int32_t pixelSize);
    void ResetAtlas();
    // The text's characters with their colours, tags removed, into runs_.
    void Decode(std::string_view text, SDL_Color base);

    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* font_ = nullptr;
    int32_t fontSize_ = 0;
    SDL_Texture* atlas_ = nullptr;
    int32_t atlasSize_ = 2048;
    int32_t shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<Run> runs_;
    std::vector<SDL_Color> colorStack_;
    std::vector<std::pair<int32_t, int32_t>> lines_;
};

}  // namespace present
