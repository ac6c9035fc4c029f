#pragma once
// SpriteTextures: the picture of each sprite, by its address (the sprite's name), from the
// art manifest assets/Art/sprites.json (address -> PNG file under assets/Art/), loaded with
// SDL2_image on first use and kept. A sprite without a picture draws as a placeholder: a
// flat rectangle of a colour made from its address, labelled with it; its address is
// logged once. A picture without a pixel of partial alpha is marked opaque, so that it can be
// drawn without blending where its tint is opaque too.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace present {

class SpriteTextures {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: a placeholder (draw with White())
        int32_t width = 0;
        int32_t height = 0;
        bool opaque = false;  // every pixel of the picture is fully opaque
        SDL_Color placeholder{255, 255, 255, 255};
    };

    // Reads the manifest of `artFolder` (a missing manifest: every sprite is a placeholder;
    // a broken one is logged with its fault and read as missing).
    SpriteTextures(SDL_Renderer* renderer, std::filesystem::path artFolder);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    const Entry& Lookup(const std::string& address);
    // A white 1x1 texture: untextured quads drawn through the same batches.
    SDL_Texture* White() const { return white_; }
    size_t manifestSize() const { return files_.size(); }

    // The placeholder colour of an address (stable across runs).
    static SDL_Color PlaceholderColor(const std::string& address);

private:
    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::string, std::string> files_;  // address -> file under the folder
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace present
